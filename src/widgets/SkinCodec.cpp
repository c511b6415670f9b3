#include "widgets/SkinCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// The stream after the 12-byte header, one operation per pixel or run of pixels, each
// from its first byte:
//   00iiiiii            the pixel in slot i of the recently seen pixels
//   01rrggbb            the pixel before with red, green and blue changed by -2..1 each
//   10gggggg rrrrbbbb   the pixel before with green changed by -32..31, red and blue by
//                       that and -8..7 more
//   11nnnnnn            the pixel before, n + 1 times (n up to 55)
//   11111000 L D        L + 3 pixels copied from D + 1 pixels back (L and D as 7-bit
//                       groups, low first, the top bit set on every group but the last;
//                       L of at most two groups, D of at most four)
//   11111110 r g b      red, green and blue, alpha as before
//   11111111 a r g b    every channel
// Pixels are premultiplied ARGB words as the framework holds them; the pixel before the
// first is transparent black, as is every slot at the start. Copied pixels are not put
// into the slots.
constexpr uint8_t magic[4] = { 'v', 'x', 's', 'k' };
constexpr size_t headerSize = 12;

constexpr uint8_t opIndex = 0x00, opDiff = 0x40, opLuma = 0x80, opRun = 0xc0, opCopy = 0xf8, opRgb = 0xfe, opArgb = 0xff;
constexpr size_t longestRun = 56, shortestCopy = 3, longestCopy = shortestCopy + 0x3fff;
constexpr size_t mostPixels = (size_t) 1 << 24;

inline uint32_t slotOf (uint32_t pixel) noexcept { return (pixel * 0x9e3779b1u) >> 26; }

inline uint32_t argb (uint32_t a, uint32_t r, uint32_t g, uint32_t b) noexcept
{
    return (a << 24) | ((r & 0xff) << 16) | ((g & 0xff) << 8) | (b & 0xff);
}

uint32_t readBigEndian (const uint8_t* p) noexcept
{
    return ((uint32_t) p[0] << 24) | ((uint32_t) p[1] << 16) | ((uint32_t) p[2] << 8) | (uint32_t) p[3];
}

/** Reads a number of at most groups 7-bit groups; false when the bytes end first or it
    has more groups. */
