/*
 * Turns computer-keyboard presses into note on and note off calls on a NoteSender. Each of the
 * twelve note keys has a slot in held that stores the note and channel it started. keyPressed
 * starts notes and changes the velocity or octave. keyStateChanged asks a probe which keys are
 * still down and ends one released note per call. Any text a press sets waits in pendingMessage
 * until takeMessage returns it.
 */
#include "widgets/KeyPlayLogic.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/NoteSender.h"

namespace
{
// The space key's code, plus the same 32 that keyPressed adds before handleShiftKey.
constexpr int allNotesOffKey = ' ' + 32;
} // namespace

KeyPlayLogic::KeyPlayLogic (NoteSender& s) : sender (s) {}

const std::array<int, 12>& KeyPlayLogic::noteKeyCodes() noexcept
{
    static const std::array<int, 12> codes { 'Z', 'S', 'X', 'D', 'C', 'V', 'G', 'B', 'H', 'N', 'J', 'M' };
    return codes;
}

int KeyPlayLogic::semitoneOfKey (int character) noexcept
{
    const auto& codes = noteKeyCodes();
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] + 32 == character)
            return (int) i;
    return -1;
}

bool KeyPlayLogic::keyPressed (int keyCode, bool shiftDown)
{
    using KP = juce::KeyPress;
    // The arrow keys, F5 and F6 are consumed without doing anything, with or without Shift.
    for (auto code : { KP::leftKey, KP::upKey, KP::rightKey, KP::downKey, KP::F5Key, KP::F6Key })
        if (keyCode == code)
            return true;

    // Codes outside 0..255 are special keys, and adding 32 would not give a character for them.
    if (keyCode < 0 || keyCode > 255)
        return false;

    // Letters come as their upper-case code: plus 32 finds them as lower-case characters.
    return shiftDown && handleShiftKey (keyCode + 32);
}

bool KeyPlayLogic::handleShiftKey (int character)
{
    if (const auto semitone = semitoneOfKey (character); semitone >= 0)
    {
        playNote (semitone);
        return true;
    }

    switch (character)
    {
        case 'u':
            // Steps of 5 from 100 go down to 5 and then to 0; playNote still plays 0 as 1.
            if (playVelocity > 4)
                playVelocity -= 5;
            setMessage ("Note Velocity: " + juce::String (playVelocity));
            return true;
        case 'i':
            // Steps of 5 from 100 stop at 125, because 120 is the last value below 122.
            if (playVelocity < 122)
                playVelocity += 5;
            setMessage ("Note Velocity: " + juce::String (playVelocity));
            return true;
        case 'o':
            // From 36 the base goes 24, 12, 0; the message names base / 12 - 2, so 36 shows as
            // Octave 1.
            if (octaveBase > 0)
                octaveBase -= 12;
            setMessage ("Octave " + juce::String (octaveBase / 12 - 2));
            return true;
        case 'p':
            // The highest base is 120, reached from 108; it shows as Octave 8.
            if (octaveBase < 115)
                octaveBase += 12;
            setMessage ("Octave " + juce::String (octaveBase / 12 - 2));
            return true;
        case allNotesOffKey:
            allNotesOff();
            setMessage ("All Notes OFF");
            return true;
        default:
            return false;
    }
}

void KeyPlayLogic::playNote (int semitone)
{
    const auto note = octaveBase + semitone;
    // At base 120, semitones 0..7 reach notes 120..127 and the higher keys do nothing.
    if (note > 127)
        return;

    // The key repeats while held: its note is already on.
    auto& key = held[(size_t) semitone];
    if (key.note >= 0)
        return;

    const auto channel = sender.currentChannel();
    // A velocity of 0 would be a note off: the quietest note is 1.
    const auto velocity = juce::jmax (1, playVelocity);
    // The slot remembers the channel at note on, so a channel change before release does not
    // strand the note.
    key = { note, channel };
    sender.noteOn (channel, note, velocity);
    setMessage ("Play Chn: " + juce::String (channel) + " Key: " + noteName (note) + " Vel: " + juce::String (velocity));
}

void KeyPlayLogic::releaseKey (int semitone)
{
    auto& key = held[(size_t) semitone];
    if (key.note < 0)
        return;

    const auto started = key;
    // The slot is cleared before the note off is sent, so the key counts as not held from then on.
    key = {};
    sender.noteOff (started.channel, started.note);
}

bool KeyPlayLogic::keyStateChanged (const KeyDownProbe& isKeyDown)
{
    // One note per call, the first in Z..M order: every release brings a call of its own.
    const auto& codes = noteKeyCodes();
    for (size_t i = 0; i < codes.size(); ++i)
    {
        if (held[i].note >= 0 && ! isKeyDown (codes[i]))
        {
            releaseKey ((int) i);
            return true;
        }
    }
    return false;
}

void KeyPlayLogic::releaseAll()
{
    for (int i = 0; i < (int) held.size(); ++i)
        releaseKey (i);
}

void KeyPlayLogic::allNotesOff()
{
    const auto channel = sender.currentChannel();
    for (auto& key : held)
    {
        // Held notes on the current channel are ended by the loop below, so only other channels
        // need their own note off here.
        if (key.note >= 0 && key.channel != channel)
            sender.noteOff (key.channel, key.note);
        key = {};
    }

    // Sends a note off for every note of the current channel, including notes not started here.
    for (int note = 0; note < 128; ++note)
        sender.noteOff (channel, note);
}

juce::String KeyPlayLogic::noteName (int note)
{
    static const char* const names[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // Negative notes are named as note 0; for example 61 gives "C#" and 5, so C#5.
    note = juce::jmax (0, note);
    return juce::String (names[note % 12]) + juce::String (note / 12);
}

bool KeyPlayLogic::isNoteHeld (int note) const noexcept
{
    for (const auto& key : held)
        if (key.note == note)
            return true;
    return false;
}

std::optional<juce::String> KeyPlayLogic::takeMessage()
{
    // A moved-from optional is still engaged, so reset is needed to make the next call return
    // nothing.
    auto m = std::move (pendingMessage);
    pendingMessage.reset();
    return m;
}
