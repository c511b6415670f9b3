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
    /** A new instance of the module with its editor in a real window; false (and a
        failed check) when either cannot be made. */
    bool openInstance (Session&);
    /** Ends the session's instance, its editor and window; nothing when there is none. */
    void closeInstance (Session&);
    /** Hands the answer of the plug-in's next file dialog to the loaded module. */
    bool answerFileDialog (const juce::String& path) const;
    /** Hands a command to the simulated instrument of the loaded module; false when
        the module has no simulator or did not take the command. */
    bool tellSimulator (const juce::String& command) const;
    /** Hands a command to the open editor of the loaded module; false when it has no
        editor hook or did not take the command. */
    bool tellEditor (const juce::String& command) const;
    /** The address of a hook exported by the loaded module, or nullptr. */
    void* findModuleHook (const char* name) const;

    juce::AudioPluginFormatManager& formatManager;
    juce::PluginDescription description;
    juce::File screenshots;
    void* display = nullptr;
};
