/*
 * Reads the whole content of the user bank files for programs, multis and FX chains, and chooses
 * one of them by object type.
 */
#include "storage/UserBankFiles.h"

#include "model/ObjectType.h"
#include "storage/FileMan.h"

juce::MemoryBlock readProgramBankFile()
{
    return readFileToBlock (getProgramDataFile());
}

juce::MemoryBlock readMultiBankFile()
{
    return readFileToBlock (getMultiDataFile());
}

juce::MemoryBlock readFXChainBankFile()
{
    return readFileToBlock (getFXChainDataFile());
}

juce::MemoryBlock readUserBankFile (int objectType)
{
    switch (objectType)
    {
        case ObjectType::programs: return readProgramBankFile();
        case ObjectType::multis: return readMultiBankFile();
        case ObjectType::fxChains: return readFXChainBankFile();
        // Any other object type gives an empty block without reading a file.
        default: return {};
    }
}
