#pragma once

// Helpers shared by the fuzz targets.
#include <cstdint>
#include <juce_core/juce_core.h>

/** The entry point libFuzzer calls with each input; every target defines it. */
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

/** Stops the run (a finding) when an invariant does not hold. */
inline void fuzzCheck (bool condition)
{
    if (! condition)
        __builtin_trap();
}

/** The bytes as FX chain 1 of a two-record chain bank. */
inline juce::MemoryBlock wrapAsFxChainBank (const uint8_t* data, size_t size)
{
    juce::MemoryOutputStream out;
    out << "FX***Bank>" << "FX***Data>0001FX*-*Data>";
    out.write (data, size);
    out << "<FX*-*Data<FX***Data0001" << "FX***Data>0002FX*-*Data><FX*-*Data<FX***Data0002" << "<FX***Bank";
    return out.getMemoryBlock();
}
