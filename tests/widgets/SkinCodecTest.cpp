/*
 * Tests SkinCodec's image format through round trips, size bounds and damaged input. Helpers build
 * ARGB images from a pixel function, compare them byte for byte, and write the 12-byte header by
 * hand so the damage tests can pair it with the ops of a good encoding or with handmade ops. A
 * valid decode must give back the same 32-bit pixel words, and any bad length, header or op must
 * give an invalid image.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "widgets/SkinCodec.h"

namespace
{
/** An ARGB image whose pixel words are given by a function of x and y. */
juce::Image imageOf (int width, int height, const std::function<uint32_t (int, int)>& pixelAt)
{
    // Pixel words are copied raw with memcpy, past the framework's colour conversion, so the codec
    // sees exactly the bits each case gives.
    juce::Image image (juce::Image::ARGB, width, height, false);
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto word = pixelAt (x, y);
            std::memcpy (data.getPixelPointer (x, y), &word, 4);
        }
    return image;
}

/** Premultiplied ARGB as the framework holds it. */
uint32_t premultiplied (uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    // The gradient cases go through this so their words are premultiplied pixels the framework
    // itself could hold, unlike the raw noise.
    juce::PixelARGB p (a, r, g, b);
    p.premultiply();
    return p.getNativeARGB();
}

/** Where two images differ first, or an empty text when every pixel is the same. */
std::string firstDifference (const juce::Image& expected, const juce::Image& actual)
{
    // Format and size are checked before any pixel, so the byte comparison never reads past a
    // smaller image.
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
    return {};
}

std::vector<uint8_t> bytesOf (const juce::MemoryBlock& block)
{
    const auto* p = static_cast<const uint8_t*> (block.getData());
    return { p, p + block.getSize() };
}

juce::Image decodeBytes (const std::vector<uint8_t>& bytes)
{
    return SkinCodec::decode (bytes.data(), bytes.size());
}

std::vector<uint8_t> header (uint32_t width, uint32_t height)
{
    // Four magic bytes, then width and height as big-endian 32-bit words: 40 x 30 gives 00 00 00
    // 28 00 00 00 1e.
    std::vector<uint8_t> bytes { 'v', 'x', 's', 'k' };
    for (auto side : { width, height })
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back ((uint8_t) (side >> shift));
    return bytes;
}

struct RoundTrip
{
    const char* name;
    int width, height;
    std::function<uint32_t (int, int)> pixelAt;
};

uint32_t noise (int x, int y)
{
    // Any word, premultiplied or not: the codec keeps the bits.
    std::minstd_rand random ((uint32_t) (x * 7919 + y * 104729 + 1));
    // One draw of this engine stays below 2^31, so a second, shifted by 16, fills the top bits.
    return (uint32_t) random() ^ ((uint32_t) random() << 16);
}
} // namespace

