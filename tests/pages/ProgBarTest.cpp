/*
 * Tests ProgBar, the window that shows an object transfer's progress, against a MidiCntrState.
 * Replies built by SimulatedObjectBank are fed to the state through deliver. The tests check the
 * status text, the bar width, the fields' state and what ends up in the program bank store. The
 * fixture's start helper sets the window up for a type, fills the from and to fields and clicks
 * START. A ClickCounter on CANCEL counts the times the window closes itself at a transfer's end.
 * Two tests also build the smaller read-back form, which starts from a dump request made on the
 * state beforehand.
 */
#include <gtest/gtest.h>

#include "pages/dialogs/ProgBar.h"
#include "pages/DialogTestSupport.h"

using namespace DialogTest;

namespace
{
struct ProgBarFixture : ::testing::Test
{
    void start (int type, const juce::String& from, const juce::String& to)
    {
        bar.setUp (type, 2012, 0);
        bar.getFromField().setText (from, false);
        bar.getToField().setText (to, false);
        bar.getStartButton().sendClick();
    }

    // Trailing whitespace is trimmed before comparison, so expected strings carry none.
    juce::String status() const { return bar.getStatusLabel().getText().trimEnd(); }
    int barWidth() const { return bar.getProgressBar().getWidth(); }

    MidiCntrState state;
    ProgBar bar { state, 1028, 666 };
    ClickCounter closes;
};
} // namespace

// The range is ids 4096 to 4098, and 4097 already holds a 400-byte object. The bar widens by 192
// for each id finished before the one being worked on: 0 while 4096 runs, 192 at 4097 and 384 at
// 4098.
TEST_F (ProgBarFixture, ShowsEachIdAndTheBarThroughATransferWithANack)
{
    bar.getCancelButton().addListener (&closes);
    {
        const juce::ScopedLock sl (state.lock);
        state.model.programBank->store.replaceObject (4097, juce::MemoryBlock (objectBytes (400, 9).data(), 400));
    }
    const auto first = objectBytes (300, 1), third = objectBytes (200, 3);

    start (138, "4096", "4098");
    // Right after START the bar is 1 pixel wide, not 0. The START button is hidden and the from
    // field disabled while the transfer runs.
    EXPECT_EQ (barWidth(), 1);
    EXPECT_FALSE (bar.getStartButton().isVisible());
    EXPECT_FALSE (bar.getFromField().isEnabled());
    EXPECT_EQ (bar.getCancelButton().getBounds(), juce::Rectangle<int> (690, 340, 90, 30));

    // One reply after the other: what the window shows after each.
    struct Step
    {
        Bytes reply;
        const char* status;
        int width;
    };
    const Step steps[] = {
        { SimulatedObjectBank::objectInfoReply (138, 4096, 300, nameBytes ("Grand Piano")), "Receiving ID#: 4096 Grand Piano", 0 },
        { SimulatedObjectBank::dataReply (138, 4096, 0, first, 300), "Receiving ID#: 4096 Grand Piano", 0 },
        { SimulatedObjectBank::nackReply (138, 4097, 3), "Checking...  ID#: 4097", 192 },
        { SimulatedObjectBank::objectInfoReply (138, 4098, 200, nameBytes ("Strings")), "Receiving ID#: 4098 Strings", 384 },
    };
    for (const auto& step : steps)
    {
        deliver (state, step.reply);
        EXPECT_EQ (status(), step.status);
        EXPECT_EQ (barWidth(), step.width);
    }
    EXPECT_EQ (closes.count, 0);

    deliver (state, SimulatedObjectBank::dataReply (138, 4098, 0, third, 200));
    EXPECT_EQ (closes.count, 1) << "the end closes the window through CANCEL";
    EXPECT_EQ (stored (state, 138, 4096), storedForm ("Grand Piano", first));
    // The nack for 4097 leaves it empty in the store, even though it held 400 bytes before the
    // transfer.
    EXPECT_EQ (stored (state, 138, 4097).getSize(), 0u);
    EXPECT_EQ (stored (state, 138, 4098), storedForm ("Strings", third));
}

TEST_F (ProgBarFixture, StartRewritesTheFieldsWithinTheTypesLimits)
{
    struct Case
    {
        int type;
        const char* from;
        const char* to;
        const char* shownFrom;
        const char* shownTo;
    };
    // Text that is not a number, or a number below 1, becomes 1. Type 138 limits both ends: 9000
    // and 9500 become 8190 and 8191. Type 156 limits only the end to 8192, and type 112 keeps 9000
    // and 9500 as typed.
    const Case cases[] = {
        { 138, "abc", "5", "1", "5" },
        { 138, "9000", "9500", "8190", "8191" },
        { 156, "4096", "9000", "4096", "8192" },
        { 112, "9000", "9500", "9000", "9500" },
        { 155, " -7", "0", "1", "1" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.from);
        start (c.type, c.from, c.to);
        EXPECT_EQ (bar.getFromField().getText(), c.shownFrom);
        EXPECT_EQ (bar.getToField().getText(), c.shownTo);
        // CANCEL after each case stops that transfer, so the next case starts afresh.
        bar.getCancelButton().sendClick();
    }
}

