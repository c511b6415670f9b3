#pragma once

#include <juce_graphics/juce_graphics.h>

/** The pictures of the keyboard strip that only it draws: the top bar (1216 x 24),
    the wheel frame (81 x 206; the skin's "wheelFrame" when the skin has one), the
    velocity value box (27 x 13) and the note-range map (269 x 18). Drawn once, on
    first use. Message thread. */
namespace KeysArt
{
juce::Image stripBar();
juce::Image wheelFrame();
juce::Image valueBox();
juce::Image noteRangeMap();
} // namespace KeysArt
