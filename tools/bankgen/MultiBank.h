#pragma once

#include "BankImage.h"

namespace bankgen
{
/** The factory multis: IDs 1 to 247, 5,878,460 bytes in all. Each zone plays one of
    the given programs over a key range whose low key is not above its high key. */
std::map<int, Bytes> buildMultiBank (const std::vector<int>& programIds);

/** The end of the zone that starts at zoneStart, by the instrument's zone walk; used to
    check the generated zones. */
long walkZoneEnd (const Bytes& multi, long zoneStart);
} // namespace bankgen
