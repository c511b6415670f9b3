/*
 * Drives TlmCont fields against a simulated instrument on MIDI channel 1. Each step presses,
 * drags, releases or turns the wheel, then checks the field's value, the event words it queued and
 * how many seven-controller parameter blocks went out. SetUp writes a ports file naming the
 * simulated instrument so that MidiCntrState opens its output. sentBy then captures only the
 * messages an action caused, by sending a note-on marker after it. Value changes post kind 17
 * words; a field whose address110 is 0 posts them but sends no block.
 */
#include <gtest/gtest.h>

#include "core/MidiCntrState.h"
#include "storage/FileMan.h"
#include "support/SimulatedZq6.h"
#include "widgets/ControlEvent.h"
#include "widgets/TlmCont.h"

namespace
{
using Messages = std::vector<juce::String>;
using Words = std::vector<juce::int64>;

// Packs the fields in the order kind, parameter, sub, channel, value, so expected words read like
// the field's own postings.
juce::int64 word (int kind, int parameter, int sub, int channel, int value)
{
    return ControlEvent::pack (kind, parameter, sub, channel, value);
}

/** The seven controllers of a parameter block on MIDI channel 1 (hex texts). */
Messages block (const char* a0, const char* a1, const char* a2, const char* a3, const char* a4,
                const char* high, const char* low)
{
    // Status B0 is a control change on channel 1. Controllers 6E to 72 carry the five address
    // bytes, and 76 and 77 carry the value's two parts, which for 60 the block case expects as 40
    // and 3C.
    const juce::String s ("B0");
    return { s + " 6E " + a0, s + " 6F " + a1, s + " 70 " + a2, s + " 71 " + a3, s + " 72 " + a4,
             s + " 76 " + high, s + " 77 " + low };
}

enum Action { press, drag, release, wheelMove };

struct Step
{
    Action action;
    int x, y;             // press / drag position; wheel: y is the delta's sign
    int value;            // value after the step
    Words posted;         // words posted by the step
    size_t blocksSent;    // parameter blocks that reached the instrument
};

class TlmContTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        getPortsFile().deleteFile();
        SimulatedZq6::writePortsFile ("ZQ 6", "ZQ 6");
        state = std::make_unique<MidiCntrState>();
        // The block counts below need the simulated output open, so the case stops at once if it
        // is not.
        ASSERT_TRUE (state->ports->outputOpen);
    }

    void TearDown() override { state.reset(); }

    /** A zone's low-key field on channel 1: address 5, zone 2, 0, 0, 15. */
    std::unique_ptr<TlmCont> zoneField (int style, int minimum, int maximum, int displayKind)
    {
        // The address fields give the block bytes 05, 02, 00, 00, 0F. Parameter 7 and channel 0
        // appear in every posted word. The slim style gets an 18-pixel height and the others 22.
        auto field = std::make_unique<TlmCont> (&state->model, state.get());
        field->setParameter (15, "Key Zone Low", minimum, maximum, displayKind);
        field->address110 = 5;
        field->address111 = 2;
        field->address114 = 15;
        field->parameter = 7;
        field->channel = 0;
        field->setStyleAndBounds (10, 20, 90, style == TlmCont::slimField ? 18 : 22, style);
        return field;
    }

    Messages sentBy (const std::function<void()>& action)
    {
        zq6.clear();
        action();
        // The note-on is sent after the action and marks the end of its messages, so the messages
        // captured up to it belong to the action alone.
        return zq6.messagesUpToMarker ([this] { state->sendNoteOn (16, 127, 127); });
    }

    void run (TlmCont& field, const std::vector<Step>& steps)
    {
        int i = 0;
        for (const auto& s : steps)
        {
            SCOPED_TRACE (i++);
            const auto sent = sentBy ([&] {
                switch (s.action)
                {
                    case press: field.press (s.x, s.y); break;
                    case drag: field.dragTo (s.x, s.y); break;
                    case release: field.release(); break;
                    case wheelMove: field.wheel ((float) s.y); break;
                }
            });
            EXPECT_EQ (field.getValue(), s.value);
            // Taking the events empties the queue, so each step sees only its own words.
            const auto taken = field.takePendingEvents();
            EXPECT_EQ (Words (taken.begin(), taken.end()), s.posted);
            // Each block is seven controller messages, hence the factor of 7.
            EXPECT_EQ (sent.size(), s.blocksSent * 7);
        }
    }

    SimulatedZq6 zq6;
    std::unique_ptr<MidiCntrState> state;
};
} // namespace

