#include "widgets/SkinPixels.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <zstd.h>

namespace
{
constexpr uint8_t magic[4] = { 'v', 'x', 'z', 's' };

uint32_t readBigEndian (const uint8_t* p) noexcept
{
    return ((uint32_t) p[0] << 24) | ((uint32_t) p[1] << 16) | ((uint32_t) p[2] << 8) | (uint32_t) p[3];
}

void writeBigEndian (juce::MemoryOutputStream& out, uint32_t value)
{
    const uint8_t bytes[4] = { (uint8_t) (value >> 24), (uint8_t) (value >> 16), (uint8_t) (value >> 8), (uint8_t) value };
    out.write (bytes, sizeof (bytes));
}

struct FreeDecompression
{
    void operator() (ZSTD_DCtx* context) const noexcept { ZSTD_freeDCtx (context); }
};

struct FreeCompression
{
    void operator() (ZSTD_CCtx* context) const noexcept { ZSTD_freeCCtx (context); }
};

/** Whether the bytes begin a zstd frame whose header says that a checksum of its content
    ends it. zstd checks the checksum only when the frame holds one, so without it a
    changed byte decodes to other pixels. The header's descriptor byte follows the 4-byte
    magic number; its bit 2 is the checksum flag (read here rather than through zstd's
    frame header query, which the shared library does not promise to keep). */
bool declaresChecksum (const uint8_t* frame, size_t frameSize) noexcept
{
    if (frameSize < 5)
        return false;
    const uint32_t magicNumber = (uint32_t) frame[0] | ((uint32_t) frame[1] << 8)
                                 | ((uint32_t) frame[2] << 16) | ((uint32_t) frame[3] << 24);
    return magicNumber == ZSTD_MAGICNUMBER && (frame[4] & 0x04) != 0;
}

/** Decompresses the frame into exactly size bytes at pixels; false for any error or
    another size. */
bool decompress (const uint8_t* frame, size_t frameSize, void* pixels, size_t size) noexcept
{
    const std::unique_ptr<ZSTD_DCtx, FreeDecompression> context (ZSTD_createDCtx());
    if (context == nullptr)
        return false;
    const auto written = ZSTD_decompressDCtx (context.get(), pixels, size, frame, frameSize);
    return ZSTD_isError (written) == 0 && written == size;
}
} // namespace

bool SkinPixels::isEncoded (const void* data, size_t size) noexcept
{
    return data != nullptr && size >= headerSize && std::memcmp (data, magic, sizeof (magic)) == 0;
}

juce::Image SkinPixels::decode (const void* data, size_t size)
{
    if (! isEncoded (data, size))
        return {};

    const auto* bytes = static_cast<const uint8_t*> (data);
    const uint32_t width = readBigEndian (bytes + 4), height = readBigEndian (bytes + 8);
    if (width == 0 || height == 0 || width > (uint32_t) maxSide || height > (uint32_t) maxSide
        || (size_t) width * height > mostPixels)
        return {};

    // One frame that fills the whole rest, declares exactly the image's bytes and holds
    // their checksum (an unknown size, no checksum, a second frame or trailing bytes are
    // refused before allocating).
    const auto* frame = bytes + headerSize;
    const size_t frameSize = size - headerSize;
    const size_t pixelBytes = (size_t) width * height * 4;
    if (! declaresChecksum (frame, frameSize)
        || ZSTD_getFrameContentSize (frame, frameSize) != (unsigned long long) pixelBytes
        || ZSTD_findFrameCompressedSize (frame, frameSize) != frameSize)
        return {};

    juce::Image image (juce::Image::ARGB, (int) width, (int) height, false);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    if (pixels.pixelStride != 4)
        return {};

    if ((size_t) pixels.lineStride == (size_t) width * 4)
        return decompress (frame, frameSize, pixels.data, pixelBytes) ? image : juce::Image();

    std::vector<uint8_t> rows (pixelBytes);
    if (! decompress (frame, frameSize, rows.data(), pixelBytes))
        return {};
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy (pixels.getLinePointer ((int) y), rows.data() + (size_t) y * width * 4, (size_t) width * 4);
    return image;
}

juce::MemoryBlock SkinPixels::encode (const juce::Image& image, int level)
{
    if (! image.isValid() || image.getWidth() > maxSide || image.getHeight() > maxSide
        || (size_t) image.getWidth() * (size_t) image.getHeight() > mostPixels)
        return {};

    const auto argbImage = image.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData source (argbImage, juce::Image::BitmapData::readOnly);
    const auto width = (size_t) image.getWidth(), height = (size_t) image.getHeight();

    std::vector<uint8_t> pixels (width * height * 4);
    for (size_t y = 0; y < height; ++y)
        std::memcpy (pixels.data() + y * width * 4, source.getLinePointer ((int) y), width * 4);

    const std::unique_ptr<ZSTD_CCtx, FreeCompression> context (ZSTD_createCCtx());
    if (context == nullptr
        || ZSTD_isError (ZSTD_CCtx_setParameter (context.get(), ZSTD_c_compressionLevel, level))
        || ZSTD_isError (ZSTD_CCtx_setParameter (context.get(), ZSTD_c_checksumFlag, 1)))
        return {};

    std::vector<uint8_t> frame (ZSTD_compressBound (pixels.size()));
    const auto frameSize = ZSTD_compress2 (context.get(), frame.data(), frame.size(), pixels.data(), pixels.size());
    if (ZSTD_isError (frameSize))
        return {};

    juce::MemoryOutputStream out;
    out.write (magic, sizeof (magic));
    writeBigEndian (out, (uint32_t) width);
    writeBigEndian (out, (uint32_t) height);
    out.write (frame.data(), frameSize);
    return out.getMemoryBlock();
}
