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

/** The input repeated until it holds at least minSize bytes, so that small inputs reach
    the walks of large objects (multis and zones run to 1000 bytes and more); an empty
    input stays empty. */
inline juce::MemoryBlock stretchInput (const uint8_t* data, size_t size, size_t minSize)
{
    juce::MemoryBlock bytes (data, size);
    while (size > 0 && bytes.getSize() < minSize)
        bytes.append (data, size);
    return bytes;
}
