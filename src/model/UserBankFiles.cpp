/*
 * Maps the program, multi and FX chain object types to their user bank files in the settings
 * folder. It reads those files whole through readFileToBlock, or moves them aside through
 * setAsideRefusedFile. Any other object type gets an empty block or an empty file object.
 */
#include "model/UserBankFiles.h"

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
        default: return {};
    }
}

juce::File getUserBankFile (int objectType)
{
    switch (objectType)
    {
        case ObjectType::programs: return getProgramDataFile();
        case ObjectType::multis: return getMultiDataFile();
        case ObjectType::fxChains: return getFXChainDataFile();
        default: return {};
    }
}

juce::File setAsideUserBankFile (int objectType)
{
    // For a type without a bank file, setAsideRefusedFile is handed an empty file object.
    return setAsideRefusedFile (getUserBankFile (objectType));
}
