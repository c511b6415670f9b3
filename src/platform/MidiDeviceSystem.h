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

/** An open MIDI output. Every message to the device, of any length, timed or
    immediate, goes out through the output's one sender in due order; nothing else
    enters the device (OrderedMidiOutput is the implementation the systems use). */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;

    /** Queues a block: an event at sample position p goes out at
        millisecondCounterToStartAt + p * 1000 / samplesPerSecond; events due at the
        same time go out in the order given. Any thread; allocation-free for messages
        of up to three bytes. */
    virtual void sendBlockOfMessages (const juce::MidiBuffer& buffer,
                                      double millisecondCounterToStartAt,
                                      double samplesPerSecond) = 0;

    /** Queues one message due at dueMs that goes out in consecutive pieces of at most
        pieceSize bytes, with nothing else sent between them. Not the audio thread. */
    virtual void sendInPieces (const juce::uint8* data, int size, int pieceSize, double dueMs) = 0;

    /** Starts sending what is queued. */
    virtual void startBackgroundThread() = 0;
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
