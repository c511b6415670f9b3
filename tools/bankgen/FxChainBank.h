#pragma once

#include "BankImage.h"

namespace bankgen
{
/** The factory FX chains: 2869 chains (IDs 1 to 2869) of 1,982,700 bytes in all. */
struct FxChainBank
{
    std::map<int, Bytes> objects;
    /** The parameter IDs of each chain's closing parameter list, for the program maps. */
    std::map<int, std::vector<int>> parameterIds;
};

FxChainBank buildFxChainBank();
} // namespace bankgen
