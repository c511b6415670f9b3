#pragma once

#include <cstdint>
#include <juce_core/juce_core.h>

class StsBut;
class StsCont;

/** The one-callback listener interfaces of the controls and pages. Callbacks run on
    the message thread, except stateListener::stateChanged (any thread). */
class stsbutListener
{
public:
    virtual ~stsbutListener() = default;
    virtual void buttonClicked (StsBut* button, int buttonId) = 0;
};

class StsContListener
{
public:
    virtual ~StsContListener() = default;
    virtual void controlEvent (StsCont* control, int64_t event) = 0;
};

/** Called by MidiCntrState after it queued a StateCode or ParameterEvent, on the
    posting thread: an implementation only triggers an asynchronous update. */
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void stateChanged() = 0;
};

class PrgSelListener
{
public:
    virtual ~PrgSelListener() = default;
    virtual void prgSelEvent (int64_t event) = 0;
};

class StpSelListener
{
public:
    virtual ~StpSelListener() = default;
    virtual void stpSelEvent (int64_t event) = 0;
};

class winToolListener
{
public:
    virtual ~winToolListener() = default;
    virtual void winToolClicked (int code) = 0;
};

class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupEvent (int code, int value) = 0;
};

/** A notifier's listener array: added once under the notifier's lock, called from
    the last registered to the first. */
template <typename ListenerType>
class ListenerArray
{
public:
    void add (ListenerType* listener)
    {
        const juce::ScopedLock sl (lock);
        if (listener != nullptr && ! listeners.contains (listener))
            listeners.add (listener);
    }

    /** Calls fn on each listener, last registered first; takes no lock (message thread). */
    template <typename Fn>
    void callLastFirst (Fn&& fn) const
    {
        for (int i = listeners.size(); --i >= 0;)
            fn (*listeners.getUnchecked (i));
    }

    int size() const noexcept { return listeners.size(); }
    ListenerType* operator[] (int i) const noexcept { return listeners[i]; }

private:
    juce::CriticalSection lock;
    juce::Array<ListenerType*> listeners;
};
