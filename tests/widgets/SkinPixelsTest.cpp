/*
 * Checks that SkinPixels packs an image into bytes and unpacks it to the identical pixel words. It
 * also checks that decode gives an invalid image for cut, altered or malformed input, and never
 * other pixels. Helpers build images from a function of x and y and compare them pixel by pixel.
 * Other helpers assemble encoded data by hand: header gives a four-byte magic and the two sides,
 * and operator+ joins it to zstd frames made by frameOf or taken from a real encoding after its
 * first headerSize bytes. The damage test treats everything after headerSize as one zstd frame
 * that can be moved behind other headers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <zstd.h>

#include "widgets/SkinPixels.h"

namespace
{
/** An ARGB image whose pixel words are given by a function of x and y. */
juce::Image imageOf (int width, int height, const std::function<uint32_t (int, int)>& pixelAt)
{
    // Left uncleared because every pixel is written below.
    juce::Image image (juce::Image::ARGB, width, height, false);
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto word = pixelAt (x, y);
            // Copies the 32-bit word straight into the pixel with no colour conversion, so any bit
            // pattern reaches the encoder unchanged, even a colour channel above its alpha; this
            // relies on ARGB pixels being four bytes wide.
            std::memcpy (data.getPixelPointer (x, y), &word, 4);
        }
    return image;
}

/** Premultiplied ARGB as the framework holds it. */
uint32_t premultiplied (uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    // Scales the colour channels by alpha with the framework's own premultiply, then returns the
    // word in native byte order, the form imageOf writes.
    juce::PixelARGB p (a, r, g, b);
    p.premultiply();
    return p.getNativeARGB();
}

// Reseeds from the coordinates on every call, so the same x and y always give the same word and a
// failing case repeats exactly.
uint32_t noise (int x, int y)
{
    // Any word, premultiplied or not: the packing keeps the bits.
    std::minstd_rand random ((uint32_t) (x * 7919 + y * 104729 + 1));
    // Two draws are combined, the second shifted up 16 bits, so the high bits of the word vary
    // too.
    return (uint32_t) random() ^ ((uint32_t) random() << 16);
}

/** Where two images differ first, or an empty text when every pixel is the same. */
std::string firstDifference (const juce::Image& expected, const juce::Image& actual)
{
    // Validity, format and size are checked first so the pixel loop below never reads past either
    // image; each failure has its own text for the test message.
    if (! actual.isValid())
        return "invalid image";
    if (actual.getFormat() != juce::Image::ARGB)
        return "not ARGB";
    if (actual.getBounds() != expected.getBounds())
        return "size " + actual.getBounds().toString().toStdString();

    const juce::Image::BitmapData a (expected, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (actual, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < expected.getHeight(); ++y)
        for (int x = 0; x < expected.getWidth(); ++x)
            if (std::memcmp (a.getPixelPointer (x, y), b.getPixelPointer (x, y), 4) != 0)
                return "pixel " + std::to_string (x) + ", " + std::to_string (y);
    // The tests expect this empty string; any other result names the first differing pixel in the
    // failure message.
    return {};
}

using Bytes = std::vector<uint8_t>;

Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* p = static_cast<const uint8_t*> (block.getData());
    return { p, p + block.getSize() };
}

juce::Image decodeBytes (const Bytes& bytes)
{
    return SkinPixels::decode (bytes.data(), bytes.size());
}

Bytes header (uint32_t width, uint32_t height)
{
    // The magic is followed by width and height as 32-bit big-endian numbers: header (40, 30)
    // appends 0, 0, 0, 40 and then 0, 0, 0, 30.
    Bytes bytes { 'v', 'x', 'z', 's' };
    for (auto side : { width, height })
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back ((uint8_t) (side >> shift));
    return bytes;
}

