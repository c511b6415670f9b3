#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Steinberg::Vst
{
class IEditController;
}

/** The VST3 wrapper's edit controller of a processor, found among the processor's
    listeners (the wrapper registers its controller as one). A VST3 host shows and saves
    the values that the controller holds, which follow the processor only through edits.
    After the plug-in changed its values as a whole, refresh() has the controller take
    every value from the processor again and asks the host to read them all (the
    "parameter values changed" restart), the same as the wrapper does when the host
    hands it the processor's state: the host is told nothing value by value, so it
    records no edits and sends nothing back. Without a VST3 controller (the VST2 module,
    processors built in tests) nothing is attached. The wrapper attaches and detaches on
    the host's thread, refreshes come from the message thread: a controller is never
    refreshed while it is being detached. */
class Vst3ControllerLink
{
public:
    /** Keeps the listener when it is a VST3 edit controller; returns whether it was. */
    bool attach (juce::AudioProcessorListener* listener);
    /** Forgets the controller when the listener is the one attached. */
    void detach (juce::AudioProcessorListener* listener);
    bool isAttached() const;

    /** The controller reads every value from the processor and the host re-reads them.
        Message thread. */
    void refresh();

private:
    juce::CriticalSection lock;
    juce::AudioProcessorListener* listener = nullptr;
    Steinberg::Vst::IEditController* controller = nullptr;
};
