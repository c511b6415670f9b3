/*
 * Checks that ZoneRows::read turns one zone of a multi into a row bounded to what the rows show.
 * Keys are clamped to 0-127, programs to 0-8191, and status to 1 or 2, where 1 is marked covered.
 * A multi too short for its common part yields no zones at all.
 */
#include <gtest/gtest.h>

#include "model/ObjMultiClass.h"
#include "pages/MultiFixture.h"
#include "pages/setup/ZoneRows.h"

TEST (ZoneRows, ValuesFromTheMultiAreBoundedToWhatTheRowsShow)
{
    using MultiFixture::Zone;
    struct Case
    {
        const char* what;
        Zone zone;
        int status, program, low, high;
        bool covered;
    };
    // Zone fields are status, low key, high key and program. For example, { 0, 0, 10, 1 } reads
    // back as status 1, covered, program 1 and keys 0 to 10.
    const Case cases[] = {
        { "a zone in use", { 2, 36, 48, 300 }, 2, 300, 36, 48, false },
        { "keys above 127 show as 127", { 2, 200, 255, 1 }, 2, 1, 127, 127, false },
        { "a negative program shows 0", { 2, 0, 10, -5 }, 2, 0, 0, 10, false },
        { "a program above 8191 shows 8191", { 2, 0, 10, 9000 }, 2, 8191, 0, 10, false },
        { "status 1 is covered", { 1, 0, 10, 1 }, 1, 1, 0, 10, true },
        { "status 0 counts as 1 and is covered", { 0, 0, 10, 1 }, 1, 1, 0, 10, true },
        { "status 7 counts as 2", { 7, 0, 10, 1 }, 2, 1, 0, 10, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ObjMultiClass multi;
        multi.loadFromData (MultiFixture::makeMulti ("Bounds", { c.zone }));
        const auto rows = ZoneRows::read (multi);
        ASSERT_EQ (rows.zoneCount, 1);
        const auto& row = rows.rows[0];
        EXPECT_TRUE (row.shown);
        EXPECT_EQ (row.status, c.status);
        EXPECT_EQ (row.program, c.program);
        EXPECT_EQ (row.low, c.low);
        EXPECT_EQ (row.high, c.high);
        EXPECT_EQ (row.covered, c.covered);
        // Only one zone was given, so the second row exists but is not shown.
        EXPECT_FALSE (rows.rows[1].shown);
    }

    // A multi too short for a common part has no zones.
    ObjMultiClass tiny;
    // Ten zero bytes are too few for the common part, so zoneCount is 0.
    tiny.loadFromData (juce::MemoryBlock (10, true));
    EXPECT_EQ (ZoneRows::read (tiny).zoneCount, 0);
}
