// Any bytes as a skin image: decoded as they are and as the stream of a small image,
// without a read or write outside the buffers; an image decoded from them, and the
// bytes taken as pixels, come back pixel for pixel through the encoder.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "widgets/SkinCodec.h"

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

void roundTrip (const juce::Image& image)
{
    const auto encoded = SkinCodec::encode (image);
    fuzzCheck (samePixels (image, SkinCodec::decode (encoded.getData(), encoded.getSize())));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (const auto image = SkinCodec::decode (data, size); image.isValid())
        roundTrip (image);

    if (size < 2)
        return 0;

    // The rest as the stream of an image of up to 64 x 64 that the first two bytes size.
    const uint32_t width = 1u + data[0] % 64u, height = 1u + data[1] % 64u;
    std::vector<uint8_t> bytes { 'v', 'x', 's', 'k', 0, 0, 0, (uint8_t) width, 0, 0, 0, (uint8_t) height };
    bytes.insert (bytes.end(), data + 2, data + size);
    if (const auto image = SkinCodec::decode (bytes.data(), bytes.size()); image.isValid())
        roundTrip (image);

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
        roundTrip (pixels);
    }
    return 0;
}
