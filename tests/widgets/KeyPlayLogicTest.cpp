/*
 * Drives KeyPlayLogic through a fixture that keeps a set of held key codes. Shift-key presses go
 * through keyPressed, and releases are found by keyStateChanged asking a probe that reads that
 * set. The RecordingNoteSender records each note as "on channel note velocity" or "off channel
 * note", and takeMessage yields the status text. pressNote must come before releaseKey, because
 * only pressNote marks a key as down.
 */
#include <gtest/gtest.h>

#include <set>

#include <juce_gui_basics/juce_gui_basics.h>

#include "support/RecordingNoteSender.h"
#include "widgets/KeyPlayLogic.h"

namespace
{
using Sent = std::vector<juce::String>;

/** The player with a keyboard whose keys are down while in `down`. */
struct KeyPlay : ::testing::Test
{
    // Sends the key with Shift but leaves the down set alone, so a later release check does not
    // see this key as held.
    bool shiftKey (char letter) { return logic.keyPressed (letter, true); }

    /** A note key goes down with Shift, as the framework reports it. */
    void pressNote (char letter)
    {
        // The key is marked down before the press so that keyStateChanged later finds it held
        // until releaseKey removes it.
        down.insert (letter);
        shiftKey (letter);
    }

    bool releaseKey (char letter)
    {
        down.erase (letter);
        // Returns true when the call released a held note.
        return logic.keyStateChanged (probe);
    }

    juce::String message()
    {
        auto m = logic.takeMessage();
        return m ? *m : juce::String ("<none>");
    }

    RecordingNoteSender sender;
    KeyPlayLogic logic { sender };
    std::set<int> down;
    KeyPlayLogic::KeyDownProbe probe = [this] (int code) { return down.count (code) > 0; };
};
} // namespace

TEST_F (KeyPlay, ShiftNoteKeysPlayOneOctaveFromC3)
{
    // These twelve keys are semitones 0 to 11 above note 36, which is named C3 because octaves
    // count from C0 at note 0.
    const char* keys = "ZSXDCVGBHNJM";
    const char* names[] { "C3", "C#3", "D3", "D#3", "E3", "F3", "F#3", "G3", "G#3", "A3", "A#3", "B3" };
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_TRUE (shiftKey (keys[i]));
        EXPECT_EQ (sender.take(), Sent { "on 1 " + juce::String (36 + i) + " 100" });
        EXPECT_EQ (message(), juce::String ("Play Chn: 1 Key: ") + names[i] + " Vel: 100");
    }
}

TEST_F (KeyPlay, KeysWithoutShiftOrAboveTheByteRangeAreNotConsumed)
{
    // Only Shift with a play key counts; F1 is above the byte range. The arrow keys and F5 and F6
    // are consumed even without Shift, yet they send no notes.
    EXPECT_FALSE (logic.keyPressed ('Z', false));
    EXPECT_FALSE (logic.keyPressed ('A', true));
    EXPECT_FALSE (logic.keyPressed (juce::KeyPress::F1Key, true));
    for (auto code : { juce::KeyPress::leftKey, juce::KeyPress::upKey, juce::KeyPress::rightKey,
                       juce::KeyPress::downKey, juce::KeyPress::F5Key, juce::KeyPress::F6Key })
        EXPECT_TRUE (logic.keyPressed (code, false));
    EXPECT_TRUE (sender.sent.empty());
}

TEST_F (KeyPlay, OctaveKeysStayWithinTheirBounds)
{
    EXPECT_TRUE (shiftKey ('P'));
    // The octave base steps by 12, and its name is base / 12 - 2: 48 gives 2, 120 gives 8 and 0
    // gives -2.
    EXPECT_EQ (logic.getOctaveBase(), 48);
    EXPECT_EQ (message(), "Octave 2");
    for (int i = 0; i < 8; ++i)
        shiftKey ('P');
    EXPECT_EQ (logic.getOctaveBase(), 120);
    EXPECT_EQ (message(), "Octave 8");

    for (int i = 0; i < 12; ++i)
        shiftKey ('O');
    EXPECT_EQ (logic.getOctaveBase(), 0);
    EXPECT_EQ (message(), "Octave -2");
}

TEST_F (KeyPlay, VelocityKeysStayWithinTheirBoundsAndZeroIsNeverANoteOn)
{
    const int up[] { 105, 110, 115, 120, 125, 125 };
    for (auto expected : up)
    {
        shiftKey ('I');
        EXPECT_EQ (logic.getPlayVelocity(), expected);
        EXPECT_EQ (message(), "Note Velocity: " + juce::String (expected));
    }

    // Thirty 5-steps down from 125 reach the floor of 0.
    for (int i = 0; i < 30; ++i)
        shiftKey ('U');
    EXPECT_EQ (logic.getPlayVelocity(), 0);

    shiftKey ('Z');
    // With velocity 0 the note-on still goes out, with velocity 1.
    EXPECT_EQ (sender.take(), Sent { "on 1 36 1" });
}

