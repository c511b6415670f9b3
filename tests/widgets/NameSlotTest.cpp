/*
 * Checks the name plate's text and behaviour: NamePlateLogic splits program names over two lines
 * and bounds the FX chain ids, and NameSlot shows its defaults, takes new programs, turns each
 * press and release into one queued control word and paints against fixed pixels and stored
 * references. Events reach a test through Drainer, which listens to the slot's change broadcasts
 * and moves the slot's pending words into a list of its own.
 */
#include <gtest/gtest.h>

#include "model/FactoryBanks.h"
#include "model/ObjectType.h"
#include "widgets/ControlEvent.h"
#include "widgets/NamePlateLogic.h"
#include "widgets/NameSlot.h"
#include "support/ReferenceImage.h"
#include "support/TestSupport.h"

namespace
{
// Moves a slot's queued event words into events on each change message and empties the queue, so
// each word is counted once however many broadcasts arrive; it is declared after its slot in each
// test, so it is destroyed first and unregisters while the slot still exists.
struct Drainer : juce::ChangeListener
{
    explicit Drainer (NameSlot& s) : slot (s) { slot.addChangeListener (this); }
    ~Drainer() override { slot.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        for (auto e : slot.pendingEvents)
            events.push_back (e);
        slot.pendingEvents.clear();
    }
    NameSlot& slot;
    std::vector<int64_t> events;
};
} // namespace

TEST (NamePlateLogic, SplitsANameOverTwoLines)
{
    struct Case { const char* name; const char* line1; const char* line2; };
    // The expected splits are pinned exactly, trailing spaces included; an empty name gives two
    // empty lines, and a name that fits on one line leaves line2 empty.
    const Case cases[] = {
        { "Standard Grand", "Standard", "Gran" },
        { "Concert Piano       ", "Concert", "Piano      " },
        { "Soft Bright Pad", "Soft Bright", "Pa" },
        { "Abcd Efghijklmn", "Abcd", "Efghijklm" },
        { "Elevenchars", "Elevenchars", "" },
        { "Pad  Pad ", "Pad  Pad ", "" },
        { "Bright Ep", "Bright Ep", "" },
        { "Rhodes Mk2", "Rhodes", "Mk" },
        { "Abcdefghi ", "Abcdefghi", "" },
        { "", "", "" },
    };
    for (const auto& c : cases)
    {
        const auto lines = NamePlateLogic::splitProgramName (c.name);
        EXPECT_EQ (lines.line1, juce::String (c.line1)) << "'" << c.name << "'";
        EXPECT_EQ (lines.line2, juce::String (c.line2)) << "'" << c.name << "'";
    }
}

TEST (NamePlateLogic, FxChainPlatesCoverTheWholeStore)
{
    const auto& info = ObjectType::getInfo (ObjectType::fxChains);
    // Plate ids run from 1 to lastFxChainId, which must reach every proposed id, equal the count
    // of factory chains parsed and lie past the first user id.
    EXPECT_EQ (NamePlateLogic::firstFxChainId, 1);
    EXPECT_GE (NamePlateLogic::lastFxChainId, info.lastProposedId);
    EXPECT_EQ (NamePlateLogic::lastFxChainId, FactoryBanks::getImage (ObjectType::fxChains).parseCount);
    EXPECT_GT (NamePlateLogic::lastFxChainId, ObjectType::firstUserId);
}

TEST (NameSlot, NewPlateShowsTheDefaults)
{
    NameSlot plate (0, 3);
    EXPECT_EQ (plate.idText, juce::String ("BS1:0001"));
    EXPECT_EQ (plate.nameLine1, juce::String ("Standard"));
    EXPECT_EQ (plate.nameLine2, juce::String ("Gran"));
    EXPECT_EQ (plate.categoryText, juce::String ("Piano"));
    EXPECT_TRUE (plate.isOpaque());

    plate.setProgram ("USR:4100", "Soft Bright Pad", 5, 2);
    EXPECT_EQ (plate.idText, juce::String ("USR:4100"));
    EXPECT_EQ (plate.nameLine1, juce::String ("Soft Bright"));
    EXPECT_EQ (plate.iconCell(), juce::Point<int> (900, 0));
    // The 256 added to the category is dropped: the stored category reads 2.
    plate.setProgram ("X", "Y", 2 + 256, 3);
    EXPECT_EQ (plate.category, 2);
    EXPECT_EQ (plate.iconCell(), juce::Point<int> (200, 150));
}

