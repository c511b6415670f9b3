#pragma once

#include <juce_core/juce_core.h>

/** "OFF" for 0, "ON" for every other value. */
juce::String getOnOffText (int value);

/** A MIDI note as letter and octave ("C4" for 60, "C-1" for 0); a negative note
    has no letter, only its octave number. */
juce::String getNoteName (int note);

/** The value formatter of the object model: turns the raw value of an instrument
    parameter into its display text. The range formatters pick a rule by display kind;
    the tables below are shared by several kinds. Every operation is a pure function
    of its arguments and may run on any thread. */
class ParDes
{
public:
    /** Display kinds 100-199. */
    static juce::String getValueText1xx (int displayKind, int value);
    /** Display kinds 200-299. */
    static juce::String getValueText2xx (int displayKind, int value);
    /** Display kinds 300-399; several kinds fall back on another kind's rule. */
    static juce::String getValueText3xx (int displayKind, int value);
    /** Display kinds 500-599. */
    static juce::String getValueText5xx (int displayKind, int value);

    static juce::String getControllerDestinationText (int value);
    static juce::String getControlSourceText (int value);
    static juce::String getMidiDestinationText (int value);
    static juce::String getSwitchZoneText (int value);
    static juce::String getRiffArpZoneText (int value);
    static juce::String getArpVelocityText (int value);
    static juce::String getQText (int value);
    static juce::String getRatioText (int value);
    static juce::String getNoteFrequencyText (int value);
    static juce::String getLongTimeText (int value);
    static juce::String getShortTimeText (int value);
    static juce::String getKeyRateText (int value);
    static juce::String getCentsText (int value);
};