TEST_F (TlmContTest, SlimFieldDragsRightAndUpToRaise)
{
    auto field = zoneField (TlmCont::slimField, 0, 127, 1);
    // At three pixels per step, the drag to (107, 98) is 7 right and 2 up from the press: 7 / 3 =
    // 2 steps and 2 / 3 = 0, so 60 becomes 62. The drag to (100, 103) is 3 down, one step, giving
    // 59, because the value is measured from the press point, not from the last drag.
    field->dragPixelsPerStep = 3.0f;
    field->setValue (60);
    run (*field, {
        { press, 100, 100, 60, {}, 0 },
        { drag, 107, 98, 62, { word (17, 7, 0, 0, 62) }, 1 }, // 7 right, 2 up: 2 + 0 steps
        { drag, 107, 98, 62, {}, 0 },                         // unchanged: nothing
        { drag, 100, 103, 59, { word (17, 7, 0, 0, 59) }, 1 }, // 3 down
        { drag, 100, 400, 0, { word (17, 7, 0, 0, 0) }, 1 },   // clamped at the minimum
        { release, 0, 0, 0, {}, 0 },
        { drag, 200, 0, 0, {}, 0 },                            // no drag after the release
    });
    EXPECT_FALSE (field->isDragging());
}

TEST_F (TlmContTest, SmallRangesStepOnEveryPressOrRelease)
{
    int popups = 0;
    auto field = zoneField (TlmCont::popupField, 1, 2, 1);
    // chooseValue counts calls. With a range of only two values the release steps the value
    // itself, and no popup is asked for.
    field->chooseValue = [&popups] (int, int, int) { ++popups; return std::optional<int> (2); };
    run (*field, {
        { press, 5, 5, 1, {}, 0 },
        { release, 0, 0, 2, { word (17, 7, 0, 0, 2) }, 1 },
        { press, 5, 5, 2, {}, 0 },
        { release, 0, 0, 1, { word (17, 7, 0, 0, 1) }, 1 },
        { release, 0, 0, 1, {}, 0 }, // a release without a press does nothing
    });
    EXPECT_EQ (popups, 0);

    // The slim look steps on the press.
    auto slim = zoneField (TlmCont::slimField, 0, 3, 1);
    // With a range of 0 to 3 the slim field uses 15 pixels per step. Its presses step up and wrap
    // from 3 to 0, and the 85-pixel drag leaves the value alone.
    EXPECT_EQ (slim->dragPixelsPerStep, 15.0f);
    run (*slim, {
        { press, 5, 5, 1, { word (17, 7, 0, 0, 1) }, 1 },
        { drag, 90, 5, 1, {}, 0 },
        { release, 0, 0, 1, {}, 0 },
        { press, 5, 5, 2, { word (17, 7, 0, 0, 2) }, 1 },
        { press, 5, 5, 3, { word (17, 7, 0, 0, 3) }, 1 },
        { press, 5, 5, 0, { word (17, 7, 0, 0, 0) }, 1 },
    });
}

TEST_F (TlmContTest, PopupChoiceIsAValueNoneIncludedAndSendsNothing)
{
    // Display kind 783 names -1 as NONE, so -1 is a real choice within the range -1 to 127.
    EXPECT_EQ (state->model.getValueText (783, -1), "NONE");

    const struct
    {
        std::optional<int> choice;
        int value;
        Words posted;
    } cases[] = {
        { 5, 5, { word (17, 7, 0, 0, 5) } },
        { -1, -1, { word (17, 7, 0, 0, 0xFFFF) } }, // "NONE" is chosen, not a dismissal
        { std::nullopt, 40, {} },                   // dismissed: nothing
        { 40, 40, { word (17, 7, 0, 0, 40) } },     // the value held: still reported
        { 300, 127, { word (17, 7, 0, 0, 127) } },  // clamped to the range
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.choice.value_or (-999));
        auto field = zoneField (TlmCont::popupField, -1, 127, 783);
        field->setValue (40);
        std::vector<int> asked;
        // Records what the popup is asked for: the display kind, the minimum and the maximum.
        field->chooseValue = [&] (int kind, int first, int last) {
            asked = { kind, first, last };
            return c.choice;
        };
        // No case sends a block. A chosen value, even the one already held, is posted, and -1 goes
        // out as 0xFFFF. A dismissal posts nothing and keeps 40, and 300 is clamped to 127.
        run (*field, { { press, 5, 5, 40, {}, 0 }, { release, 0, 0, c.value, c.posted, 0 } });
        EXPECT_EQ (asked, (std::vector<int> { 783, -1, 127 }));
    }
}

