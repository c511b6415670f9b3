#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The host's program choice as each module shows it, with the simulated instrument
    (VOXLET_SIMULATOR and VOXLET_SIMULATOR_LOG set). For each module: arrangement 2 is
    chosen through setCurrentProgram, every parameter is read, what the instrument
    received is kept, then a live change (Level Ch.5 to +6 dB) goes through the state
    into a second instance. The VST3 module must read what the VST2 module reads, send
    the instrument the same messages, and both states must bring back the live values. */
class HostProgramCheck
{
public:
    HostProgramCheck (juce::AudioPluginFormatManager& formats, const juce::File& instrumentLog);

    /** Runs the check on one VST3 and one VST2 module; returns the number of failed checks. */
    int run (const juce::PluginDescription& vst3, const juce::PluginDescription& vst2);

private:
    struct Seen
    {
        juce::Array<float> values;
        juce::StringArray sent;
        bool ok = false;
    };

    Seen chooseProgram (const juce::PluginDescription& module);
    void expect (bool condition, const juce::String& what);
    /** The instrument's log once it has stopped growing for a while. */
    juce::StringArray settledLog() const;

    juce::AudioPluginFormatManager& formatManager;
    juce::File log;
    int failures = 0;
};
