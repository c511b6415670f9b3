// Any bytes as the ports file: decoding stays inside the data, and a name that comes
// back is stored again as the same name.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>

#include "storage/PortsFile.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    juce::String input, output;
    if (PortsFile::decode (juce::MemoryBlock (data, size), input, output))
    {
        juce::String input2, output2;
        const auto encoded = PortsFile::encode ({ input, output, "NONE" });
        if (! input.containsChar (0x0F) && ! input.containsChar (0x10) && ! output.containsChar (0x0F)
            && ! output.containsChar (0x10) && input.isNotEmpty()
            && (! PortsFile::decode (encoded, input2, output2) || input2 != input || output2 != output))
            __builtin_trap();
    }
    return 0;
}