TEST (SkinCodec, ImagesComeBackPixelForPixel)
{
    const RoundTrip cases[] = {
        { "transparent", 37, 23, [] (int, int) { return 0u; } },
        { "one opaque pixel", 1, 1, [] (int, int) { return 0xff102030u; } },
        { "one transparent pixel", 1, 1, [] (int, int) { return 0u; } },
        { "horizontal gradient, fading out", 300, 4,
          [] (int x, int) { return premultiplied ((uint8_t) (255 - x * 255 / 299), (uint8_t) x, (uint8_t) (x / 2), (uint8_t) (255 - x / 3)); } },
        { "vertical gradient", 3, 256, [] (int, int y) { return premultiplied (0xff, (uint8_t) y, (uint8_t) (y * 3), (uint8_t) (255 - y)); } },
        // Steps at and past the edges of the small and the middle differences, both ways,
        // and channels that wrap from 255 to 0.
        { "steps of every size", 512, 3,
          [] (int x, int y) {
              // Each pixel adds up the first x steps, cycling from an offset of y, and keeps the
              // low byte: at x = 3, y = 0 the sum 1 - 2 + 2 = 1 gives 0xff010301.
              const int steps[] = { 1, -2, 2, -3, 31, -32, 32, -33, 7, -8, 8, -9, 127, -128 };
              int value = 0;
              for (int i = 0; i < x; ++i)
                  value += steps[(i + y) % 14];
              const auto v = (uint32_t) (value & 0xff);
              return 0xff000000u | (v << 16) | (((v * 3) & 0xff) << 8) | ((v + (uint32_t) y * 9) & 0xff);
          } },
        { "noise", 61, 47, noise },
        { "noisy alpha, premultiplied", 64, 64,
          [] (int x, int y) { const auto n = noise (x, y); return premultiplied ((uint8_t) n, (uint8_t) (n >> 8), (uint8_t) (n >> 16), (uint8_t) (n >> 24)); } },
        { "wide", 32768, 2, [] (int x, int y) { return premultiplied ((uint8_t) (x >> 7), (uint8_t) x, (uint8_t) (y * 50), (uint8_t) (x / 3)); } },
        { "tall", 1, 5000, [] (int, int y) { return premultiplied (0xff, (uint8_t) (y / 20), 0, (uint8_t) y); } },
        // Repeats: of the row above, of a tile at a short distance, long runs of one pixel.
        { "repeated tile", 200, 60, [] (int x, int y) { return noise (x % 13, y % 5); } },
        { "long runs", 1000, 3, [] (int x, int y) { return x < 700 ? 0xff000000u + (uint32_t) y : noise (x / 100, y); } },
        { "flat repeats of a few colours", 97, 31,
          [] (int x, int y) { const uint32_t colours[] = { 0u, 0xffffffffu, 0x80402010u }; return colours[(x / 3 + y) % 3]; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = imageOf (c.width, c.height, c.pixelAt);
        const auto encoded = SkinCodec::encode (image);
        ASSERT_FALSE (encoded.isEmpty());
        EXPECT_TRUE (SkinCodec::isEncoded (encoded.getData(), encoded.getSize()));
        EXPECT_EQ (firstDifference (image, SkinCodec::decode (encoded.getData(), encoded.getSize())), "");
    }
}

TEST (SkinCodec, RepeatsAndRunsTakeLittleRoom)
{
    // A transparent image and a repeated tile: far less than a byte a pixel.
    const auto transparent = SkinCodec::encode (imageOf (1000, 1000, [] (int, int) { return 0u; }));
    // Under 20,000 bytes for a million transparent pixels, one byte per fifty pixels.
    EXPECT_LT (transparent.getSize(), 1000u * 1000u / 50u);

    const auto tiled = SkinCodec::encode (imageOf (500, 400, [] (int x, int y) { return noise (x % 25, y % 10); }));
    // Allows five bytes for each pixel of the 25 x 10 noise tile, 1,250, plus one byte per fifty
    // pixels for the repeats, 4,000: under 5,250 in all.
    EXPECT_LT (tiled.getSize(), 25u * 10u * 5u + 500u * 400u / 50u);
}

TEST (SkinCodec, AnRgbImageComesBackAsItsArgbPixels)
{
    juce::Image rgb (juce::Image::RGB, 5, 4, true);
    rgb.setPixelAt (2, 1, juce::Colour (0xff336699));
    const auto encoded = SkinCodec::encode (rgb);
    // An RGB image comes back as ARGB, so the expectation is the same image converted to ARGB.
    EXPECT_EQ (firstDifference (rgb.convertedToFormat (juce::Image::ARGB), SkinCodec::decode (encoded.getData(), encoded.getSize())), "");
}

TEST (SkinCodec, DamagedDataGivesAnInvalidImage)
{
    // The left half is noise and the right half a pattern repeating every seven pixels, so the
    // stream holds both unrepeated pixels and repeats.
    const auto image = imageOf (40, 30, [] (int x, int y) { return x < 20 ? noise (x, y) : noise (x % 7, y); });
    const auto good = bytesOf (SkinCodec::encode (image));
    ASSERT_TRUE (decodeBytes (good).isValid());

    // Cut short anywhere, header included, or with a byte too many.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE (decodeBytes ({ good.begin(), good.begin() + (std::ptrdiff_t) length }).isValid()) << length;
    // One trailing byte after a complete stream is enough to reject it.
    auto longer = good;
    longer.push_back (0);
    EXPECT_FALSE (decodeBytes (longer).isValid());

    // Bad headers: the magic word, empty sides, sides too large, sizes that overflow a
    // 32-bit pixel count, and a count no stream of that length can hold.
    auto badMagic = good;
    // A changed first byte breaks the magic word, which isEncoded alone must already notice.
    badMagic[0] = 'V';
    EXPECT_FALSE (SkinCodec::isEncoded (badMagic.data(), badMagic.size()));
    EXPECT_FALSE (decodeBytes (badMagic).isValid());

    auto withHeader = [&] (uint32_t width, uint32_t height)
    {
        auto bytes = header (width, height);
        // Byte 12 is where the ops begin, after four magic bytes and two four-byte sides, so only
        // the size changes.
        bytes.insert (bytes.end(), good.begin() + 12, good.end());
        return bytes;
    };
    // 65536 x 65536 is 2^32 pixels, which wraps to 0 in 32 bits; 40 x 31 and 40 x 29 keep the ops
    // of the 40 x 30 image, so those ops cover 1,200 pixels against counts of 1,240 and 1,160.
    for (const auto& [width, height] : std::vector<std::pair<uint32_t, uint32_t>> {
             { 0, 30 }, { 40, 0 }, { 32769, 1 }, { 1, 32769 }, { 0xffffffffu, 0xffffffffu }, { 65536, 65536 },
             { 32768, 32768 }, { 40, 31 }, { 40, 29 } })
        EXPECT_FALSE (decodeBytes (withHeader (width, height)).isValid()) << width << " x " << height;

    // Streams that run past the image or name pixels that are not there.
    auto stream = [] (uint32_t width, uint32_t height, std::vector<uint8_t> ops)
    {
        auto bytes = header (width, height);
        bytes.insert (bytes.end(), ops.begin(), ops.end());
        return decodeBytes (bytes);
    };
    // This pair fixes the run limit on a 4 x 1 image: the same op is accepted for four pixels and
    // refused for five.
    EXPECT_TRUE (stream (4, 1, { 0xc3 }).isValid()) << "a run of four";
    EXPECT_FALSE (stream (4, 1, { 0xc4 }).isValid()) << "a run of five";
    EXPECT_FALSE (stream (4, 1, { 0xc1, 0xc1, 0xc0 }).isValid()) << "one op too many";
    // Each rejected copy below changes one byte of this accepted one, so it fails for that byte's
    // reason alone.
    EXPECT_TRUE (stream (4, 1, { 0x55, 0xf8, 0x00, 0x00 }).isValid()) << "a copy of three";
    EXPECT_FALSE (stream (4, 1, { 0x55, 0xf8, 0x01, 0x00 }).isValid()) << "a copy past the end";
    EXPECT_FALSE (stream (4, 1, { 0x55, 0xf8, 0x00, 0x01 }).isValid()) << "a copy from before the first pixel";
    EXPECT_FALSE (stream (4, 1, { 0xf8, 0x00, 0x00, 0x55 }).isValid()) << "a copy of nothing decoded";
    EXPECT_FALSE (stream (4, 1, { 0x55, 0xf8, 0x80, 0x80, 0x00, 0x00 }).isValid()) << "a length of three groups";
    EXPECT_FALSE (stream (8, 1, { 0x55, 0xf8, 0x04, 0x80, 0x80, 0x80, 0x80, 0x00 }).isValid()) << "a distance of five groups";
    EXPECT_FALSE (stream (4, 1, { 0x55, 0xf8, 0x00 }).isValid()) << "a copy cut short";
    // Op bytes 0xf9 to 0xfd on a one-pixel image must each be refused.
    for (uint8_t unknown = 0xf9; unknown < 0xfe; ++unknown)
        EXPECT_FALSE (stream (1, 1, { unknown }).isValid()) << (int) unknown;
    EXPECT_FALSE (stream (1, 1, { 0xff, 1, 2, 3 }).isValid()) << "every channel, cut short";
    EXPECT_FALSE (stream (1, 1, { 0xfe, 1, 2 }).isValid()) << "three channels, cut short";
    EXPECT_FALSE (stream (1, 1, { 0x80 }).isValid()) << "a middle difference, cut short";
}
