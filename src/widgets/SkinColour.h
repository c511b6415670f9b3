#pragma once

#include <juce_graphics/juce_graphics.h>

/** A 32-bit ARGB colour given to FeelAndLook::fillSkinRect. Three values stand for the
    textures (drawn tiled at half size); every other value is a plain colour. */
using SkinColour = juce::uint32;

namespace SkinColours
{
constexpr SkinColour blueGreyTexture = 0xff202328;
constexpr SkinColour nearBlackTexture = 0xff191a1e;
constexpr SkinColour slateTexture = 0xff424450;

constexpr bool isTexture (SkinColour c) noexcept
{
    return c == blueGreyTexture || c == nearBlackTexture || c == slateTexture;
}
} // namespace SkinColours
