// Any text as a test-host command for the simulated instrument: malformed words and
// numbers change nothing, and a bank never holds more objects than 14-bit IDs allow.
#include "FuzzSupport.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/SimulatorCommands.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    SimulatedObjectBank bank;
    // Each line is one command, as the test host sends them.
    const std::string_view text (reinterpret_cast<const char*> (data), size);
    size_t start = 0;
    while (start <= text.size())
    {
        const auto end = std::min (text.find ('\n', start), text.size());
        SimulatorCommands::apply (bank, text.substr (start, end - start));
        start = end + 1;
    }

    for (const int type : { 138, 155, 156 })
        if (bank.getObjectCount (type) > SimulatorCommands::maxValue + 1)
            __builtin_trap();
    return 0;
}