// Takes the left side by value, so a + b returns a new vector and leaves both operands unchanged.
Bytes operator+ (Bytes a, const Bytes& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

/** The pixel bytes of an ARGB image, row after row. */
Bytes pixelBytesOf (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    Bytes bytes;
    // Copies exactly width * 4 bytes of each line and skips any padding the line stride adds, so
    // the content is width * height * 4 bytes.
    for (int y = 0; y < image.getHeight(); ++y)
        bytes.insert (bytes.end(), data.getLinePointer (y), data.getLinePointer (y) + image.getWidth() * 4);
    return bytes;
}

/** A frame of the content as zstd writes one that is not told the size beforehand (its
    header declares no content size) or is not asked for a checksum (none ends it). */
Bytes frameOf (const Bytes& content, bool declaresSize, bool withChecksum)
{
    ZSTD_CCtx* context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter (context, ZSTD_c_contentSizeFlag, declaresSize ? 1 : 0);
    ZSTD_CCtx_setParameter (context, ZSTD_c_checksumFlag, withChecksum ? 1 : 0);
    // ZSTD_compressBound is the worst-case compressed size, so one ZSTD_compress2 call always
    // fits.
    Bytes frame (ZSTD_compressBound (content.size()));
    const auto size = ZSTD_compress2 (context, frame.data(), frame.size(), content.data(), content.size());
    ZSTD_freeCCtx (context);
    EXPECT_FALSE (ZSTD_isError (size));
    // On failure the frame becomes empty instead of holding the bound's worth of zeros.
    frame.resize (ZSTD_isError (size) ? 0 : size);
    // Confirms that the frame header says what the case needs: the exact content size, or
    // ZSTD_CONTENTSIZE_UNKNOWN when the size flag is off.
    EXPECT_EQ (ZSTD_getFrameContentSize (frame.data(), frame.size()),
               declaresSize ? (unsigned long long) content.size() : ZSTD_CONTENTSIZE_UNKNOWN);
    return frame;
}

// One round-trip case: a name shown by SCOPED_TRACE, the image size and the function giving each
// pixel word.
struct RoundTrip
{
    const char* name;
    int width, height;
    std::function<uint32_t (int, int)> pixelAt;
};
} // namespace

