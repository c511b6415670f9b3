#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Measures what a module's instances cost a host, as a DAW project with several of
    them meets it: the time to create each instance (the first one alone, then each
    while the others live), the process's private memory after each, and the time to
    close them. Then the idle CPU (share of one core) of a fresh instance with its
    editor open in a real window and nothing happening, of that instance with the
    editor closed, and of a bare JUCE window of the editor's size as the reference
    (needs a display). Prints one table; the caller pins the process to a core. */
class FootprintRun
{
public:
    FootprintRun (juce::AudioPluginFormatManager& formats, const juce::PluginDescription& description);

    /** Creates count instances one after another, then closes them all; rounds times.
        Then measures the idle CPU, idleSeconds for each reading. Returns false when an
        instance could not be created. Message thread. */
    bool run (int count, int rounds, int idleSeconds);

    /** The editor's opening right after an instance's start, as a host that opens the
        window when the plug-in is inserted meets it, against the median of reopenings
        of the same instance (needs a display). Prints both; false when the instance or
        its editor could not be made. Message thread. */
    bool measureFirstOpen (int reopenings);

    /** The process's private memory (clean and dirty pages no other process maps), in kB. */
    static int64_t privateMemoryKb();

private:
    void measureIdleEditor (int seconds);
    std::unique_ptr<juce::AudioPluginInstance> create();

    juce::AudioPluginFormatManager& formatManager;
    juce::PluginDescription description;
};
