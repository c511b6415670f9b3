#pragma once

#include <juce_core/juce_core.h>

/** The plug-in's own settings as text entries addressed by index (MIDI clock output,
    program change with automation, the MIDI sync block, the MIDI channel, the
    editor's size), stored in the settings file. Owned by MidiCntrState; used on the
    thread that builds or destroys the processor and on the message thread. */
class SettingsList : public juce::StringArray
{
public:
    /** The number of entries the file's list is brought to when it is loaded. */
    static constexpr int loadedSize = 55;
    /** Entries appended to the loaded list at every start-up. */
    static constexpr int appendedAtStartUp = 32;

    // Indices that other parts read or write.
    static constexpr int editorWidth = 6;
    static constexpr int editorHeight = 7;
    static constexpr int hostToInstrument = 8;
    static constexpr int syncMarker = 10;
    static constexpr int latencyFirst = 11;
    static constexpr int latencyModeEntry = 17;
    static constexpr int latencyLast = 18;
    static constexpr int midiChannel = 42;
    static constexpr int clockOutput = 43;
    static constexpr int instrumentToHost = 46;
    static constexpr int programChangeWithAutomation = 47;

    /** The value that marks an initialised sync block. */
    static constexpr int syncMarkerValue = 333;

    /** Replaces the list by the 55 defaults. */
    void setDefaults();

    /** The entry read as a signed decimal number from the start of its text (leading
        blanks and a sign accepted, reading stops at the first other character);
        0 for a missing entry or a text without digits. */
    int getNumber (int index) const;

    /** Sets an existing entry, or appends the text at the end when the list is too
        short to hold that index. */
    void setEntry (int index, const juce::String& text);

    /** Reads a text as a number the way getNumber does; out-of-range values saturate. */
    static int parseNumber (const juce::String& text);
};

/** The settings file's text form: every entry as "^|" entry "|^", in index order. */
juce::String encodeSettingsText (const juce::StringArray& list);

/** The entries found in a settings file's text. Stops at the first record that lacks
    its markers. Any thread; the text is untrusted. */
juce::StringArray decodeSettingsText (const juce::String& text);
