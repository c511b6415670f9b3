/*
 * Tests QuickEditLayout::buildOrgan and buildSynth, which fill a fixed array of controls from a
 * ParameterTable and a ChannelControllerLists and report how many are used. Both pages start with
 * a seven-control FX strip. The organ then adds drawbars from index 7 and switches from index 16,
 * so its controller-list controls begin at 25. The synth's begin at 7 and wrap in rows whose
 * length follows the page width. Each test gets a fresh table and empty lists from the Panels
 * fixture, and fills the lists before building.
 */
#include <gtest/gtest.h>

#include "core/ChannelControllerLists.h"
#include "core/ParameterTable.h"
#include "pages/program/QuickEditLayout.h"

namespace
{
struct Panels : ::testing::Test
{
    // Searches the used controls in order for one at the given table position. It returns -1 when
    // none matches, which lets a test assert that a controller was left out.
    int indexOf (const QuickEditLayout& page, int position) const
    {
        for (int i = 0; i < page.usedControls; ++i)
            if (page.controls[(size_t) i].position == position)
                return i;
        return -1;
    }

    std::unique_ptr<ParameterTable> table = std::make_unique<ParameterTable>();
    ChannelControllerLists lists;
};
} // namespace

TEST_F (Panels, OrganDrawbarsAndSwitchesReachTheirPositions)
{
    struct Case
    {
        int channel, drawbar1, brake;
    };
    // From channel 0 to channel 15 both positions move by 1920, that is 128 per channel.
    for (auto c : { Case { 0, 275, 336 }, Case { 15, 2195, 2256 } })
    {
        SCOPED_TRACE (c.channel);
        const auto page = QuickEditLayout::buildOrgan (*table, lists, c.channel);
        EXPECT_EQ (page.controls[7].position, c.drawbar1);
        EXPECT_EQ (page.controls[7].style, 77);
        EXPECT_EQ (page.controls[7].handle, QuickEditLayout::brownHandle);
        // A bare organ page holds the strip, the drawbars from index 7 and the switches from index
        // 16, which makes 25 controls.
        EXPECT_EQ (page.organSwitchStart, 16);
        EXPECT_EQ (page.controls[16].position, c.brake);
        EXPECT_EQ (page.controls[16].name, "Brake");
        EXPECT_EQ (page.controls[16].channel, 0) << "the switches carry channel field 0";
        EXPECT_EQ (page.controls[7].channel, c.channel);
        // Drawbar 8 is controller 6, the number of the channel's AUX 2 chain slot.
        EXPECT_EQ (page.controls[14].position, ParameterTable::controller (c.channel, 6));
        EXPECT_EQ (page.usedControls, 25);
    }
}

TEST_F (Panels, FxStripsFollowTheirOrderAndRanges)
{
    // Both pages use channel 2. The strips differ only in where Aux 2 FX stands. aux2Control
    // records that index (4 on the organ, 5 on the synth), and both controls sit at position 2 *
    // 16 + 6.
    const auto organ = QuickEditLayout::buildOrgan (*table, lists, 2);
    const auto synth = QuickEditLayout::buildSynth (*table, lists, 2, 996);
    const char* organNames[] = { "Level", "Pan", "Insert", "Aux 1 FX", "Aux 2 FX", "Aux 1 Send", "Aux 2 Send" };
    const char* synthNames[] = { "Level", "Pan", "Insert", "Aux 1 FX", "Aux 1 Send", "Aux 2 FX", "Aux 2 Send" };
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (organ.controls[(size_t) i].name, organNames[i]);
        EXPECT_EQ (synth.controls[(size_t) i].name, synthNames[i]);
    }
    EXPECT_EQ (synth.controls[0].position, 42);
    EXPECT_EQ (synth.controls[0].minimum, -96);
    EXPECT_EQ (synth.controls[0].maximum, 24);
    EXPECT_EQ (synth.controls[0].sub, 15);
    EXPECT_EQ (synth.controls[0].style, 4);
    EXPECT_EQ (synth.aux2Control, 5);
    EXPECT_EQ (synth.controls[5].position, 2 * 16 + 6);
    EXPECT_EQ (organ.aux2Control, 4);
    EXPECT_EQ (organ.controls[4].position, 2 * 16 + 6);
    EXPECT_EQ (synth.usedControls, 7) << "a channel without assigned controllers has only its strip";
}

