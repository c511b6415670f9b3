#pragma once

#include <juce_core/juce_core.h>

class MidiCntrState;

/** The editor's event pump: empties the controller state's StateCode and
    ParameterEvent queues under its lock and hands each entry to the page that shows
    it. What is shown and what a page does with an entry are asked of the Targets,
    so the routing runs without a window. Message thread. */
class ShellEventRouter
{
public:
    /** What the routing reaches: the shell's pages, footer and timer. */
    class Targets
    {
    public:
        virtual ~Targets() = default;
        /** Whether the page of a PageCode ('q' mixer, 'o' controls, 'z' program selector) is shown. */
        virtual bool isPageShown (int pageCode) = 0;
        virtual void updatePageParameter (int pageCode, int position, int value) = 0;
        /** A PlayMode position changed: check it again shortly. */
        virtual void armPlayModeTimer() = 0;
        virtual void setStatusText (const juce::String& text) = 0;
        /** Shows a text the player must read (a notice), beside the status text. */
        virtual void showNotice (const juce::String& text) = 0;
        virtual void refreshAll() = 0;
        virtual void showNoteVelocity (int channel, int velocity) = 0;
        virtual void setPitchWheel (int channel, int position) = 0;
        virtual void setModWheel (int channel, int position) = 0;
    };

    ShellEventRouter (MidiCntrState& state, Targets& targets);

    /** Copies and empties both queues and the notices under the state's lock, then
        routes the copies outside it; entries posted meanwhile wait for the next run. */
    void drain();

    void routeStateCode (int code);
    void routeParameterEvent (int64_t event);

    /** The value field of an event word: values up to 0x8001 as they are, larger ones
        as negative numbers. */
    static int readValue (int64_t event) noexcept;

    /** The footer's text for a StateCode, or an empty string when the code sets none. */
    static juce::String statusTextFor (int code, const juce::String& deviceName);

private:
    MidiCntrState& state;
    Targets& targets;
    juce::Array<int> stateCodeCopy;
    juce::Array<int64_t> eventCopy;
    juce::StringArray noticeCopy;
};