TEST (SkinPixels, ImagesComeBackPixelForPixel)
{
    const RoundTrip cases[] = {
        { "transparent", 37, 23, [] (int, int) { return 0u; } },
        { "one opaque pixel", 1, 1, [] (int, int) { return 0xff102030u; } },
        { "horizontal gradient, fading out", 300, 4,
          [] (int x, int) { return premultiplied ((uint8_t) (255 - x * 255 / 299), (uint8_t) x, (uint8_t) (x / 2), (uint8_t) (255 - x / 3)); } },
        { "noise", 61, 47, noise },
        { "noisy alpha, premultiplied", 64, 64,
          [] (int x, int y) { const auto n = noise (x, y); return premultiplied ((uint8_t) n, (uint8_t) (n >> 8), (uint8_t) (n >> 16), (uint8_t) (n >> 24)); } },
        { "widest", SkinPixels::maxSide, 2, [] (int x, int y) { return premultiplied ((uint8_t) (x >> 7), (uint8_t) x, (uint8_t) (y * 50), (uint8_t) (x / 3)); } },
        { "tall", 1, 5000, [] (int, int y) { return premultiplied (0xff, (uint8_t) (y / 20), 0, (uint8_t) y); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = imageOf (c.width, c.height, c.pixelAt);
        const auto encoded = SkinPixels::encode (image, 3);
        ASSERT_FALSE (encoded.isEmpty());
        // isEncoded must recognise encode's output, and decode must return the same words whether
        // or not they were premultiplied.
        EXPECT_TRUE (SkinPixels::isEncoded (encoded.getData(), encoded.getSize()));
        EXPECT_EQ (firstDifference (image, SkinPixels::decode (encoded.getData(), encoded.getSize())), "");
    }
}

TEST (SkinPixels, AnRgbImageComesBackAsItsArgbPixels)
{
    juce::Image rgb (juce::Image::RGB, 5, 4, true);
    rgb.setPixelAt (2, 1, juce::Colour (0xff336699));
    const auto encoded = SkinPixels::encode (rgb);
    EXPECT_EQ (firstDifference (rgb.convertedToFormat (juce::Image::ARGB), SkinPixels::decode (encoded.getData(), encoded.getSize())), "");
}

TEST (SkinPixels, ImagesBeyondTheBoundsAreNotPacked)
{
    // A null image, a side of maxSide + 1, and a 4097 x 4096 image with more pixels than allowed
    // each give an empty block.
    EXPECT_TRUE (SkinPixels::encode ({}).isEmpty());
    EXPECT_TRUE (SkinPixels::encode (juce::Image (juce::Image::ARGB, SkinPixels::maxSide + 1, 1, true), 1).isEmpty());
    EXPECT_TRUE (SkinPixels::encode (juce::Image (juce::Image::ARGB, 4097, 4096, true), 1).isEmpty()) << "more pixels than allowed";
}

TEST (SkinPixels, DamagedOrCutDataGivesAnInvalidImage)
{
    // The right half repeats a seven-column pattern of noise, while the left half stays noisy
    // throughout.
    const auto image = imageOf (40, 30, [] (int x, int y) { return x < 20 ? noise (x, y) : noise (x % 7, y); });
    const auto good = bytesOf (SkinPixels::encode (image));
    ASSERT_EQ (firstDifference (image, decodeBytes (good)), "");
    // The bytes after the header, used below as a zstd frame to attach to other headers.
    const Bytes frame (good.begin() + (std::ptrdiff_t) SkinPixels::headerSize, good.end());

    // Cut short anywhere, header included.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE (decodeBytes ({ good.begin(), good.begin() + (std::ptrdiff_t) length }).isValid()) << "cut at " << length;
    // A null pointer with a nonzero size must also give an invalid image.
    EXPECT_FALSE (SkinPixels::decode (nullptr, good.size()).isValid());

    // Named a skippable frame; the cases below require it to be refused both after the real frame
    // and in its place.
    const Bytes skippableFrame { 0x50, 0x2a, 0x4d, 0x18, 2, 0, 0, 0, 0xab, 0xcd };
    // A frame of 40 x 29 pixels, one row short of what a 40 x 30 header asks for.
    const auto otherPixels = bytesOf (SkinPixels::encode (imageOf (40, 29, noise)));
    const Bytes frameOfOtherSize (otherPixels.begin() + (std::ptrdiff_t) SkinPixels::headerSize, otherPixels.end());

    const struct
    {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "a byte after the frame", good + Bytes { 0 } },
        { "a second frame", good + frame },
        { "a skippable frame after it", good + skippableFrame },
        { "a skippable frame instead", header (40, 30) + skippableFrame },
        { "the header alone", header (40, 30) },
        { "no zstd frame", header (1, 1) + Bytes { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 } },
        { "a frame of unknown content size", header (40, 30) + frameOf (pixelBytesOf (image), false, true) },
        // zstd checks a checksum only when the frame holds one: without it, a changed
        // byte decodes to other pixels.
        { "a frame without its checksum", header (40, 30) + frameOf (pixelBytesOf (image), true, false) },
        { "a frame of other content size", header (40, 30) + frameOfOtherSize },
        { "a bad magic word", Bytes { 'V', 'x', 'z', 's' } + Bytes (good.begin() + 4, good.end()) },
        // Sides: empty, too large, overflowing a 32-bit pixel count, more pixels than
        // allowed, and fewer or more pixels than the frame holds.
        { "no width", header (0, 30) + frame },
        { "no height", header (40, 0) + frame },
        { "too wide", header ((uint32_t) SkinPixels::maxSide + 1, 1) + frame },
        { "too tall", header (1, (uint32_t) SkinPixels::maxSide + 1) + frame },
        { "the largest sides", header (0xffffffffu, 0xffffffffu) + frame },
        { "a 32-bit pixel count of 0", header (65536, 65536) + frame },
        { "too many pixels", header (4097, 4096) + frame },
        { "a row too many", header (40, 31) + frame },
        { "a row too few", header (40, 29) + frame },
    };
    // Every case must give an invalid image. For the overflow case, 65536 * 65536 is 2^32, which a
    // 32-bit count holds as 0; 4097 * 4096 is 16,781,312 pixels.
    for (const auto& c : cases)
        EXPECT_FALSE (decodeBytes (c.bytes).isValid()) << c.name;

    auto badMagic = good;
    // Only the first magic byte differs, so isEncoded has to compare the magic whatever the rest
    // holds.
    badMagic[0] = 'V';
    EXPECT_FALSE (SkinPixels::isEncoded (badMagic.data(), badMagic.size()));

    // Any byte of the frame changed: the frame's checksum and its lengths refuse it, or
    // it still gives exactly the image (never other pixels).
    int refused = 0;
    for (size_t at = SkinPixels::headerSize; at < good.size(); ++at)
    {
        auto damaged = good;
        // Changes one frame byte at a time with a fixed XOR mask; the header is left intact.
        damaged[at] ^= 0x5a;
        const auto decoded = decodeBytes (damaged);
        if (! decoded.isValid())
            ++refused;
        else
            EXPECT_EQ (firstDifference (image, decoded), "") << "byte " << at;
    }
    // More than nine in ten damaged frames must be refused outright: for a 200-byte frame that
    // means over 180 refusals. The rest may only decode to the exact image.
    EXPECT_GT (refused, (int) (good.size() - SkinPixels::headerSize) * 9 / 10);
}
