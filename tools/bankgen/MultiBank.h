#pragma once

#include "BankImage.h"

namespace bankgen
{
/** The factory multis: IDs 1 to 247, 5,878,460 bytes in all. */
std::map<int, Bytes> buildMultiBank();

/** The end of the zone that starts at zoneStart, by the instrument's zone walk; used to
    check the generated zones. */
long walkZoneEnd (const Bytes& multi, long zoneStart);
} // namespace bankgen
