#pragma once

#include <juce_graphics/juce_graphics.h>

/** The skin: images, colours and drawing routines of the editor. */
class FeelAndLook
{
public:
    FeelAndLook() = default;
    JUCE_DECLARE_NON_COPYABLE (FeelAndLook)
};
