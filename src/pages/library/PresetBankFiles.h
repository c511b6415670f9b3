#pragma once

#include <juce_core/juce_core.h>

class VoxletAudioProcessor;

/** Exchanges the processor's arrangement bank with VST 2 bank (.fxb) and program
    (.fxp) files: what a VST 2 host would save for this plug-in, and whatever holds
    one of the processor's own chunks. Each call reads or writes one file whole.
    Message thread (the bank is the editor side's, as for every panel). */
class PresetBankFiles
{
public:
    explicit PresetBankFiles (VoxletAudioProcessor& p) : processor (p) {}

    /** Writes the whole bank; false when the file could not be written. */
    bool exportBank (const juce::File& file);
    /** Writes slot i as a program file named after it. */
    bool exportProgram (const juce::File& file, int slot);
    /** Replaces the bank by a bank file's; false, with the bank unchanged, when the file
        holds no whole bank chunk of this plug-in. */
    bool importBank (const juce::File& file);
    /** Replaces slot i by a program file's arrangement; false, unchanged, otherwise. */
    bool importProgram (const juce::File& file, int slot);

private:
    VoxletAudioProcessor& processor;
};
