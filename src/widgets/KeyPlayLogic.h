#pragma once

#include <array>
#include <functional>
#include <optional>

#include <juce_core/juce_core.h>

class NoteSender;

/** What the computer keyboard plays while Shift is held: the note keys Z..M of one
    octave, the velocity keys U and I, the octave keys O and P, and Shift+Space for all
    notes off. Each held key remembers the note and channel it started, so its note
    off reaches that note even when the octave or the channel changed meanwhile.
    Whether a key is down is asked of a function, so tests can drive releases.
    Message thread. */
class KeyPlayLogic
{
public:
    /** Whether a key code (as juce::KeyPress gives it) is down right now. */
    using KeyDownProbe = std::function<bool (int keyCode)>;

    explicit KeyPlayLogic (NoteSender& sender);

    /** A key press; returns whether it was consumed. The text to show, when the
        press set one, is returned by takeMessage. */
    bool keyPressed (int keyCode, bool shiftDown);

    /** Any key went down or up: the first held note key (in Z..M order) that is no
        longer down sends its note off. Returns whether a note was released. */
    bool keyStateChanged (const KeyDownProbe& isKeyDown);

    /** Note off for every note started here (focus lost, owner closing). */
    void releaseAll();

    /** Note off for all 128 notes of the current channel, and for held notes of
        another channel on theirs. */
    void allNotesOff();

    /** The name of a note: C0 for 0, C5 for 60, G10 for 127. */
    static juce::String noteName (int note);

    /** The semitone of a note key's lower-case character (z = 0 .. m = 11), or -1. */
    static int semitoneOfKey (int character) noexcept;
    /** The key codes of the note keys Z..M in semitone order. */
    static const std::array<int, 12>& noteKeyCodes() noexcept;

    int getPlayVelocity() const noexcept { return playVelocity; }
    int getOctaveBase() const noexcept { return octaveBase; }
    bool isNoteHeld (int note) const noexcept;

    /** The text set by the last key press since the previous call, or nothing. */
    std::optional<juce::String> takeMessage();

private:
    struct HeldKey
    {
        int note = -1;
        int channel = 0;
    };

    bool handleShiftKey (int character);
    void playNote (int semitone);
    void releaseKey (int semitone);
    void setMessage (const juce::String& text) { pendingMessage = text; }

    NoteSender& sender;
    int playVelocity = 100;
    int octaveBase = 36;
    std::array<HeldKey, 12> held {};
    std::optional<juce::String> pendingMessage;
};
