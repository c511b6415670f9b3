#pragma once

#include <memory>
#include <juce_audio_devices/juce_audio_devices.h>

/** An open MIDI input. Between start() and stop() it hands every complete message to
    the callback given at opening, on the device's own input thread (the source
    argument of the callback is null). A callback runs while the device layer holds
    its own lock, and opening or deleting any port waits for that lock: never open
    or delete a port while holding a lock that a callback takes. */
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

/** An open MIDI output: sends at once on the calling thread, or queues timed blocks
    that its background thread sends when they are due. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;

    /** Sends one message, of any length, at once. */
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;

    /** Queues a block: an event at sample position p goes out at
        millisecondCounterToStartAt + p * 1000 / samplesPerSecond. */
    virtual void sendBlockOfMessages (const juce::MidiBuffer& buffer,
                                      double millisecondCounterToStartAt,
                                      double samplesPerSecond) = 0;

    /** Drops every queued message that has not gone out yet. */
    virtual void clearAllPendingMessages() = 0;

    virtual void startBackgroundThread() = 0;
    /** Stops the background thread, waiting at most 5000 ms. */
    virtual void stopBackgroundThread() = 0;
};

/** The MIDI devices of the machine as the plug-in sees them: lists of inputs and
    outputs (name and identifier) and the opening of one by identifier. The plug-in
    reaches them only through MidiDevices::get(), so tests can put an in-process
    system in place of the real one. Listing and opening run on the message thread
    or the thread that builds the processor. */
class MidiDeviceSystem
{
public:
    virtual ~MidiDeviceSystem() = default;

    virtual juce::Array<juce::MidiDeviceInfo> getInputs() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getOutputs() = 0;

    /** Null when the device is missing or cannot be opened. */
    virtual std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                                      juce::MidiInputCallback* callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) = 0;
};

namespace MidiDevices
{
/** The system in use: the installed one, else the process's own (the machine's
    devices, plus the simulated instrument when VOXLET_SIMULATOR is set). */
MidiDeviceSystem& get();

/** Puts a system in place of the process's own; null goes back to it. The caller
    keeps the system alive while it is installed. */
void install (MidiDeviceSystem* system) noexcept;
MidiDeviceSystem* getInstalled() noexcept;

/** The names of a device list, in its order. */
juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices);

/** Names of the inputs and outputs the plug-in sees, in the system's order. */
juce::StringArray getInputNames();
juce::StringArray getOutputNames();
} // namespace MidiDevices

/** Installs a device system for a scope and puts the previous one back after it. */
class ScopedMidiDeviceSystem
{
public:
    explicit ScopedMidiDeviceSystem (MidiDeviceSystem& system) noexcept
        : previous (MidiDevices::getInstalled())
    {
        MidiDevices::install (&system);
    }

    ~ScopedMidiDeviceSystem() { MidiDevices::install (previous); }

    ScopedMidiDeviceSystem (const ScopedMidiDeviceSystem&) = delete;
    ScopedMidiDeviceSystem& operator= (const ScopedMidiDeviceSystem&) = delete;

private:
    MidiDeviceSystem* previous;
};