TEST_F (ProgBarFixture, CancelStopsTheTransferAndLateRepliesChangeNothing)
{
    const auto first = objectBytes (300, 1);
    const auto before = juce::MemoryBlock (objectBytes (400, 9).data(), 400);
    {
        const juce::ScopedLock sl (state.lock);
        state.model.programBank->store.replaceObject (4097, before);
    }
    const auto keptBefore = stored (state, 138, 4097);

    start (138, "4096", "4098");
    deliver (state, SimulatedObjectBank::objectInfoReply (138, 4096, 300, nameBytes ("A")));
    deliver (state, SimulatedObjectBank::dataReply (138, 4096, 0, first, 300));
    // 4097 is under way: two parts of 2048 and more.
    const auto big = objectBytes (5000, 2);
    deliver (state, SimulatedObjectBank::objectInfoReply (138, 4097, 5000, nameBytes ("B")));
    deliver (state, SimulatedObjectBank::dataReply (138, 4097, 0, Bytes (big.begin(), big.begin() + 2048), 2048));

    bar.getCancelButton().sendClick();
    EXPECT_FALSE (state.model.fifo->running);

    // The rest of 4097, and even a whole 5000-byte reply, arrive after the cancel. None of them
    // change the store, so 4097 keeps its earlier object and 4096 keeps what it received.
    deliver (state, SimulatedObjectBank::dataReply (138, 4097, 2048, Bytes (big.begin() + 2048, big.begin() + 4096), 2048));
    deliver (state, SimulatedObjectBank::dataReply (138, 4097, 4096, Bytes (big.begin() + 4096, big.end()), 904));
    deliver (state, SimulatedObjectBank::dataReply (138, 4097, 0, big, 5000));

    EXPECT_EQ (stored (state, 138, 4096), storedForm ("A", first));
    EXPECT_EQ (stored (state, 138, 4097), keptBefore);
}

TEST_F (ProgBarFixture, TransmitDirectionOffersNoStart)
{
    // Type 156 with 2013 sets up a transmit window. There START starts no transfer and the fields
    // stay enabled.
    bar.setUp (156, 2013, 0);
    EXPECT_EQ (bar.getTypeLabel().getText(), "Transmit FX Chains");
    bar.getStartButton().sendClick();
    EXPECT_FALSE (state.model.fifo->running);
    EXPECT_TRUE (bar.getFromField().isEnabled());
}

TEST_F (ProgBarFixture, ReadBackFormHasNoControlsAndAnEmptyBar)
{
    // The dump request is made before the form exists, and the form's status already shows the
    // requested id. A last argument of 1 to setUp selects the read-back form, which shows no
    // START, CANCEL or fields.
    state.requestObjectDump (2, 4101);
    ProgBar small (state, ProgBar::readBackWidth, ProgBar::readBackHeight);
    small.setUp (0, 2012, 1);
    EXPECT_FALSE (small.getStartButton().isVisible());
    EXPECT_FALSE (small.getCancelButton().isVisible());
    EXPECT_FALSE (small.getFromField().isVisible());
    EXPECT_EQ (small.getStatusLabel().getText(), "Checking...  ID#: 4101");
    EXPECT_TRUE (small.getLocalBounds().contains (small.getStatusLabel().getBounds()));

    deliver (state, SimulatedObjectBank::objectInfoReply (138, 4101, 100, nameBytes ("Back")));
    deliver (state, SimulatedObjectBank::dataReply (138, 4101, 0, objectBytes (100, 4), 100));
    // After the single object is in, the transfer reports transferEnded and the bar is still 0
    // wide.
    EXPECT_EQ (state.model.fifo->getStateCode(), FIFO_Class::transferEnded);
    EXPECT_EQ (small.getEngine().progressBounds.getWidth(), 0);
    EXPECT_EQ (stored (state, 138, 4101), storedForm ("Back", objectBytes (100, 4)));
}

TEST_F (ProgBarFixture, OnlyTheReadBackFormHasTheDarkStripAndFieldsThatTakeNoTypingLookIt)
{
    // The dark rounded strip under the top left corner is the read-back form's status
    // line; over the receive dialog it would be a leftover.
    auto stripAlpha = [] (ProgBar& b) {
        // Reads the alpha of one pixel at (20, 12) in a 40 by 40 snapshot of the top left corner,
        // drawn without child components.
        return b.createComponentSnapshot ({ 0, 0, 40, 40 }, false).getPixelAt (20, 12).getAlpha();
    };
    bar.setUp (138, 2012, 0);
    EXPECT_LT (stripAlpha (bar), 0xff);

    state.requestObjectDump (2, 4101);
    ProgBar small (state, ProgBar::readBackWidth, ProgBar::readBackHeight);
    small.setUp (0, 2012, 1);
    EXPECT_EQ (stripAlpha (small), 0xff);

    // A running transfer takes no typing in its ID fields, and they look dimmed.
    EXPECT_EQ (bar.getFromField().getAlpha(), 1.0f);
    start (138, "4096", "4100");
    // While a transfer runs, both ID fields are disabled and drawn with an alpha below 0.6; before
    // START the from field's alpha is 1.
    for (auto* field : { &bar.getFromField(), &bar.getToField() })
    {
        EXPECT_FALSE (field->isEnabled());
        EXPECT_LT (field->getAlpha(), 0.6f);
    }
}
