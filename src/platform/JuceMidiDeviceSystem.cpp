#include "platform/JuceMidiDeviceSystem.h"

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

class JuceOutputPort : public MidiOutputPort
{
public:
    explicit JuceOutputPort (std::unique_ptr<juce::MidiOutput> d) : device (std::move (d)) {}

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        device->sendMessageNow (message);
    }

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) override
    {
        device->sendBlockOfMessages (buffer, startMs, samplesPerSecond);
    }

    void clearAllPendingMessages() override { device->clearAllPendingMessages(); }
    void startBackgroundThread() override   { device->startBackgroundThread(); }
    void stopBackgroundThread() override    { device->stopBackgroundThread(); }

private:
    std::unique_ptr<juce::MidiOutput> device;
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
