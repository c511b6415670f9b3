#pragma once

#include <cstddef>
#include <cstdint>

/** The factory bank images of programs, multis and FX chains, built into the module as
    constant data (generated at build time), and the ID count each is parsed with. */
namespace FactoryBanks
{
struct Image
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    int parseCount = 0;
};

/** The built-in image of an object type; an empty image for types without one. Any thread. */
Image getImage (int objectType) noexcept;
} // namespace FactoryBanks
