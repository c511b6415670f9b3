#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ObjProgramBankClass;

/** The preview beside the library panels' lists: an arrangement's name and the
    number, name and category icon of each of its 16 channel programs. The panels fill
    it through fill(). Message thread only. */
class LibPreview : public juce::Component
{
public:
    LibPreview();

    /** Hides the preview, or shows it with a title. */
    void showEntry (const juce::String& newTitle, bool hide);

    /** Fills the 16 rows from channel program numbers (0 where missing): the number as
        four digits, the program's name and its category bytes from the program bank. */
    void fill (const juce::Array<int>& programs, const ObjProgramBankClass& bank);

    /** The 16 channel programs of a program state chunk; empty unless the chunk is a
        whole chunk of this plug-in's own header. */
    static juce::Array<int> parseChannelPrograms (const juce::MemoryBlock& chunk);

    void paint (juce::Graphics& g) override;

    juce::String title;
    juce::StringArray channelLabels, programNumbers, programNames;
    juce::Array<juce::uint8> categories, subcategories;
    bool hidden = true;

private:
    juce::Image iconSheet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibPreview)
};