TEST_F (Panels, OrganLeavesOutItsOwnControllersSynthKeepsEvery)
{
    // Of these eight controllers the organ page keeps only 1 and 64, while the synth page takes
    // all eight after its strip.
    for (auto c : { 12, 13, 22, 28, 80, 90, 1, 64 })
        lists.append (1, 0, c);
    // Naming controller 1 in the table shows that the control's caption comes from
    // ParameterTable::name.
    table->name[ParameterTable::controller (0, 1)] = "Cutoff";

    const auto organ = QuickEditLayout::buildOrgan (*table, lists, 0);
    ASSERT_EQ (organ.usedControls, 25 + 2);
    EXPECT_EQ (organ.controls[25].position, ParameterTable::controller (0, 1));
    EXPECT_EQ (organ.controls[25].name, "Cutoff");
    // Controller 1 gets an 80-pixel slot. Controller 64 gets style 13 and a 50-pixel slot, and the
    // last test measures that switch style.
    EXPECT_EQ (organ.controls[25].x, 372);
    EXPECT_EQ (organ.controls[25].height, 80);
    EXPECT_EQ (organ.controls[26].position, ParameterTable::controller (0, 64));
    EXPECT_EQ (organ.controls[26].style, 13);
    EXPECT_EQ (organ.controls[26].height, 50);

    const auto synth = QuickEditLayout::buildSynth (*table, lists, 0, 1010);
    EXPECT_EQ (synth.usedControls, 7 + 8);
    EXPECT_EQ (synth.controls[7].position, ParameterTable::controller (0, 12));
}

TEST_F (Panels, ControllerListsAreReadInTheirOrderUpToFiftyControls)
{
    // Insert chain controllers (section 4) come after the program's own (section 1).
    lists.append (4, 3, 40);
    // Controllers 0 to 39, then 100 to 102, give 43 program controllers. With the 7 strip controls
    // they fill all 50 slots, so controls[49] is controller 102 and the section-4 controller 40
    // finds no room.
    for (int c = 0; c < 43; ++c)
        lists.append (1, 3, c < 40 ? c : c + 60);
    lists.append (2, 3, 41);

    const auto page = QuickEditLayout::buildSynth (*table, lists, 3, 1010);
    EXPECT_EQ (page.usedControls, 50);
    EXPECT_EQ (page.controls[49].position, ParameterTable::controller (3, 102));
    EXPECT_EQ (indexOf (page, ParameterTable::controller (3, 40)), -1) << "the 44th controller is left out";
}

TEST_F (Panels, SynthRowsFollowThePageWidth)
{
    for (int c = 1; c <= 20; ++c)
        lists.append (1, 0, c);

    struct Case
    {
        int width, perRow;
    };
    // At width 1010 a row holds 11 controls, and at width 600 it holds 6. Each row starts back at
    // x 10, 90 pixels below the one before.
    for (auto c : { Case { 1010, 11 }, Case { 600, 6 } })
    {
        SCOPED_TRACE (c.width);
        const auto page = QuickEditLayout::buildSynth (*table, lists, 0, c.width);
        const auto& first = page.controls[7];
        EXPECT_EQ (first.x, 10);
        EXPECT_EQ (first.y, 230);
        EXPECT_EQ (page.controls[(size_t) (7 + c.perRow - 1)].y, 230);
        EXPECT_EQ (page.controls[(size_t) (7 + c.perRow)].y, 320);
        EXPECT_EQ (page.controls[(size_t) (7 + c.perRow)].x, 10);
    }
}

TEST_F (Panels, OrganControllerRowsHoldSeven)
{
    for (int c = 30; c < 50; ++c)
        lists.append (1, 0, c);
    const auto page = QuickEditLayout::buildOrgan (*table, lists, 0);
    // With 20 controllers from index 25, the first row ends with index 30 at x 832. Later rows run
    // from x 312, seven to a row (31 to 37), each 86 pixels below the last.
    EXPECT_EQ (page.controls[30].x, 832);
    EXPECT_EQ (page.controls[31].x, 312);
    EXPECT_EQ (page.controls[31].y, 416);
    EXPECT_EQ (page.controls[37].x, 864);
    EXPECT_EQ (page.controls[38].x, 312);
    EXPECT_EQ (page.controls[38].y, 502);
}

TEST_F (Panels, EverySwitchSlotHasRoomForItsCaptionAboveItsBar)
{
    // A switch draws its caption in its top 14 pixels and its 25-pixel bar from 28
    // pixels above its lower edge: a shorter slot lays the bar over the caption.
    lists.append (1, 0, 64);
    lists.append (1, 0, 1);
    // Both builders get a switch-style controller (64) and a plain one (1), so every style-13 slot
    // on either page is measured.
    for (const auto& page : { QuickEditLayout::buildOrgan (*table, lists, 0), QuickEditLayout::buildSynth (*table, lists, 0, 996) })
        for (int i = 0; i < page.usedControls; ++i)
            if (const auto& c = page.controls[(size_t) i]; c.style == 13)
            {
                EXPECT_GE (c.height, 14 + 28) << c.name;
            }
}
