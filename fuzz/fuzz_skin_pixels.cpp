// Any bytes as a packed skin image: decoded as they are and as the zstd frame of a small
// image, without a read or write outside the buffers; an image decoded from them gives
// exactly the frame's content, and comes back pixel for pixel through the encoder, as
// do the bytes taken as pixels.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <zstd.h>

#include "widgets/SkinPixels.h"

namespace
{
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds() || b.getFormat() != juce::Image::ARGB)
        return false;
    const juce::Image::BitmapData x (a, juce::Image::BitmapData::readOnly), y (b, juce::Image::BitmapData::readOnly);
    for (int row = 0; row < a.getHeight(); ++row)
        if (std::memcmp (x.getLinePointer (row), y.getLinePointer (row), (size_t) a.getWidth() * 4) != 0)
            return false;
    return true;
}

/** A decoded image holds the frame's content, row after row, and packs again to the
    same pixels (only small ones: a short frame can hold a large image). */
void checkDecoded (const juce::Image& image, const uint8_t* frame, size_t frameSize)
{
    const auto width = (size_t) image.getWidth(), height = (size_t) image.getHeight();
    if (width * height > 256 * 256)
        return;

    std::vector<uint8_t> content (width * height * 4);
    fuzzCheck (ZSTD_decompress (content.data(), content.size(), frame, frameSize) == content.size());
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    for (size_t row = 0; row < height; ++row)
        fuzzCheck (std::memcmp (pixels.getLinePointer ((int) row), content.data() + row * width * 4, width * 4) == 0);

    const auto packed = SkinPixels::encode (image, 1);
    fuzzCheck (samePixels (image, SkinPixels::decode (packed.getData(), packed.getSize())));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (const auto image = SkinPixels::decode (data, size); image.isValid())
        checkDecoded (image, data + SkinPixels::headerSize, size - SkinPixels::headerSize);

    if (size < 2)
        return 0;

    // The rest as the frame of an image of up to 64 x 64 that the first two bytes size.
    const uint32_t width = 1u + data[0] % 64u, height = 1u + data[1] % 64u;
    std::vector<uint8_t> bytes { 'v', 'x', 'z', 's', 0, 0, 0, (uint8_t) width, 0, 0, 0, (uint8_t) height };
    bytes.insert (bytes.end(), data + 2, data + size);
    if (const auto image = SkinPixels::decode (bytes.data(), bytes.size()); image.isValid())
        checkDecoded (image, data + 2, size - 2);

    // The bytes as pixel words, in rows as wide as the first byte says.
    const auto words = (size - 2) / 4;
    if (words > 0)
    {
        const auto rowWidth = (int) (1u + data[0] % words);
        const auto rows = (int) (words / (size_t) rowWidth);
        juce::Image pixels (juce::Image::ARGB, rowWidth, rows, false);
        const juce::Image::BitmapData out (pixels, juce::Image::BitmapData::writeOnly);
        for (int row = 0; row < rows; ++row)
            std::memcpy (out.getLinePointer (row), data + 2 + (size_t) row * (size_t) rowWidth * 4, (size_t) rowWidth * 4);
        const auto packed = SkinPixels::encode (pixels, 1);
        fuzzCheck (samePixels (pixels, SkinPixels::decode (packed.getData(), packed.getSize())));
    }
    return 0;
}