bool readNumber (const uint8_t* in, size_t size, size_t& at, int groups, size_t& number) noexcept
{
    number = 0;
    for (int shift = 0; groups > 0; --groups, shift += 7)
    {
        if (at >= size)
            return false;
        const uint8_t byte = in[at++];
        number |= (size_t) (byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

/** Decodes the stream into pixels (count of them); false when the stream is not
    exactly those pixels. */
bool decodePixels (const uint8_t* in, size_t size, uint32_t* pixels, size_t count) noexcept
{
    std::array<uint32_t, 64> seen {};
    uint32_t pixel = 0;
    size_t at = 0, done = 0;

    while (done < count)
    {
        if (at >= size)
            return false;

        const uint8_t op = in[at++];
        if (op < opDiff)
        {
            pixel = seen[op];
        }
        else if (op < opLuma)
        {
            const uint32_t a = pixel >> 24;
            const uint32_t r = (pixel >> 16) + ((op >> 4) & 3) - 2;
            const uint32_t g = (pixel >> 8) + ((op >> 2) & 3) - 2;
            const uint32_t b = pixel + (op & 3) - 2;
            pixel = argb (a, r, g, b);
        }
        else if (op < opRun)
        {
            if (at >= size)
                return false;
            const uint8_t more = in[at++];
            const uint32_t dg = (uint32_t) (op & 0x3f) - 32;
            const uint32_t a = pixel >> 24;
            const uint32_t r = (pixel >> 16) + dg + (more >> 4) - 8;
            const uint32_t g = (pixel >> 8) + dg;
            const uint32_t b = pixel + dg + (more & 0x0f) - 8;
            pixel = argb (a, r, g, b);
        }
        else if (op < opCopy)
        {
            const size_t run = (size_t) (op & 0x3f) + 1;
            if (run > count - done)
                return false;
            std::fill (pixels + done, pixels + done + run, pixel);
            done += run;
            continue;
        }
        else if (op == opCopy)
        {
            size_t length = 0, distance = 0;
            if (! readNumber (in, size, at, 2, length) || ! readNumber (in, size, at, 4, distance))
                return false;
            length += shortestCopy;
            distance += 1;
            if (distance > done || length > count - done)
                return false;

            const uint32_t* from = pixels + done - distance;
            uint32_t* to = pixels + done;
            if (distance >= length)
                std::memcpy (to, from, length * sizeof (uint32_t));
            else
                for (size_t i = 0; i < length; ++i)
                    to[i] = from[i];
            done += length;
            pixel = pixels[done - 1];
            continue;
        }
        else if (op == opRgb)
        {
            if (size - at < 3)
                return false;
            pixel = argb (pixel >> 24, in[at], in[at + 1], in[at + 2]);
            at += 3;
        }
        else if (op == opArgb)
        {
            if (size - at < 4)
                return false;
            pixel = argb (in[at], in[at + 1], in[at + 2], in[at + 3]);
            at += 4;
        }
        else
        {
            return false;
        }

        seen[slotOf (pixel)] = pixel;
        pixels[done++] = pixel;
    }

    return at == size;
}

/** Finds earlier repeats of the pixels for the encoder: the longest earlier sequence
    that starts like the one at a position, among the latest few that share its first
    three pixels. */
class RepeatFinder
{
public:
    RepeatFinder (const uint32_t* p, size_t n)
        : pixels (p), count (n), hashBits (bitsFor (n)), latest ((size_t) 1 << hashBits, none), before (n, none)
    {
    }

    /** Length and distance of the longest repeat found at position at (length 0 when
        none); every position before it must have been added. */
    std::pair<size_t, size_t> find (size_t at) const
    {
        size_t bestLength = 0, bestDistance = 0;
        if (at + shortestCopy > count)
            return { 0, 0 };

        const size_t most = std::min (longestCopy, count - at);
        int tries = 64;
        for (auto from = latest[hashAt (at)]; from != none && tries-- > 0; from = before[from])
        {
            size_t length = 0;
            while (length < most && pixels[from + length] == pixels[at + length])
                ++length;
            if (length > bestLength)
            {
                bestLength = length;
                bestDistance = at - from;
                if (length == most)
                    break;
            }
        }
        return { bestLength, bestDistance };
    }

    void add (size_t at)
    {
        if (at + shortestCopy > count)
            return;
        auto& head = latest[hashAt (at)];
        before[at] = head;
        head = (uint32_t) at;
    }

private:
    static constexpr uint32_t none = 0xffffffffu;

    /** A table about as large as the image, of 2^8 to 2^18 entries. */
    static int bitsFor (size_t pixelCount)
    {
        int bits = 8;
        while (bits < 18 && ((size_t) 1 << bits) < pixelCount)
            ++bits;
        return bits;
    }

    uint32_t hashAt (size_t at) const
    {
        const uint64_t h = (pixels[at] * 0x9e3779b97f4a7c15ull) ^ (pixels[at + 1] * 0xc2b2ae3d27d4eb4full) ^ (pixels[at + 2] * 0x165667b19e3779f9ull);
        return (uint32_t) ((h * 0x9e3779b97f4a7c15ull) >> (64 - hashBits));
    }

    const uint32_t* pixels;
    size_t count;
    int hashBits;
    std::vector<uint32_t> latest, before;
};

void writeNumber (juce::MemoryOutputStream& out, size_t number)
{
    while (number >= 0x80)
    {
        out.writeByte ((char) (0x80 | (number & 0x7f)));
        number >>= 7;
    }
    out.writeByte ((char) number);
}

void encodePixels (const uint32_t* pixels, size_t count, juce::MemoryOutputStream& out)
{
    std::array<uint32_t, 64> seen {};
    uint32_t before = 0;
    RepeatFinder repeats (pixels, count);

    for (size_t i = 0; i < count;)
    {
        size_t run = 0;
        while (i + run < count && pixels[i + run] == before && run < longestRun)
            ++run;

        // A repeat of earlier pixels where it is longer than a run of the pixel before.
        const auto [length, distance] = repeats.find (i);
        if (length >= shortestCopy && length > run)
        {
            out.writeByte ((char) opCopy);
            writeNumber (out, length - shortestCopy);
            writeNumber (out, distance - 1);
            for (size_t end = i + length; i < end; ++i)
                repeats.add (i);
            before = pixels[i - 1];
            continue;
        }

        if (run > 0)
        {
            out.writeByte ((char) (opRun | (run - 1)));
            for (size_t end = i + run; i < end; ++i)
                repeats.add (i);
            continue;
        }

        const uint32_t pixel = pixels[i];
        const uint32_t slot = slotOf (pixel);
        if (seen[slot] == pixel)
        {
            out.writeByte ((char) (opIndex | slot));
        }
        else if ((pixel >> 24) == (before >> 24))
        {
            // Channels wrap around, as the decoder adds modulo 256.
            auto change = [] (uint32_t now, uint32_t was, int shift) { return (int) (int8_t) (uint8_t) ((now >> shift) - (was >> shift)); };
            const int r = change (pixel, before, 16), g = change (pixel, before, 8), b = change (pixel, before, 0);
            const int rg = (int) (int8_t) (uint8_t) (r - g), bg = (int) (int8_t) (uint8_t) (b - g);

            if (r >= -2 && r <= 1 && g >= -2 && g <= 1 && b >= -2 && b <= 1)
                out.writeByte ((char) (opDiff | ((r + 2) << 4) | ((g + 2) << 2) | (b + 2)));
            else if (g >= -32 && g <= 31 && rg >= -8 && rg <= 7 && bg >= -8 && bg <= 7)
            {
                out.writeByte ((char) (opLuma | (g + 32)));
                out.writeByte ((char) (((rg + 8) << 4) | (bg + 8)));
            }
            else
            {
                out.writeByte ((char) opRgb);
                out.writeByte ((char) (pixel >> 16));
                out.writeByte ((char) (pixel >> 8));
                out.writeByte ((char) pixel);
            }
        }
        else
        {
            out.writeByte ((char) opArgb);
            out.writeByte ((char) (pixel >> 24));
            out.writeByte ((char) (pixel >> 16));
            out.writeByte ((char) (pixel >> 8));
            out.writeByte ((char) pixel);
        }

        seen[slot] = pixel;
        before = pixel;
        repeats.add (i++);
    }
}
} // namespace

bool SkinCodec::isEncoded (const void* data, size_t size) noexcept
{
    return data != nullptr && size >= headerSize && std::memcmp (data, magic, sizeof (magic)) == 0;
}

juce::Image SkinCodec::decode (const void* data, size_t size)
{
    if (! isEncoded (data, size))
        return {};

    const auto* bytes = static_cast<const uint8_t*> (data);
    const uint32_t width = readBigEndian (bytes + 4), height = readBigEndian (bytes + 8);
    const size_t streamSize = size - headerSize;
    if (width == 0 || height == 0 || width > (uint32_t) maxSide || height > (uint32_t) maxSide)
        return {};

    // No stream holds more pixels than its bytes can name, so damaged sizes never make a
    // large image.
    const size_t count = (size_t) width * height;
    if (count > mostPixels || count / longestCopy > streamSize)
        return {};

    juce::Image image (juce::Image::ARGB, (int) width, (int) height, false);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    if (pixels.pixelStride != 4)
        return {};

    if ((size_t) pixels.lineStride == (size_t) width * 4)
    {
        if (! decodePixels (bytes + headerSize, streamSize, reinterpret_cast<uint32_t*> (pixels.data), count))
            return {};
        return image;
    }

    std::vector<uint32_t> decoded (count);
    if (! decodePixels (bytes + headerSize, streamSize, decoded.data(), count))
        return {};
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy (pixels.getLinePointer ((int) y), decoded.data() + (size_t) y * width, (size_t) width * 4);
    return image;
}

juce::MemoryBlock SkinCodec::encode (const juce::Image& image)
{
    if (! image.isValid() || image.getWidth() > maxSide || image.getHeight() > maxSide
        || (size_t) image.getWidth() * (size_t) image.getHeight() > mostPixels)
        return {};

    const auto argbImage = image.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData source (argbImage, juce::Image::BitmapData::readOnly);
    const auto width = (size_t) image.getWidth(), height = (size_t) image.getHeight();

    std::vector<uint32_t> pixels (width * height);
    for (size_t y = 0; y < height; ++y)
        std::memcpy (pixels.data() + y * width, source.getLinePointer ((int) y), width * 4);

    juce::MemoryOutputStream out;
    out.write (magic, sizeof (magic));
    for (const auto side : { width, height })
    {
        const uint8_t bytes[4] = { (uint8_t) (side >> 24), (uint8_t) (side >> 16), (uint8_t) (side >> 8), (uint8_t) side };
        out.write (bytes, 4);
    }
    encodePixels (pixels.data(), pixels.size(), out);
    return out.getMemoryBlock();
}
