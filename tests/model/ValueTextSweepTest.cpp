// Every display kind from 0 to 3000 formats any value without a crash or undefined
// behaviour; run it in the sanitizer build. Every rule changes between -300 and 300
// (object IDs up to 8192), so -400..400 is swept value by value, the rest of
// -70000..70000 with a prime stride, and the ends of int.
#include <gtest/gtest.h>

#include "model/ObjectType.h"
#include "model/RN3Class.h"
#include "model/ValueText.h"

TEST (ValueTextSweep, EveryKindFormatsEveryValueRange)
{
    RN3Class model;
    juce::CriticalSection storeLock;
    model.setStoreLock (&storeLock);
    for (auto type : { ObjectType::programs, ObjectType::multis, ObjectType::fxChains })
        model.loadObjectBank (type);

    constexpr int lowest = -70000, highest = 70000, stride = 53;
    const int extremes[] = { lowest, highest, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                             std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max() - 1 };

    size_t totalLength = 0;
    auto format = [&] (int kind, int value) { totalLength += (size_t) model.getValueText (kind, value).length(); };

    for (int kind = 0; kind <= 3000; ++kind)
    {
        for (int v = -400; v <= 400; ++v)
            format (kind, v);

        for (int v = lowest; v <= highest; v += stride)
            format (kind, v);

        for (auto v : extremes)
            format (kind, v);

        // Object kinds read names by ID: every ID a store can hold, and past it.
        if (ValueText::getObjectTypeOfDisplayKind (kind) != 0)
            for (int v = 401; v <= 8400; ++v)
                format (kind, v);
    }

    EXPECT_GT (totalLength, 0u);
}