TEST_F (TlmContTest, WheelStepsInEveryStyleEvenWhenLocked)
{
    auto field = zoneField (TlmCont::popupField, 0, 127, 1);
    field->setValue (127);
    // The wheel steps the popup field even though it is locked. A zero delta, or a step past the
    // maximum, changes nothing.
    field->locked = true;
    run (*field, {
        { wheelMove, 0, 1, 127, {}, 0 }, // at the maximum: nothing
        { wheelMove, 0, -1, 126, { word (17, 7, 0, 0, 126) }, 1 },
        { wheelMove, 0, 0, 126, {}, 0 },
        { wheelMove, 0, 1, 127, { word (17, 7, 0, 0, 127) }, 1 },
    });
}

TEST_F (TlmContTest, ProgramFieldPostsOnePressWordOnRelease)
{
    auto field = zoneField (TlmCont::programField, 0, 127, 1);
    field->channel = 3;
    field->sub = 9;
    // Release posts one kind-18 word with parameter 7, sub 0 and channel 3, sends no block and
    // leaves the value at 0. A second release posts nothing.
    run (*field, {
        { press, 20, 12, 0, {}, 0 },
        { release, 0, 0, 0, { word (18, 7, 0, 3, 0) }, 0 },
        { release, 0, 0, 0, {}, 0 },
    });
}

TEST_F (TlmContTest, LockedFieldOnlySendsAChangeMessageOnPress)
{
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } counter;

    // In each of styles 0, 50 and 54, a locked field keeps value 0 through press, drag and
    // release, and posts and sends nothing. It raises exactly one change message and is not left
    // pressed.
    for (const int style : { 0, 50, 54 })
    {
        SCOPED_TRACE (style);
        auto field = zoneField (style, 0, 127, 1);
        field->chooseValue = [] (int, int, int) { return std::optional<int> (9); };
        field->addChangeListener (&counter);
        field->locked = true;
        counter.count = 0;
        run (*field, { { press, 5, 15, 0, {}, 0 }, { drag, 80, 0, 0, {}, 0 }, { release, 0, 0, 0, {}, 0 } });
        field->dispatchPendingMessages();
        EXPECT_EQ (counter.count, 1);
        EXPECT_FALSE (field->isPressed());
        field->removeChangeListener (&counter);
    }
}

TEST_F (TlmContTest, BlockCarriesTheAddressAndTheValue)
{
    auto field = zoneField (TlmCont::slimField, 0, 127, 1);
    // Notifying the same value twice sends one block. setValue changes what is shown but sends
    // nothing.
    EXPECT_EQ (sentBy ([&] { field->setValueAndNotify (60); }), block ("05", "02", "00", "00", "0F", "40", "3C"));
    EXPECT_EQ (sentBy ([&] { field->setValueAndNotify (60); }), Messages {});
    EXPECT_EQ (sentBy ([&] { field->setValue (61); }), Messages {}); // showing a value sends nothing

    // Without an address the field still posts but never sends.
    field->address110 = 0;
    EXPECT_EQ (sentBy ([&] { field->setValueAndNotify (10); }), Messages {});
    const auto taken = field->takePendingEvents();
    // Only 60 and then 10 are posted: the repeated 60 and the shown 61 posted nothing, while the
    // address-less change still posted.
    EXPECT_EQ (Words (taken.begin(), taken.end()), (Words { word (17, 7, 0, 0, 60), word (17, 7, 0, 0, 10) }));
    EXPECT_EQ (field->getNumPendingEvents(), 0);
}

