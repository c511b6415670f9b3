#pragma once

// What the test host and the footprint tool both need to act as a host and to measure
// it: the message loop's steps, a host's plug-in window, a process's CPU time. Header
// only, on JUCE alone, so that tools built without the plug-in's code can use it.
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <vector>
#include <sys/resource.h>

namespace juce
{
// The message loop's own step (juce_events): waits for the next event and handles it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace HostMeasure
{
inline double median (std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort (values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

/** CPU time of the whole process (every thread), in milliseconds. */
inline double processCpuMs()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    auto msOf = [] (const timeval& t) { return (double) t.tv_sec * 1000.0 + (double) t.tv_usec / 1000.0; };
    return msOf (usage.ru_utime) + msOf (usage.ru_stime);
}

/** Runs the message loop for ms milliseconds; called from the top of the message thread,
    never from a callback. */
inline void pump (int ms)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

/** Share of one core that the process used while its message loop ran idle, sleeping
    until each next event as a host's loop does (runDispatchLoopUntil would poll). */
inline double idleCpuPercent (int seconds)
{
    pump (1000);

    struct Wake : juce::Timer
    {
        void timerCallback() override {}
    } wake;
    wake.startTimer (250); // so that the loop looks at the clock after the last second

    const auto cpu = processCpuMs();
    const auto start = juce::Time::getMillisecondCounterHiRes();
    while (juce::Time::getMillisecondCounterHiRes() - start < seconds * 1000.0)
        juce::dispatchNextMessageOnSystemQueue (false);
    return (processCpuMs() - cpu) / (juce::Time::getMillisecondCounterHiRes() - start) * 100.0;
}

/** A desktop window that holds one component at its size, as a host's plug-in window does. */
struct HostWindow : public juce::Component
{
    explicit HostWindow (juce::Component& content)
    {
        setOpaque (true);
        addAndMakeVisible (content);
        setSize (content.getWidth(), content.getHeight());
        addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
        setTopLeftPosition (0, 0);
        setVisible (true);
    }

    ~HostWindow() override { removeAllChildren(); }

    /** Paints the whole window now and hands it to the X server. */
    void paintNow()
    {
        if (auto* peer = getPeer())
            peer->performAnyPendingRepaintsNow();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
};

/** An empty component of the editor's size, the reference for an idle window. */
struct BareContent : public juce::Component
{
    BareContent() { setSize (1028, 730); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff10181e)); }
};

/** How many of an instance's parameters are the module's own: the VST3 wrapper adds
    its bypass and program-list parameters after them. */
inline int ownParameterCount (juce::AudioPluginInstance& instance)
{
    const auto& params = instance.getParameters();
    int own = params.size();
    while (own > 0 && (params[own - 1]->getName (64) == "Bypass" || params[own - 1]->isMetaParameter()
                       || params[own - 1]->getName (64) == "Program"))
        --own;
    return own;
}
} // namespace HostMeasure
