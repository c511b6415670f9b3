#pragma once

#include <cstddef>
#include <juce_graphics/juce_graphics.h>

/** The skin's own lossless image format: premultiplied ARGB pixels packed as runs,
    references to recently seen pixels, small differences from the pixel before and
    copies of earlier pixels (the row above, the frame before in a strip), which decodes
    many times faster than PNG at a size close to it. The skin generator encodes each
    whole image with it (the pixels that JUCE's PNG loader gives for the image's PNG),
    and SkinImage decodes it.

    An encoded image starts with a magic word, then its width and height; the decoder
    trusts none of it and never reads or writes outside its buffers. */
class SkinCodec
{
public:
    /** Whether the bytes start like an image of this format (the magic word and a
        complete header; the rest is checked by decode). Any thread. */
    static bool isEncoded (const void* data, size_t size) noexcept;

    /** The image held by the bytes, an ARGB image; an invalid image when they are not
        exactly one whole image of this format (cut short, longer, a bad header, an
        unknown operation, or one that runs past the image's last pixel or copies from
        before its first). Any thread. */
    static juce::Image decode (const void* data, size_t size);

    /** The bytes of an image in this format, of its pixels as ARGB; empty for an
        invalid image or one larger than the format holds. Any thread. */
    static juce::MemoryBlock encode (const juce::Image& image);

    /** The largest width and height the format holds. */
    static constexpr int maxSide = 32768;
};
