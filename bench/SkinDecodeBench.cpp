// Decoding every whole image of the skin as the module holds it (zstd-packed pixels)
// against decoding the same pixels from PNG (written by the framework's PNG writer, as
// the skin generator writes them): processor time of the whole skin, and its bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "widgets/SkinData.h"
#include "widgets/SkinPixels.h"

namespace
{
/** The embedded bytes of every whole image, as packed pixels. */
std::vector<SkinData::Blob> wholeImages()
{
    std::vector<SkinData::Blob> blobs;
    for (int i = 0; i < SkinData::count(); ++i)
    {
        const auto* name = SkinData::nameAt (i);
        const auto blob = SkinData::find (name);
        if (std::strchr (name, '.') == nullptr && SkinPixels::isEncoded (blob.data, blob.size))
            blobs.push_back (blob);
    }
    return blobs;
}

void decodeWholeSkinFromZstd (benchmark::State& state)
{
    const auto blobs = wholeImages();
    size_t bytes = 0;
    for (const auto& blob : blobs)
        bytes += blob.size;

    for (auto _ : state)
        for (const auto& blob : blobs)
            benchmark::DoNotOptimize (SkinPixels::decode (blob.data, blob.size).getPixelData());

    state.counters["images"] = (double) blobs.size();
    state.counters["bytes"] = (double) bytes;
}
BENCHMARK (decodeWholeSkinFromZstd)->Unit (benchmark::kMillisecond);

void decodeWholeSkinFromPng (benchmark::State& state)
{
    std::vector<juce::MemoryBlock> pngs;
    size_t bytes = 0;
    for (const auto& blob : wholeImages())
    {
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (SkinPixels::decode (blob.data, blob.size), png);
        bytes += png.getDataSize();
        pngs.push_back (png.getMemoryBlock());
    }

    for (auto _ : state)
        for (const auto& png : pngs)
            benchmark::DoNotOptimize (juce::ImageFileFormat::loadFrom (png.getData(), png.getSize()).getPixelData());

    state.counters["images"] = (double) pngs.size();
    state.counters["bytes"] = (double) bytes;
}
BENCHMARK (decodeWholeSkinFromPng)->Unit (benchmark::kMillisecond);
} // namespace
