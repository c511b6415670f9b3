#pragma once

#include <functional>
#include <juce_graphics/juce_graphics.h>

/** An image of the skin built into the module as PNG data, by its name. Each is decoded
    once per process and kept decoded while the framework runs (while any plug-in
    instance lives), so every holder of the same image shares one decoded copy and a
    window opened again never decodes it again. */
class SkinImage
{
public:
    /** The decoded image; an invalid image when the name is unknown or the data does not
        decode (drawing it then does nothing). Any thread. */
    static juce::Image get (const char* name);

    /** One piece of an image that the module holds in pieces ("cells" in the skin
        manifest), by its column and row; invalid for a piece the image does not have.
        Decoded and kept like get. Any thread. */
    static juce::Image getPiece (const char* name, int column, int row);

    /** Whether the module holds data under that name. Any thread. */
    static bool exists (const char* name);

    /** An image made from skin images (a composed background), made by make on first
        use and kept like the decoded images under its key. Any thread; make draws
        only images. */
    static juce::Image getOrMake (const char* key, const std::function<juce::Image()>& make);

    /** Starts decoding every skin image that is not held in pieces on a background
        thread of low priority, then runs prepare there (to make images with getOrMake);
        once per process, so that the first editor finds them ready instead of making
        them while it opens. Any thread. */
    static void decodeInBackground (std::function<void()> prepare = {});

    /** Whether the image of that name is decoded and kept now. Any thread. */
    static bool isDecoded (const char* name);
};
