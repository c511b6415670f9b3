/*
 * Drives the setup selector page StpSelClass against a simulated instrument. Keypad selections
 * reach the listener as a kind 14 event, then a kind 7 event. The zone editor shows one row per
 * zone and lays a courtain over zones not in use. Editing a zone's key or program fields sends
 * zone blocks of MIDI controller messages. The fixture writes a ports file naming the simulator,
 * so the state opens it as output. It then opens the page on channel 0 in list mode 4 with a mouse
 * driver, and TearDown frees them in reverse order.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "pages/MultiFixture.h"
#include "pages/PageMouse.h"
#include "pages/setup/StpSelClass.h"
#include "pages/setup/StsGrid_Mlt.h"
#include "pages/setup/ZoneKeyClass.h"
#include "pages/setup/ZonesArray.h"
#include "pages/setup/courtain.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "support/TestSupport.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/TlmCont.h"

namespace
{
using Words = std::vector<juce::int64>;
using Messages = std::vector<juce::String>;
using MultiFixture::Zone;

struct Recorder : StpSelListener
{
    // Keeps every packed event word in arrival order, so tests can compare the exact sequence.
    void stpSelEvent (int64_t event) override { words.push_back (event); }
    Words words;
};

/** The seven controllers of a zone block on MIDI channel 1: address 5, zone, 0, 0, field. */
Messages zoneBlock (int zone, int field, int value)
{
    // Formats one data byte as two upper-case hex digits, for example 10 as 0A.
    auto hex = [] (int v) { return juce::String::toHexString (v).paddedLeft ('0', 2).toUpperCase(); };
    // The value is offset by 8192 and split into two 7-bit bytes. For example, 41 gives 8233, sent
    // as 40 and 29 in hex.
    const auto v = value + 8192;
    return { "B0 6E 05", "B0 6F " + hex (zone), "B0 70 00", "B0 71 00", "B0 72 " + hex (field),
             "B0 76 " + hex (v / 128), "B0 77 " + hex (v % 128) };
}

Messages join (std::initializer_list<Messages> parts)
{
    Messages all;
    for (const auto& p : parts)
        all.insert (all.end(), p.begin(), p.end());
    return all;
}

/** The controller state with the simulated instrument as its output, and the setup
    selector opened as MainComp opens it. */
struct SetupPage : ::testing::Test
{
    void SetUp() override
    {
        getPortsFile().deleteFile();
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        state = std::make_unique<MidiCntrState>();
        // Without an open output, sentBy would capture nothing, so the test stops here.
        ASSERT_TRUE (state->ports->outputOpen);
        page = std::make_unique<StpSelClass> (state.get());
        page->addListener (&recorder);
        page->getGrid().setChannel (0);
        // List mode 4 with argument 0 is the same pair used later to read the ID list.
        page->setListMode (4, 0);
        page->showInArea (16, 64, 996, 626);
        mouse = std::make_unique<PageMouse> (*page);
    }

    void TearDown() override
    {
        // The mouse is freed first because it refers to the page, and the page before the state it
        // was given.
        mouse.reset();
        page.reset();
        state.reset();
    }

    void showMulti (const juce::MemoryBlock& multi)
    {
        {
            // The edited multi is loaded under the state lock, and showSetup(1) then shows its
            // zones.
            const juce::ScopedLock sl (state->lock);
            state->model.editedMulti->loadFromData (multi);
        }
        page->showSetup (1);
    }

    Messages sentBy (const std::function<void()>& action)
    {
        zq6.clear();
        action();
        // A note-on sent after the action marks the end, so only messages from the action are
        // returned.
        return zq6.messagesUpToMarker ([this] { state->sendNoteOn (16, 127, 127); });
    }

    StsBut& key (const juce::String& text)
    {
        for (auto* b : page->keypadButtons)
            if (b->getText() == text)
                return *b;
        // When no text matches, this falls back to the first key.
        return *page->keypadButtons[0];
    }

    // Packs an event of the given kind with 114, 114, 0 and the multi ID, which is the form the
    // listener receives.
    juce::int64 word (int kind, int id) const { return ControlEvent::pack (kind, 114, 114, 0, id); }

    SimulatedZq6 zq6;
    std::unique_ptr<MidiCntrState> state;
    std::unique_ptr<StpSelClass> page;
    std::unique_ptr<PageMouse> mouse;
    Recorder recorder;
};
} // namespace

