#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <juce_graphics/juce_graphics.h>

/** An image of the skin built into the module, by its name: a whole image as zstd-packed
    pixels (SkinPixels), a piece of an image held in pieces as PNG. Each is decoded
    once per process and kept decoded while the framework runs (while any plug-in
    instance lives), so every holder of the same image shares one decoded copy and a
    window opened again never decodes it again. No image is decoded twice: a thread that
    asks for one that another thread is making waits for it. */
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
        use and kept like the decoded images under its key; an invalid image that make
        returns (a making given up half-way) is not kept, and the next call makes it
        again. Any thread; make draws only images. */
    static juce::Image getOrMake (const char* key, const std::function<juce::Image()>& make);

    /** Whether the thread that runs a preparation is asked to stop: a preparation asks
        it between its steps (each image it decodes or draws) and gives up when it is. */
    using ShouldStop = std::function<bool()>;

    /** Decodes the skin on a background thread of low priority so that an editor finds
        it ready instead of making it while it opens: first runs prepare there (to make
        images with getOrMake, such as a composed background that the first page
        shows), then decodes the images named in firstPage (those the first opening of
        an editor asks for, in its order), then every other skin image that is not held
        in pieces. What is decoded, or being made by another thread, is skipped. While a
        thread waits for an image that another one is making, it decodes the next one of
        firstPage meanwhile (not once it is asked to stop).

        The thread runs while any holder of the returned handle lives: a caller while
        it runs shares it; when the last holder lets go, the thread is stopped after the
        image it is decoding, or the step of prepare it is in (prepare is handed the
        query of that request), and joined, and a later call starts it again for what
        is not made yet. The plug-in's instances hold it, so that it never outlives the
        last of them (the framework's shutdown follows). Any thread. */
    static std::shared_ptr<void> decodeInBackground (std::vector<std::string> firstPage,
                                                     std::function<void (const ShouldStop&)> prepare = {});

    /** Whether a background decoding thread runs now. Any thread. */
    static bool isDecodingInBackground();

    /** Whether the image of that name is decoded and kept now. Any thread. */
    static bool isDecoded (const char* name);
};
