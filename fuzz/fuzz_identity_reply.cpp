// Any bytes as an identity reply: the device table reads only what is there.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>

#include "core/InstrumentIdentity.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto result = InstrumentIdentity::read (data, size);
    if (result.isTarget && result.name != "TALMAREN ZQ 6")
        __builtin_trap();
    return 0;
}
