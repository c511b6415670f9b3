#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/InProcessMidiSystem.h"
#include "platform/SimulatedInstrument.h"
#include "support/TestThread.h"

/** The simulated ZQ 6 behind a pair of in-process ports named "ZQ 6", installed as
    the MIDI device system for the object's scope. Build it before the plug-in state
    that uses it, so that it outlives the state's ports. */
class SimulatedZq6
{
public:
    static constexpr const char* portName = "ZQ 6";
    static constexpr const char* inputId = "zq6-in";
    static constexpr const char* outputId = "zq6-out";

    SimulatedZq6();
    ~SimulatedZq6();

    InProcessMidiSystem& devices() noexcept { return system; }
    SimulatedInstrument& instrument() noexcept { return zq6; }

    /** Complete messages received so far, each as upper-case hex ("F0 7E 7F 06 01 F7"). */
    std::vector<juce::String> hexMessages() const;
    /** Waits until at least count messages arrived; false on time-out. */
    bool waitForMessages (size_t count, int timeoutMs = 2000) const;
    /** Waits a short while and returns everything received, for checks that nothing
        more arrives. */
    std::vector<juce::String> settledMessages (int quietMs = 60) const;
    void clear() { zq6.clearReceived(); }

    /** What arrived up to the marker note 9F 7F 7F that sendMarker sends (the marker
        itself left out); everything before it is known to have been sent earlier. */
    std::vector<juce::String> messagesUpToMarker (const std::function<void()>& sendMarker);
    /** The channel messages (no system-exclusive) that reached the instrument through
        the action, up to the marker. */
    std::vector<juce::String> channelMessagesBy (const std::function<void()>& action, const std::function<void()>& sendMarker);

    /** Sends one message to the plug-in from the instrument's thread and waits until
        it was handed on. */
    void sendToPlugin (const juce::MidiMessage& message);

    /** Delivers a message to the plug-in's input again and again from a thread of its
        own, like a busy instrument, until stopFlooding. */
    void startFlooding (const juce::MidiMessage& message);
    /** The same with several messages, delivered in turn. */
    void startFlooding (std::vector<juce::MidiMessage> messages);
    /** Stops the flood; returns how many deliveries reached an open input. */
    int stopFlooding();

    static juce::String hex (const std::vector<juce::uint8>& bytes);

    /** Writes the ports file with the given input and output names. */
    static void writePortsFile (const juce::String& input, const juce::String& output);

private:
    InProcessMidiSystem system;
    SimulatedInstrument zq6;
    ScopedMidiDeviceSystem installed { system };

    std::unique_ptr<TestThread> flood;
    std::atomic<bool> flooding { false };
    std::atomic<int> delivered { 0 };
};
