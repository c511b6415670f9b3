/*
 * Models the piano strip's 127 keys without drawing them. The constructor sets each key's colour
 * from its place in the octave and lays the keys out at scale 1, and showKeysFor then marks the
 * keys that fit a pad. Mouse calls go through keyAt to press or release, which send note on and
 * note off through the NoteSender and report each change through onKeyChanged. Each key holds its
 * own geometry and sounding state, and currentKey ties a mouse down to the drags that follow it.
 */
#include "pages/keys/PianoPadLogic.h"

#include <juce_core/juce_core.h>

#include "widgets/NoteSender.h"

namespace
{
// C to B: white or black, and where a black key lies in its octave's 175 pixels.
constexpr std::array<int, 12> kinds { 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0 };
// Only the entries at black positions are read; layout skips the white ones.
constexpr std::array<int, 12> blackOffsets { 25, 15, 25, 44, 25, 25, 90, 25, 116, 25, 144, 25 };
} // namespace

PianoPadLogic::PianoPadLogic (NoteSender& s, const int& shift, const int& velocity)
    : sender (s), octaveShift (shift), keyboardVelocity (velocity)
{
    for (int i = 0; i < keyCount; ++i)
        keys[(size_t) i].kind = kinds[(size_t) (i % 12)];
    layout (1.0f);
}

void PianoPadLogic::layout (float s)
{
    const auto white = (int) (whiteWidth * s);
    int whiteIndex = 0;

    for (int i = 0; i < keyCount; ++i)
    {
        auto& k = keys[(size_t) i];
        if (k.kind == 0)
        {
            k.x = whiteIndex++ * white;
            k.width = white;
            k.height = (int) (whiteHeight * s);
            k.hitLeft = (float) k.x;
        }
    }

    for (int i = 0; i < keyCount; ++i)
    {
        auto& k = keys[(size_t) i];
        if (k.kind != 1)
            continue;
        // A black key sits at its octave's origin, seven truncated white widths per octave, plus
        // its scaled offset; at scale 1, key 13 lands at 175 + 15 = 190.
        k.x = (int) ((float) (white * 7 * (i / 12)) + (float) blackOffsets[(size_t) (i % 12)] * s);
        k.width = (int) (blackWidth * s);
        k.height = (int) (blackHeight * s);
        k.hitLeft = (float) k.x;
        // The white key after a black one starts its upper zone 2 scaled pixels past the black
        // key's right edge: after key 13 (at 190, 16 wide), key 14's upper zone starts at 208, so
        // points 206 and 207 play nothing. The guard matters because the last key, 126, is black.
        if (i + 1 < keyCount)
            keys[(size_t) (i + 1)].hitLeft = (float) (k.x + k.width) + 2.0f * s;
    }
}

void PianoPadLogic::showKeysFor (int padWidth)
{
    const auto limit = padWidth / whiteWidth * whiteWidth;
    int last = -1;
    for (int i = 0; i < keyCount; ++i)
    {
        keys[(size_t) i].shown = keys[(size_t) i].x < limit;
        if (keys[(size_t) i].shown)
            last = i;
    }

    // At scale 1 with a limit of 1000, key 68 at 991 is the last one shown and it is black, so it
    // is hidden and key 67 ends the strip.
    if (last >= 0 && keys[(size_t) last].kind == 1)
        keys[(size_t) last].shown = false;
}

int PianoPadLogic::keyAt (float x, float y) const
{
    int found = -1;
    // Above a black key's height, the hit is the last key whose hitLeft lies at or left of x, so
    // black keys win over the white keys under them; below that height only white keys count.
    if (y < (float) keys[1].height)
    {
        found = 0;
        for (int i = 0; i < keyCount; ++i)
            if (keys[(size_t) i].hitLeft <= x)
                found = i;
    }
    else
    {
        for (int i = 0; i < keyCount; ++i)
            if (keys[(size_t) i].kind == 0 && (float) keys[(size_t) i].x <= x)
                found = i;
    }

    // Hidden keys and the empty pad beyond the last key play nothing.
    if (found < 0 || found >= keyCount)
        return -1;
    const auto& k = keys[(size_t) found];
    if (! k.shown || x >= (float) (k.x + k.width))
        return -1;
    return found;
}

int PianoPadLogic::velocityFor (int kind, int y, int fixedVelocity) noexcept
{
    if (fixedVelocity >= 6)
        return juce::jmin (fixedVelocity, 127);
    if (y > whiteHeight)
        return -1;

    // 52 is whiteHeight minus blackHeight, so a white key counts only its part below the black
    // keys, while a black key counts from its top. A white click at y 152 gives 100 × 1.27 = 127,
    // a black click at y 50 gives 63, and no result falls below 5.
    const auto h = kind == 0 ? juce::jmax (y - 52, 0) : (y <= blackHeight ? juce::jmax (y, 0) : 127);
    return juce::jlimit (5, 127, (int) ((float) h * 1.27f));
}

bool PianoPadLogic::press (int index, int y)
{
    if (index < 0 || index >= keyCount)
        return false;

    auto& k = keys[(size_t) index];
    if (k.sounding)
        return true;

    const auto velocity = velocityFor (k.kind, y, keyboardVelocity);
    if (velocity < 0)
        return false;

    k.velocity = velocity;
    // The octave shift is read at each press: key 60 with shift 2 plays note 84, and a note
    // outside 0..127 plays nothing.
    const auto note = index + 12 * octaveShift;
    if (note < 0 || note > 127)
        return false;

    k.sentNote = note;
    k.sentChannel = sender.currentChannel();
    k.sounding = true;
    sender.noteOn (k.sentChannel, note, velocity);
    if (onKeyChanged)
        onKeyChanged (index, true);
    return true;
}

void PianoPadLogic::release (int index)
{
    if (index < 0 || index >= keyCount)
        return;

    auto& k = keys[(size_t) index];
    if (! k.sounding)
        return;

    k.velocity = 0;
    k.sounding = false;
    sender.noteOff (k.sentChannel, k.sentNote);
    k.sentNote = -1;
    if (onKeyChanged)
        onKeyChanged (index, false);
}

void PianoPadLogic::releaseAll()
{
    for (int i = 0; i < keyCount; ++i)
        release (i);
}

void PianoPadLogic::mouseDown (float x, float y)
{
    const auto k = keyAt (x, y);
    // currentKey is set even when the point hits nothing or the press is refused, and a drag
    // starts a new key only while it is -1.
    currentKey = k;
    press (k, (int) y);
}

void PianoPadLogic::mouseDrag (float x, float y)
{
    const auto k = keyAt (x, y);
    if (k < 0 || k == currentKey)
        return;

    if (currentKey < 0)
    {
        currentKey = k;
        press (k, (int) y);
    }
    else
    {
        // Legato: the old key stops now, the new one sounds on the next move.
        release (currentKey);
        currentKey = -1;
    }
}

void PianoPadLogic::mouseUp()
{
    // Every sounding key is released, not only currentKey.
    releaseAll();
}

int PianoPadLogic::shownCount() const noexcept
{
    int n = 0;
    for (const auto& k : keys)
        n += k.shown ? 1 : 0;
    return n;
}

int PianoPadLogic::soundingCount() const noexcept
{
    int n = 0;
    for (const auto& k : keys)
        n += k.sounding ? 1 : 0;
    return n;
}
