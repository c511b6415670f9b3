#include "widgets/SkinImage.h"

#include "widgets/SkinData.h"

juce::Image SkinImage::get (const char* name)
{
    const auto blob = SkinData::find (name);
    if (blob.data == nullptr || blob.size == 0)
        return {};

    return juce::ImageCache::getFromMemory (blob.data, (int) blob.size);
}

bool SkinImage::exists (const char* name)
{
    return SkinData::find (name).data != nullptr;
}
