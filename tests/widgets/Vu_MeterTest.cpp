/*
 * Checks the level meter's mapping from a level to a count of lit rows, its jump up and timed
 * fall, and that painting lights the strip from its bottom edge. The lit-row table is clamped at
 * both ends: levels above 127 light 107 rows, and levels below 0 light none.
 */
#include <gtest/gtest.h>

#include "widgets/Vu_Meter.h"

TEST (Vu_Meter, RowsLitForLevel)
{
    const std::pair<int, int> cases[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 64, 54 }, { 100, 84 }, { 127, 107 },
                                          { 200, 107 }, { -5, 0 } };
    for (const auto& [level, lit] : cases)
        EXPECT_EQ (Vu_Meter::litRows (level), lit) << level;
}

TEST (Vu_Meter, JumpsUpAndFallsEightPerTickUntilDark)
{
    Vu_Meter meter;
    EXPECT_FALSE (meter.isFalling());
    meter.setLevel (100);
    EXPECT_EQ (meter.getLevel(), 100);
    EXPECT_EQ (Vu_Meter::litRows (meter.getLevel()), 84);
    EXPECT_TRUE (meter.isFalling());

    // From 100, each tick drops the level by 8. The exception is the last tick, which the test
    // expects to land at 0 rather than at 4. Only after that does the meter stop falling.
    const int expected[] = { 92, 84, 76, 68, 60, 52, 44, 36, 28, 20, 12, 0 };
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_TRUE (meter.isFalling()) << i;
        meter.tick();
        EXPECT_EQ (meter.getLevel(), expected[i]) << i;
    }
    EXPECT_FALSE (meter.isFalling());
}

TEST (Vu_Meter, SetLevelOnlyRaises)
{
    const struct
    {
        int level, set, after;
        bool falling;
    } cases[] = {
        { 70, 50, 70, true },   // lower: ignored
        { 70, 70, 70, true },   // equal: the fall restarts
        { 70, 90, 90, true },
        { 70, 300, 127, true }, // beyond a velocity: shown full
        { 0, -4, 0, false },
    };
    for (const auto& c : cases)
    {
        Vu_Meter meter;
        if (c.level > 0)
            meter.setLevel (c.level);
        meter.setLevel (c.set);
        EXPECT_EQ (meter.getLevel(), c.after) << c.set;
        EXPECT_EQ (meter.isFalling(), c.falling) << c.set;
    }
}

TEST (Vu_Meter, LightsTheStripFromTheBottom)
{
    Vu_Meter meter;
    meter.setMeterBounds (8, 406, 5, 109);
    EXPECT_TRUE (meter.isOpaque());
    meter.setLevel (64); // 54 lit rows: y 54..107 lit, 1..53 dimmed
    const auto image = meter.createComponentSnapshot (meter.getLocalBounds(), true, 1.0f);
    auto brightness = [&image] (int from, int to)
    {
        float sum = 0.0f;
        for (int y = from; y < to; ++y)
            sum += image.getPixelAt (2, y).getBrightness();
        return sum / (float) (to - from);
    };
    // Compares the mean brightness of column 2 inside the lit band with the dimmed band above it.
    // The added 0.05 keeps the check from passing when both bands are black.
    EXPECT_GT (brightness (56, 106), 4.0f * brightness (3, 52) + 0.05f);
}
