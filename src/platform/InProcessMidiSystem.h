#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/MidiDeviceSystem.h"

/** MIDI devices inside the process, for tests and for the simulated instrument:
    an input is fed by whoever calls deliverToInput, an output hands every byte sent
    on it to the receiver given when the output was added. It keeps the machine's
    locking rule: a callback runs under the system's device lock, and opening or
    deleting any port takes the same lock, so code that would deadlock with the
    real devices deadlocks here too. Every function may be called on any thread. */
class InProcessMidiSystem : public MidiDeviceSystem
{
public:
    /** Gets the bytes of one sent message or raw piece, on the output's sender thread. */
    using Receiver = std::function<void (const juce::uint8* data, int size)>;

    /** One timed block handed to an output, as the output saw it. */
    struct BlockRecord
    {
        juce::String outputIdentifier;
        double calledAtMs = 0;
        double startMs = 0;
        double samplesPerSecond = 0;
        int numEvents = 0;
    };

    InProcessMidiSystem();
    ~InProcessMidiSystem() override;

    void addInput (const juce::MidiDeviceInfo& info);
    void addOutput (const juce::MidiDeviceInfo& info, Receiver receiver);
    void removeInput (const juce::String& identifier);
    void removeOutput (const juce::String& identifier);
    /** Moves the device at position from to position to in its list. */
    void moveDevice (bool input, int from, int to);

    /** Hands a message to every open and started port of an input, on the calling
        thread, as the machine's input thread would; returns how many got it. */
    int deliverToInput (const juce::String& identifier, const juce::MidiMessage& message);

    int getNumOpenInputs() const;
    int getNumOpenOutputs() const;
    std::vector<BlockRecord> getBlockRecords() const;
    void clearBlockRecords();

    juce::Array<juce::MidiDeviceInfo> getInputs() override;
    juce::Array<juce::MidiDeviceInfo> getOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

    struct Hub;

private:
    std::shared_ptr<Hub> hub;

    JUCE_DECLARE_NON_COPYABLE (InProcessMidiSystem)
};