TEST (NameSlot, EveryReleasePostsKind12WithThePlatesChannel)
{
    struct Case { int type, channel; };
    // Channels 0 and 15 and both plate types, so the event's channel must come from the
    // constructor each time.
    const Case cases[] = { { 0, 5 }, { 0, 0 }, { 0, 15 }, { 1, 0 } };
    for (const auto& c : cases)
    {
        NameSlot plate (c.type, c.channel);
        Drainer d (plate);
        plate.press();
        // A press alone queues nothing; the word is posted only on release.
        EXPECT_TRUE (plate.pressed);
        EXPECT_TRUE (plate.pendingEvents.isEmpty());
        plate.release();
        EXPECT_FALSE (plate.pressed);
        // Delivers the queued messages so Drainer's callback has run before the count is checked.
        pumpMessages();
        ASSERT_EQ (d.events.size(), 1u);
        const auto e = d.events[0];
        EXPECT_EQ (ControlEvent::kind (e), 12);
        EXPECT_EQ (ControlEvent::parameter (e), 0);
        EXPECT_EQ (ControlEvent::sub (e), 11);
        EXPECT_EQ (ControlEvent::channel (e), c.channel);
        EXPECT_EQ (ControlEvent::value (e), 0);
    }

    // Undrained, a plate keeps one word per click.
    NameSlot plate (0, 2);
    for (int i = 0; i < 3; ++i)
    {
        plate.press();
        plate.release();
    }
    EXPECT_EQ (plate.pendingEvents.size(), 3);
}

TEST (NameSlot, PaintsPlateTextAndPressedEdge)
{
    NameSlot plate (0, 0);
    plate.setBounds (0, 0, 58, 70);
    const auto up = plate.createComponentSnapshot (plate.getLocalBounds(), true, 1.0f);
    plate.press();
    const auto down = plate.createComponentSnapshot (plate.getLocalBounds(), true, 1.0f);
    // Pressed at 58 x 70, the middle of the top row turns black and the right edge at mid-height
    // grey; unpressed, that top pixel is not black.
    EXPECT_EQ (down.getPixelAt (30, 0), juce::Colour (0xff000000));
    EXPECT_EQ (down.getPixelAt (57, 35), juce::Colour (0xff777777));
    EXPECT_NE (up.getPixelAt (30, 0), juce::Colour (0xff000000));

    NameSlot strip (1, 0);
    strip.setBounds (0, 0, 58, 18);
    strip.setCategoryText ("E.Piano");
    const auto s = strip.createComponentSnapshot (strip.getLocalBounds(), true, 1.0f);
    // Counts bright pixels across the strip's middle row, row 9 of 18, so more than two of them
    // means the category text was drawn.
    int light = 0;
    for (int x = 0; x < 58; ++x)
        light += s.getPixelAt (x, 9).getBrightness() > 0.6f ? 1 : 0;
    EXPECT_GT (light, 2);
}

TEST (NameSlot, PaintingMatchesItsReferences)
{
    NameSlot plate (0, 0);
    plate.setBounds (0, 0, 58, 70);
    plate.setProgram ("BS2:0210", "Soft Bright Pad     ", 5, 2);
    // Whole snapshots are compared with stored reference images, so any change to layout, colour
    // or font shows up here.
    expectMatchesReference (plate.createComponentSnapshot (plate.getLocalBounds(), true, 1.0f), "name-plate");

    NameSlot strip (1, 0);
    strip.setBounds (0, 0, 58, 18);
    strip.setCategoryText ("Str/Pads");
    expectMatchesReference (strip.createComponentSnapshot (strip.getLocalBounds(), true, 1.0f), "name-strip");
}