TEST_F (KeyPlay, TopOctaveEndsAtNote127)
{
    for (int i = 0; i < 7; ++i)
        shiftKey ('P');
    ASSERT_EQ (logic.getOctaveBase(), 120);
    message();

    // In the top octave, Z is 120 and B is 120 + 7 = 127. H would be 128, so the key is consumed
    // but sends no note and shows no message.
    shiftKey ('Z');
    EXPECT_EQ (message(), "Play Chn: 1 Key: C10 Vel: 100");
    shiftKey ('B');
    EXPECT_EQ (message(), "Play Chn: 1 Key: G10 Vel: 100");
    EXPECT_TRUE (shiftKey ('H'));
    EXPECT_EQ (message(), "<none>");
    EXPECT_EQ (sender.take(), (Sent { "on 1 120 100", "on 1 127 100" }));
}

TEST_F (KeyPlay, AHeldKeyRepeatsNothingAndItsReleaseSendsOneNoteOff)
{
    pressNote ('Z');
    pressNote ('Z');
    pressNote ('Z');
    // Repeated presses of a held key send only the first note-on.
    EXPECT_EQ (sender.take(), Sent { "on 1 36 100" });

    pressNote ('X');
    sender.take();
    EXPECT_TRUE (releaseKey ('Z'));
    EXPECT_EQ (sender.take(), Sent { "off 1 36" });
    // With nothing further released, the call returns false and sends nothing, while X (note 38)
    // stays held.
    EXPECT_FALSE (logic.keyStateChanged (probe));
    EXPECT_TRUE (sender.sent.empty());
    EXPECT_TRUE (logic.isNoteHeld (38));
}

TEST_F (KeyPlay, ANoteOffReachesTheNoteAndChannelOfItsNoteOn)
{
    pressNote ('Z');
    // The octave change and the sender's channel switch affect only later notes. Z keeps note 36
    // on channel 1, and X plays 48 + 2 = 50 on channel 5.
    shiftKey ('P');       // octave up while Z is held
    sender.channel = 5;   // and another channel
    pressNote ('X');
    sender.take();

    releaseKey ('Z');
    releaseKey ('X');
    EXPECT_EQ (sender.take(), (Sent { "off 1 36", "off 5 50" }));
}

TEST_F (KeyPlay, EachCallReleasesOneNoteInKeyOrder)
{
    for (char key : { 'M', 'X', 'Z' })
        pressNote (key);
    sender.take();

    // Three keys up before the first call: each call releases the first of them in
    // Z..M order.
    down.clear();
    // Z, X and M are notes 36, 38 and 47. One call releases one of them, in that key order.
    for (const auto* expected : { "off 1 36", "off 1 38", "off 1 47" })
    {
        EXPECT_TRUE (logic.keyStateChanged (probe));
        EXPECT_EQ (sender.take(), Sent { expected });
    }
    EXPECT_FALSE (logic.keyStateChanged (probe));
}

TEST_F (KeyPlay, ShiftSpaceSends128NoteOffsAndForgetsHeldNotes)
{
    pressNote ('Z');
    sender.channel = 2;
    sender.take();

    EXPECT_TRUE (shiftKey (' '));
    EXPECT_EQ (message(), "All Notes OFF");
    // 128 note-offs go out on the current channel 2, plus the held note's own off on channel 1,
    // 129 in all.
    EXPECT_EQ (sender.count ("off 2 "), 128);
    EXPECT_EQ (sender.count ("off 1 36"), 1);   // the held note on the channel it started on
    EXPECT_EQ (sender.sent.size(), 129u);

    sender.take();
    // The held notes were forgotten, so releasing Z sends nothing more.
    releaseKey ('Z');
    EXPECT_TRUE (sender.sent.empty());
}

TEST_F (KeyPlay, ReleaseAllSilencesEveryHeldNoteOnce)
{
    pressNote ('Z');
    pressNote ('M');
    sender.take();
    logic.releaseAll();
    EXPECT_EQ (sender.take(), (Sent { "off 1 36", "off 1 47" }));
    // The first call emptied the held notes, so a second sends nothing.
    logic.releaseAll();
    EXPECT_TRUE (sender.sent.empty());
}

TEST (KeyPlayNoteName, NamesOctavesFromZero)
{
    // Note 127 = 10 × 12 + 7, octave 10 and step G.
    const std::pair<int, const char*> cases[] { { 0, "C0" }, { 36, "C3" }, { 60, "C5" }, { 61, "C#5" }, { 127, "G10" } };
    for (const auto& [note, name] : cases)
        EXPECT_EQ (KeyPlayLogic::noteName (note), name) << note;
}
