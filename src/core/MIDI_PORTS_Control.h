#pragma once

#include <atomic>
#include <juce_events/juce_events.h>

#include "core/MidiDeviceListEntry.h"
#include "core/MidiSendTime.h"

/** Interface through which the MIDI setup opens a port by its position in the
    device list; MidiCntrState implements it. */
class MIDI_OUTListener
{
public:
    virtual ~MIDI_OUTListener() = default;
    virtual void openMidiPort (bool input, int index) = 0;
    virtual void midiPortText (const juce::String& text) = 0;
};

/** The hardware MIDI input and output of the instrument link: the device lists of both
    directions, the open ports and the output paths (at once, with a latency, whole
    system-exclusive messages in 256-byte pieces, and the per-channel program
    message coalesced over a 100 ms pause). Owned by MidiCntrState, whose lock guards
    the lists, indices and open flags. Devices are opened and deleted outside that
    lock: the device layer holds its own lock while an input callback runs, and the
    callback takes the controller state's lock. The senders never take it: they reach
    the open output under a spin lock that is held only to queue messages, so a send
    never waits for the input thread or a bank save, and the pending program bytes
    have a lock of their own. Every message goes through the open output's one
    ordered sender (MidiOutputPort). */
class MIDI_PORTS_Control : public juce::Timer
{
public:
    /** stateLock: the controller state's lock. Devices come from the given system. */
    explicit MIDI_PORTS_Control (juce::CriticalSection& stateLock,
                                 MidiDeviceSystem& devices = MidiDevices::get());
    /** Closes the input, then the output, then releases both lists. */
    ~MIDI_PORTS_Control() override;

    //==============================================================================
    // Device lists and ports: message thread, or the thread that builds the processor.
    void refreshInputNames();
    void refreshOutputNames();
    juce::StringArray getInputNames();
    juce::StringArray getOutputNames();

    /** Rebuilds a direction's list in the system's order when it changed; entries of
        devices still present are kept with their open ports. */
    void updateDeviceList (bool input);
    /** Whether the devices differ in count, or in name or identifier at some position. */
    bool hasDeviceListChanged (const juce::Array<juce::MidiDeviceInfo>& devices, bool input);

    /** Closes the port of a list entry; out-of-range indices do nothing. The index
        members keep their values. */
    void closeDevice (bool input, int index);

    /** Stops and deletes every open input, waiting for a callback in progress: after
        it no input callback runs. Not under the controller state's lock. */
    void closeInputs();

    /** Opens list entry index as the input, started, with the given callback; the
        direction ends Open on success and Closed otherwise. */
    void openInputEntry (int index, juce::MidiInputCallback* callback);
    /** Opens list entry index as the output, with its sender thread running. */
    void openOutputEntry (int index);

    //==============================================================================
    // Output paths: any thread. Each does nothing while no output is open. A send
    // is scheduled from the time given, which defaults to the time of the call.

    /** Hands a block to the output; an event at sample position p goes out p ms after time. */
    void sendNow (const juce::MidiBuffer& buffer, MidiSendTime time = MidiSendTime::now());
    /** Hands a block to the output starting latencyMs after time, timed at sampleRate. */
    void sendWithLatency (const juce::MidiBuffer& buffer, int latencyMs, double sampleRate,
                          MidiSendTime time = MidiSendTime::now());
    /** Sends a complete system-exclusive message (F0 ... F7). Longer than 256 bytes it
        goes out in 256-byte pieces, back to back, in its place among the output's
        messages. */
    void sendSysExMessage (const juce::MemoryBlock& message, MidiSendTime time = MidiSendTime::now());
    /** Sends F0 07 46 08 deviceId, the payload and F7. */
    void sendSysEx (const juce::MemoryBlock& payload, MidiSendTime time = MidiSendTime::now());
    /** The program message of one channel (0..15), coalesced over 100 ms. */
    void sendChannelProgram (int channel, juce::uint8 bank, juce::uint8 number,
                             MidiSendTime time = MidiSendTime::now());

    /** Sends the latest program of every pending channel once more. Message thread. */
    void timerCallback() override;

    /** The five header bytes of every own system-exclusive message. */
    juce::MemoryBlock getSysExHeader() const;

    static constexpr int sysExPieceSize = 256;
    static constexpr int programPauseMs = 100;

    //==============================================================================
    std::atomic<int> outputIndex { -1 };
    std::atomic<int> inputIndex { -1 };
    int thirdIndex = -1;
    juce::ReferenceCountedArray<MidiDeviceListEntry> inputs;
    juce::ReferenceCountedArray<MidiDeviceListEntry> outputs;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    std::atomic<bool> inputOpen { false };
    std::atomic<bool> outputOpen { false };
    const juce::uint8 deviceId = 0;
    juce::MemoryBlock pendingBank { 16, true };
    juce::MemoryBlock pendingNumber { 16, true };
    juce::MemoryBlock pendingFlag { 16, true };

private:
    /** Makes port the output the senders use; returns the one it replaces, to be
        released by the caller outside every lock. */
    std::shared_ptr<MidiOutputPort> setActiveOutput (std::shared_ptr<MidiOutputPort> port);

    juce::CriticalSection& lock;
    MidiDeviceSystem& devices;

    juce::SpinLock outputLock;
    std::shared_ptr<MidiOutputPort> activeOutput;
    juce::CriticalSection programLock;

    JUCE_DECLARE_NON_COPYABLE (MIDI_PORTS_Control)
};
