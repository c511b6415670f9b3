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

/** The path of an object type's user bank file; an empty file object for other types. */
juce::File getUserBankFile (int objectType);

/** Moves a user bank file that loading refused out of the way of the next save
    (setAsideRefusedFile). Returns where the file is now; an empty file object when it
    could not be moved (it is then overwritten at the next save). */
juce::File setAsideUserBankFile (int objectType);
