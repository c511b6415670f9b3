#pragma once

#include <cstddef>
#include <juce_graphics/juce_graphics.h>

/** A whole skin image as the module holds it: its premultiplied ARGB pixels (the words
    the framework holds, row after row, no padding) compressed by zstd. The skin
    generator packs each whole image this way (the pixels that JUCE's PNG loader gives
    for the image's PNG), and SkinImage unpacks it straight into the image's memory.

    The bytes: a 12-byte header of our own, the magic word "vxzs" then the width and the
    height as 32-bit big-endian numbers, followed by exactly one zstd frame that declares
    its content size, which must be width * height * 4, and holds a checksum of it. The
    decoder trusts none of it: a bad magic word or header, sides out of bounds, a frame
    of unknown or other content size, a frame without a checksum, a damaged or cut frame,
    a second frame or any byte after the first give an invalid image, and nothing is read
    or written outside its buffers. */
class SkinPixels
{
public:
    /** Whether the bytes start like a packed image (the magic word and a complete
        header; the rest is checked by decode). Any thread. */
    static bool isEncoded (const void* data, size_t size) noexcept;

    /** The image held by the bytes, an ARGB image; an invalid image when they are not
        exactly one whole packed image. Any thread. */
    static juce::Image decode (const void* data, size_t size);

    /** The bytes of an image packed at a zstd level (the skin generator takes the
        strongest, 19), of its pixels as ARGB; empty for an invalid image or one larger
        than the bounds below. Any thread. */
    static juce::MemoryBlock encode (const juce::Image& image, int level = 19);

    /** The largest width and height, and the most pixels, that an image may have. */
    static constexpr int maxSide = 32768;
    static constexpr size_t mostPixels = (size_t) 1 << 24;

    /** The size of the header before the zstd frame. */
    static constexpr size_t headerSize = 12;
};
