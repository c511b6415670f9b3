#pragma once

#include <juce_graphics/juce_graphics.h>

/** An image of the skin built into the module as PNG data, by its name. Decoded
    once through juce::ImageCache (keyed by the data's address), so every holder of
    the same image shares one decoded copy. */
class SkinImage
{
public:
    /** The decoded image; an invalid image when the name is unknown or the data does not
        decode (drawing it then does nothing). Message thread, or the thread that builds
        the processor. */
    static juce::Image get (const char* name);

    /** Whether the module holds data under that name. Any thread. */
    static bool exists (const char* name);
};
