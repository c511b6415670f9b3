/*
 * Converts between notes and positions on the 269-pixel map, with 25 pixels per octave and fixed
 * offsets per semitone, and snaps start notes to whole octaves.
 */
#include "pages/keys/OctaveMapLogic.h"

#include <array>
#include <cstddef>

namespace OctaveMapLogic
{
int noteX (int note) noexcept
{
    // Offsets of the twelve semitones within an octave's 25 pixels; a negative note counts as note
    // 0.
    static constexpr std::array<int, 12> offsets { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26 };
    if (note < 0)
        note = 0;
    return (note / 12) * 25 + offsets[(std::size_t) (note % 12)];
}

int snapStartNote (int note) noexcept
{
    if (note < 12)
        return 0;
    // Rounds down to the octave, then caps, e.g. 50 gives 48 and 90 gives 72.
    const auto start = note / 12 * 12;
    return start > highestStartNote ? highestStartNote : start;
}

int noteAtClick (float x, float scale) noexcept
{
    static constexpr std::array<int, 7> whiteToSemitoneExtra { 0, 1, 2, 2, 3, 4, 5 };
    // Unscaled x less a left margin; e.g. x 100 at scale 0.7 gives p 125.4 and w 35.1, so octave
    // 5, white key 0, note 60.
    const auto p = x / scale - 25.0f * scale;
    // 25 pixels per octave of seven white keys.
    const auto w = p / 3.573f;
    if (w < 0.0f)
        return 0;
    const auto o = (int) (w / 7.0f);
    auto c = (int) (w - 7.0f * (float) o);
    // c is the white key within the octave; the clamp keeps it a valid index into the table.
    c = c < 0 ? 0 : (c > 6 ? 6 : c);
    return (int) w + 5 * o + whiteToSemitoneExtra[(std::size_t) c];
}

int startNoteForClick (float x, float scale) noexcept
{
    // The clicked note moves half a window down, e.g. note 60 gives 30, snapped to 24.
    return snapStartNote (noteAtClick (x, scale) - windowNotes / 2);
}
} // namespace OctaveMapLogic
