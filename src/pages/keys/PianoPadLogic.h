#pragma once

#include <array>
#include <functional>

class NoteSender;

/** The logic of the keyboard strip's piano: where its 127 keys lie at a scale, which
    of them the pad's width shows, which key a point hits, the velocity of a click by
    its height, and which keys sound. A sounding key remembers the note and channel
    of its note on, so its note off goes there even when the octave or the channel
    changed meanwhile. The components paint it and forward the mouse. Message thread. */
class PianoPadLogic
{
public:
    static constexpr int keyCount = 127;
    static constexpr int whiteWidth = 25, whiteHeight = 152, blackWidth = 16, blackHeight = 100;

    struct Key
    {
        int kind = 0;          // 0 white, 1 black
        int x = 0, width = 0, height = 0;
        float hitLeft = 0.0f;  // left edge of the key's upper zone
        bool shown = true;
        bool sounding = false;
        int velocity = 0;      // last velocity sent, 0 after release
        int sentNote = -1, sentChannel = 0;
    };

    /** The octave and the fixed velocity are read at each press (the controller
        state's octaveShift and keyboardVelocity). */
    PianoPadLogic (NoteSender& sender, const int& octaveShift, const int& keyboardVelocity);

    /** Lays the keys out at a scale. */
    void layout (float scale);
    /** Shows the keys that fit a pad of that width (whole white keys), never ending
        on a black key. */
    void showKeysFor (int padWidth);

    /** The shown key at a point of the pad, or -1. */
    int keyAt (float x, float y) const;

    /** The velocity of a click at height y on a key of that kind, or -1 when the
        click plays nothing; a fixed keyboard velocity of 6 or more wins. */
    static int velocityFor (int kind, int y, int keyboardVelocity) noexcept;

    /** Note on for a key pressed at height y; returns whether it sounds now. */
    bool press (int key, int y);
    void release (int key);
    void releaseAll();

    // The mouse over the pad.
    void mouseDown (float x, float y);
    void mouseDrag (float x, float y);
    void mouseUp();

    const Key& key (int index) const { return keys[(size_t) index]; }
    int shownCount() const noexcept;
    int soundingCount() const noexcept;
    int getCurrentKey() const noexcept { return currentKey; }

    /** Called when a key starts or stops sounding. */
    std::function<void (int key, bool sounding)> onKeyChanged;

private:
    NoteSender& sender;
    const int& octaveShift;
    const int& keyboardVelocity;
    std::array<Key, keyCount> keys {};
    int currentKey = -1;
};
