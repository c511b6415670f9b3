#pragma once

#include <juce_core/juce_core.h>

/** The user bank files of programs, multis and FX chains in the settings folder: the
    whole content of each, read when the object model loads its banks. Each is empty when
    the file is missing, a folder or empty. Creating thread. */
juce::MemoryBlock readProgramBankFile();
juce::MemoryBlock readMultiBankFile();
juce::MemoryBlock readFXChainBankFile();

/** The user bank file of an object type (programs, multis, FX chains); empty for others. */
juce::MemoryBlock readUserBankFile (int objectType);