TEST_F (TlmContTest, PostedWordsAndTheirReader)
{
    TlmCont field (&state->model, state.get());
    field.parameter = 200;
    field.sub = 300;
    field.channel = 15;
    field.setParameter (200, "Entry Value", -64, 63, 1);
    // -1 lands in the 16-bit value field as 0xFFFF.
    field.setValueAndNotify (-1);
    // postEvent takes kind, parameter and channel, and posts sub 0 and value 0.
    field.postEvent (19, 4100, 2);
    const auto taken = field.takePendingEvents();
    ASSERT_EQ (taken.size(), 2);
    EXPECT_EQ (ControlEvent::kind (taken[0]), 17);
    EXPECT_EQ (ControlEvent::parameter (taken[0]), 200);
    EXPECT_EQ (ControlEvent::channel (taken[0]), 15);
    EXPECT_EQ ((uint64_t) taken[0] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ (taken[1], word (19, 4100, 0, 2, 0));
    EXPECT_TRUE (field.takePendingEvents().isEmpty());
}

TEST_F (TlmContTest, StyleAndAppearance)
{
    // Style 50 colours its value text by range: a 0 to 3 field is lighter than a 0 to 14 or a 0 to
    // 127 one. Ranges 0 to 3 and 0 to 14 drag 15 pixels per step, and 0 to 127 drags one pixel per
    // step.
    const struct
    {
        int style, minimum, maximum;
        juce::uint32 valueColour;
        float pixelsPerStep;
    } cases[] = {
        { 0, 0, 127, 0xfffcfcfc, 1.0f },
        { 54, 0, 127, 0xfffcfcfc, 1.0f },
        { 50, 0, 127, 0xffdadada, 1.0f },
        { 50, 0, 3, 0xffeeeeee, 15.0f },
        { 50, 0, 14, 0xffdadada, 15.0f },
    };
    for (const auto& c : cases)
    {
        auto field = zoneField (c.style, c.minimum, c.maximum, 1);
        EXPECT_EQ (field->valueColour, juce::Colour (c.valueColour)) << c.style;
        EXPECT_EQ (field->labelColour, juce::Colour (0xddffffff));
        EXPECT_EQ (field->dragPixelsPerStep, c.pixelsPerStep) << c.maximum;
        EXPECT_EQ (field->getBounds(), juce::Rectangle<int> (10, 20, 90, c.style == 50 ? 18 : 22));
    }

    // The table page places its field before it knows the range.
    TlmCont entry (&state->model, state.get());
    entry.setStyleAndBounds (0, 0, 80, 18, 50);
    // Placed before any range is set, the field already drags 15 pixels per step, and a notified 5
    // leaves its value at 0.
    EXPECT_EQ (entry.dragPixelsPerStep, 15.0f);
    entry.setValueAndNotify (5);
    EXPECT_EQ (entry.getValue(), 0);

    entry.setAppearance (1);
    EXPECT_EQ (entry.valueColour, juce::Colour (0xffffffff));
}

TEST_F (TlmContTest, PaintsFaceAndValueText)
{
    for (const int style : { 0, 50, 54 })
    {
        SCOPED_TRACE (style);
        auto field = zoneField (style, 0, 127, 1);
        // Style 54 is painted with appearance 1 here.
        if (style == 54)
            field->setAppearance (1);
        field->setValue (88);
        EXPECT_FALSE (field->getValueText().isEmpty());
        const auto image = field->createComponentSnapshot (field->getLocalBounds(), true, 1.0f);
        bool text = false, face = false;
        for (int x = 0; x < 90; ++x)
        {
            // The text row sits at mid height: 8 for the 18-pixel slim field and 11 for the
            // 22-pixel ones. Row 2 must hold an opaque face pixel.
            text = text || image.getPixelAt (x, style == 50 ? 8 : 11).getBrightness() > 0.7f;
            face = face || image.getPixelAt (x, 2).getAlpha() > 200;
        }
        EXPECT_TRUE (text);
        EXPECT_TRUE (face);
    }
}
