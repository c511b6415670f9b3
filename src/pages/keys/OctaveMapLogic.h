#pragma once

/** The arithmetic of the keyboard strip's octave map: where a note lies on the
    note-range picture, which start note a click chooses, and the snapping of a start
    note to whole octaves. The piano plays the 61 notes from the start note on. */
namespace OctaveMapLogic
{
constexpr int highestStartNote = 72;
constexpr int windowNotes = 61;

/** x of a note on the 269-pixel picture: 25 pixels per octave. */
int noteX (int note) noexcept;

/** The octave start at or below a note: 0, 12, ... 72. */
int snapStartNote (int note) noexcept;

/** The note under a click at x of a map drawn at that scale. */
int noteAtClick (float x, float scale) noexcept;

/** The start note a click chooses: the played window is centred on the clicked
    note as far as whole octaves allow. */
int startNoteForClick (float x, float scale) noexcept;
} // namespace OctaveMapLogic
