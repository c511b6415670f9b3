#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Measures what a module's instances cost a host, as a DAW project with several of
    them meets it: the time to create each instance (the first one alone, then each
    while the others live), the process's private memory after each, and the time to
    close them. Prints one table; the caller pins the process to a core. */
class FootprintRun
{
public:
    FootprintRun (juce::AudioPluginFormatManager& formats, const juce::PluginDescription& description);

    /** Creates count instances one after another, then closes them all; rounds times.
        Returns false when an instance could not be created. Message thread. */
    bool run (int count, int rounds);

    /** The process's private memory (clean and dirty pages no other process maps), in kB. */
    static int64_t privateMemoryKb();

private:
    void measureIdleEditor (int seconds);
    std::unique_ptr<juce::AudioPluginInstance> create();

    juce::AudioPluginFormatManager& formatManager;
    juce::PluginDescription description;
};