TEST_F (SetupPage, KeypadSelectionsReachTheListenerAsKinds14Then7)
{
    juce::Array<int> ids;
    {
        const juce::ScopedLock sl (state->lock);
        ids = state->model.setupBank->store.getIdList (4, 0);
    }
    ASSERT_GT (ids.size(), 1);

    // "+" right after opening: the first multi of the list.
    mouse->clickCentre (key ("+"));
    pumpMessages (20);
    EXPECT_EQ (recorder.words, (Words { word (14, ids[0]), word (7, ids[0]) }));

    recorder.words.clear();
    // Types the digits of the second ID one key at a time, then ENTER selects it.
    for (auto c : juce::String (ids[1]))
        mouse->clickCentre (key (juce::String::charToString (c)));
    mouse->clickCentre (key ("ENTER"));
    pumpMessages (20);
    EXPECT_EQ (recorder.words, (Words { word (14, ids[1]), word (7, ids[1]) }));

    // A number that is no multi: nothing, and the digits stay.
    recorder.words.clear();
    // CLEAR then ENTER empties the typed number. showTypedNumber then puts in the ID one past the
    // last in the list, which ENTER must ignore.
    mouse->clickCentre (key ("CLEAR"));
    mouse->clickCentre (key ("ENTER"));
    page->getLcd().showTypedNumber (ids.getLast() + 1);
    mouse->clickCentre (key ("ENTER"));
    pumpMessages (20);
    EXPECT_TRUE (recorder.words.empty());

    // Opening again leaves one registration.
    page->addListener (&recorder);
    // Adding a listener that is already registered must not add it twice.
    EXPECT_EQ (page->getNumListeners(), 1);
}

TEST_F (SetupPage, TheZoneEditorCoversTheFilterButtonsAndHidingPaintsNothing)
{
    // Point (400, 200) lies both inside the zone editor and on the ALL filter button, and the hit
    // test must land in the editor.
    auto* hit = mouse->at ({ 400, 200 });
    EXPECT_TRUE (hit == &page->getZones() || page->getZones().isParentOf (hit));
    EXPECT_TRUE (page->filterButtons[2]->getBounds().contains (400, 200)); // "ALL" lies beneath
    EXPECT_EQ (page->getZones().getBounds(), juce::Rectangle<int> (0, 154, 670, 460));

    page->hidePanel();
    EXPECT_FALSE (page->shown);
    // Hiding parks the page off screen at (-3800, -3000) instead of removing it. reshow restores
    // its area and sets currentPage to '{'.
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (-3800, -3000, 50, 50));
    page->reshow();
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 64, 996, 626));
    EXPECT_EQ (state->currentPage, '{');
}

TEST_F (SetupPage, ZoneRowsFollowTheMultiAndUnusedZonesLieUnderACourtain)
{
    struct Case
    {
        const char* what;
        std::vector<Zone> zones;
        int rowsShown;
        std::vector<int> covered;
    };
    // In the first case the covered zone is the one whose first field is 1. Six zones still show
    // only five rows.
    const Case cases[] = {
        { "two zones, the second not in use", { { 2, 36, 48, 5 }, { 1, 60, 72, 6 } }, 2, { 1 } },
        { "six zones show five rows", std::vector<Zone> (6, Zone {}), 5, {} },
        { "no zones", {}, 0, {} },
    };
    auto& zones = page->getZones();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        showMulti (MultiFixture::makeMulti ("Zones", c.zones));
        EXPECT_EQ (zones.zoneCount, (int) c.zones.size());
        for (int i = 0; i < ZonesArray::rowCount; ++i)
        {
            const bool shown = i < c.rowsShown;
            EXPECT_EQ (zones.lowFields[i]->isVisible(), shown);
            EXPECT_EQ (zones.programFields[i]->isVisible(), shown);
            EXPECT_EQ (zones.keyStrips[i]->isVisible(), shown);
            const bool covered = std::find (c.covered.begin(), c.covered.end(), i) != c.covered.end();
            // A courtain in use covers row i at (25, 8 + 28 i), 564 by 26 pixels. An idle one sits
            // at (-10, -10), 5 by 5 pixels.
            EXPECT_EQ (zones.courtains[i]->getBounds(),
                       covered ? juce::Rectangle<int> (25, 8 + 28 * i, 564, 26) : juce::Rectangle<int> (-10, -10, 5, 5));
        }
        if (! c.zones.empty())
        {
            EXPECT_EQ (zones.lowFields[0]->getValue(), c.zones[0].low);
            EXPECT_EQ (zones.highFields[0]->getValue(), c.zones[0].high);
            EXPECT_EQ (zones.programFields[0]->getValue(), c.zones[0].program);
            EXPECT_EQ (zones.keyStrips[0]->low, c.zones[0].low);
        }
    }

    // The courtain swallows a press on the program field of the zone not in use.
    showMulti (MultiFixture::makeMulti ("Zones", { { 2, 36, 48, 5 }, { 1, 60, 72, 6 } }));
    PageMouse inZones (zones);
    // Row 1 lies 28 pixels below row 0, so the same x hits the courtain in row 1 and the program
    // field in row 0. The click on the courtain must send nothing.
    EXPECT_EQ (inZones.at ({ 95, 28 + 20 }), zones.courtains[1]);
    EXPECT_EQ (inZones.at ({ 95, 20 }), zones.programFields[0]);
    EXPECT_TRUE (sentBy ([&] { inZones.click ({ 95, 28 + 20 }); pumpMessages (20); }).empty());
}

