#pragma once

#include "platform/MidiDeviceSystem.h"

/** The machine's MIDI devices through JUCE's MidiInput and MidiOutput (ALSA on Linux,
    the multimedia MIDI API on Windows). */
class JuceMidiDeviceSystem : public MidiDeviceSystem
{
public:
    juce::Array<juce::MidiDeviceInfo> getInputs() override;
    juce::Array<juce::MidiDeviceInfo> getOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;
};
