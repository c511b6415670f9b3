#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Plays scenario files against a module's editor in a real window: real X input (the
    XTest extension) at editor coordinates, the simulated instrument's log and the
    values the host receives checked after each step. Needs an X display (Xvfb) and
    VOXLET_SIMULATOR / VOXLET_SIMULATOR_LOG set. The scenario language is described in
    docs/architecture.md ("Real-window scenarios"). */
class GuiScenarioRunner
{
public:
    GuiScenarioRunner (juce::AudioPluginFormatManager& formats, const juce::PluginDescription& description,
                       const juce::File& screenshotDir);
    ~GuiScenarioRunner();

    /** Runs every *.scenario file in the folder in name order, each with a fresh
        instance; returns the number of failed checks. */
    int runFolder (const juce::File& folder);
    int runFile (const juce::File& file);

private:
    struct Session;
    bool runLine (Session&, const juce::String& line);
    /** Hands the answer of the plug-in's next file dialog to the loaded module. */
    bool answerFileDialog (const juce::String& path) const;

    juce::AudioPluginFormatManager& formatManager;
    juce::PluginDescription description;
    juce::File screenshots;
    void* display = nullptr;
};