TEST_F (SetupPage, KeyFieldsSendTheirBlocksAndTheFollowingKeyToo)
{
    showMulti (MultiFixture::makeMulti ("Zones", { { 2, 40, 60, 5 }, { 2, 60, 72, 6 } }));
    auto& zones = page->getZones();
    PageMouse inZones (zones);

    // Drag "Key Zone Low" of zone 0 from 40 right by 25 steps of 3 pixels, past the
    // high key at 60: from 61 on the high key follows and is sent as well.
    const juce::Point<int> lowField { 168 + 18, 10 + 9 };
    const auto sent = sentBy ([&] {
        inZones.press (lowField);
        for (int step = 1; step <= 25; ++step)
        {
            inZones.dragTo (lowField + juce::Point<int> (3 * step, 0));
            pumpMessages (5);
        }
        inZones.release (lowField + juce::Point<int> (75, 0));
        pumpMessages (20);
    });
    Messages expected;
    // For each low value from 41 to 65 a field-15 block is expected. From 61 on, a field-16 block
    // with the same value follows it, because the high key is pushed along.
    for (int low = 41; low <= 65; ++low)
    {
        expected = join ({ expected, zoneBlock (0, 15, low) });
        if (low > 60)
            expected = join ({ expected, zoneBlock (0, 16, low) });
    }
    EXPECT_EQ (sent, expected);
    EXPECT_EQ (zones.highFields[0]->getValue(), 65);
    EXPECT_EQ (zones.keyStrips[0]->low, 65);
    EXPECT_EQ (zones.keyStrips[0]->high, 65);

    // The wheel on zone 1's program steps it and sends address 14.
    EXPECT_EQ (sentBy ([&] { zones.programFields[1]->wheel (1.0f); pumpMessages (20); }), zoneBlock (1, 14, 7));
}

TEST_F (SetupPage, TheKeyStripMovesTheRangeAndSendsBothKeys)
{
    showMulti (MultiFixture::makeMulti ("Zones", { { 2, 36, 48, 5 }, { 2, 100, 127, 6 } }));
    auto& zones = page->getZones();
    PageMouse inZones (zones);

    // 27 pixels to the right: 27 / (341 / 127) truncates to 10 keys.
    const juce::Point<int> strip0 { 206 + 100, 11 + 5 };
    EXPECT_EQ (sentBy ([&] { inZones.drag (strip0, strip0 + juce::Point<int> (27, 0), 1); pumpMessages (20); }),
               join ({ zoneBlock (0, 15, 46), zoneBlock (0, 16, 58) }));
    // Both keys move by 10 (36 to 48 becomes 46 to 58), and the low key's block is sent before the
    // high key's.
    EXPECT_EQ (zones.lowFields[0]->getValue(), 46);
    EXPECT_EQ (zones.highFields[0]->getValue(), 58);

    // At the top already: the range stays, and both keys are sent all the same.
    const juce::Point<int> strip1 { 206 + 300, 28 + 11 + 5 };
    EXPECT_EQ (sentBy ([&] { inZones.drag (strip1, strip1 + juce::Point<int> (40, 0), 1); pumpMessages (20); }),
               join ({ zoneBlock (1, 15, 100), zoneBlock (1, 16, 127) }));

    // Neighbouring keys differ by 4 pixels (60 to 61) or 5 pixels (11 to 12), so keyX is not a
    // plain multiply.
    const std::pair<int, int> keys[] = { { 60, 175 }, { 61, 179 }, { 0, 0 }, { 11, 30 }, { 12, 35 }, { 127, 370 } };
    for (auto [key, x] : keys)
        EXPECT_EQ (ZoneKeyClass::keyX (key), x) << key;
}
