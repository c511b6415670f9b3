#include "model/FactoryBanks.h"

#include "model/ObjectType.h"

// Start and end symbols of the images, laid down by the generated assembler file.
extern "C" const uint8_t voxletFactoryProgramsStart[], voxletFactoryProgramsEnd[];
extern "C" const uint8_t voxletFactoryMultisStart[], voxletFactoryMultisEnd[];
extern "C" const uint8_t voxletFactoryFxChainsStart[], voxletFactoryFxChainsEnd[];

namespace FactoryBanks
{
namespace
{
Image makeImage (const uint8_t* start, const uint8_t* end, int parseCount) noexcept
{
    return { start, (size_t) (end - start), parseCount };
}
} // namespace

Image getImage (int objectType) noexcept
{
    // The program and multi banks are parsed one ID short: the last record only
    // closes the one before it.
    switch (objectType)
    {
        case ObjectType::programs: return makeImage (voxletFactoryProgramsStart, voxletFactoryProgramsEnd, 8191);
        case ObjectType::multis: return makeImage (voxletFactoryMultisStart, voxletFactoryMultisEnd, 8191);
        case ObjectType::fxChains: return makeImage (voxletFactoryFxChainsStart, voxletFactoryFxChainsEnd, 8192);
        default: return {};
    }
}
} // namespace FactoryBanks
