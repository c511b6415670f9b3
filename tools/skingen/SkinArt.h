#pragma once

#include <functional>
#include <juce_graphics/juce_graphics.h>

/** The procedural art of the editor's skin: one painter per image name. Each
    painter fills an image of exactly the manifest's size. */
namespace SkinArt
{
using Painter = std::function<void (juce::Image&)>;

/** The painter for an image name, or an empty function when none exists. */
Painter findPainter (const juce::String& name);

/** The typefaces the art draws its captions with (the embedded sans serif). */
void setTypefaces (juce::Typeface::Ptr regular, juce::Typeface::Ptr bold);
} // namespace SkinArt
