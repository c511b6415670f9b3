#include "platform/JuceMidiDeviceSystem.h"

#include "platform/TimedMidiSender.h"

namespace
{
class JuceInputPort : public MidiInputPort
{
public:
    explicit JuceInputPort (std::unique_ptr<juce::MidiInput> d) : device (std::move (d)) {}

    void start() override { device->start(); }
    void stop() override  { device->stop(); }

private:
    std::unique_ptr<juce::MidiInput> device;
};

/** A hardware output whose timed blocks go through our own sender, so that the audio
    thread's clock and latency-shifted messages are queued without allocating. Longer
    messages (system exclusive, sent from the message thread) use JUCE's own queue. */
class JuceOutputPort : public MidiOutputPort
{
public:
    explicit JuceOutputPort (std::unique_ptr<juce::MidiOutput> d)
        : device (std::move (d)),
          sender ([this] (const juce::MidiMessage& m) { device->sendMessageNow (m); })
    {
    }

    ~JuceOutputPort() override
    {
        sender.stop();
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        device->sendMessageNow (message);
    }

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) override
    {
        const auto msPerSample = samplesPerSecond > 0.0 ? 1000.0 / samplesPerSecond : 0.0;
        bool anyLong = false;

        for (const auto meta : buffer)
        {
            if (meta.numBytes > 3)
                anyLong = true;
            else
                sender.add (meta.data, meta.numBytes, startMs + msPerSample * meta.samplePosition);
        }

        if (anyLong)
        {
            juce::MidiBuffer longOnes;
            for (const auto meta : buffer)
                if (meta.numBytes > 3)
                    longOnes.addEvent (meta.data, meta.numBytes, meta.samplePosition);
            device->sendBlockOfMessages (longOnes, startMs, samplesPerSecond);
        }
    }

    void clearAllPendingMessages() override
    {
        sender.clear();
        device->clearAllPendingMessages();
    }

    void startBackgroundThread() override
    {
        sender.start();
        device->startBackgroundThread();
    }

    void stopBackgroundThread() override
    {
        sender.stop();
        device->stopBackgroundThread();
    }

private:
    std::unique_ptr<juce::MidiOutput> device;
    TimedMidiSender sender;
};
} // namespace

juce::Array<juce::MidiDeviceInfo> JuceMidiDeviceSystem::getInputs()
{
    return juce::MidiInput::getAvailableDevices();
}

juce::Array<juce::MidiDeviceInfo> JuceMidiDeviceSystem::getOutputs()
{
    return juce::MidiOutput::getAvailableDevices();
}

std::unique_ptr<MidiInputPort> JuceMidiDeviceSystem::openInput (const juce::String& identifier,
                                                                juce::MidiInputCallback* callback)
{
    if (auto device = juce::MidiInput::openDevice (identifier, callback))
        return std::make_unique<JuceInputPort> (std::move (device));

    return {};
}

std::unique_ptr<MidiOutputPort> JuceMidiDeviceSystem::openOutput (const juce::String& identifier)
{
    if (auto device = juce::MidiOutput::openDevice (identifier))
        return std::make_unique<JuceOutputPort> (std::move (device));

    return {};
}
