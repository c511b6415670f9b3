#pragma once

#include "FxChainBank.h"

namespace bankgen
{
/** The factory programs: IDs 1 to 1009 and 4097, 3,748,327 bytes in all. */
std::map<int, Bytes> buildProgramBank (const FxChainBank& chains);
} // namespace bankgen
