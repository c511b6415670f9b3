#pragma once

#include "FxChainBank.h"

namespace bankgen
{
/** The IDs of the 1009 factory programs: 1 upwards, and every program that the built-in
    arrangements and the built-in arrangement library name. */
std::vector<int> factoryProgramIds();

/** The factory programs: the IDs of factoryProgramIds and 4097, 3,748,327 bytes in all. */
std::map<int, Bytes> buildProgramBank (const FxChainBank& chains);
} // namespace bankgen
