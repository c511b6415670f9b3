// Any (display kind, value) pairs, as host values and page controls hand them in: every
// text is made without a crash or undefined behaviour, object names come from the
// factory banks, and texts of the kinds below 2001 depend on nothing else.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/ObjectType.h"
#include "model/RN3Class.h"
#include "model/ValueText.h"

namespace
{
RN3Class& factoryModel()
{
    static RN3Class model;
    static const bool loaded = []
    {
        for (auto type : { ObjectType::programs, ObjectType::multis, ObjectType::fxChains })
            model.loadObjectBank (type);
        return true;
    }();
    juce::ignoreUnused (loaded);
    return model;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& model = factoryModel();

    for (size_t at = 0; at + 8 <= size; at += 8)
    {
        int32_t kind, value;
        std::memcpy (&kind, data + at, 4);
        std::memcpy (&value, data + at + 4, 4);

        const auto text = model.getValueText (kind, value);
        if (kind < 2001 && text != ValueText::getValueText (kind, value, nullptr))
            __builtin_trap();
    }

    return 0;
}
