/*
 * Adapts JUCE's MidiInput and MidiOutput to the plug-in's port interfaces. Inputs wrap the opened
 * device directly, and outputs send every message through an OrderedMidiOutput whose sink calls
 * sendMessageNow.
 */
#include "platform/JuceMidiDeviceSystem.h"

#include "platform/OrderedMidiOutput.h"

namespace
{
// Owns the opened input; deleting the port deletes the JUCE device and so closes it.
class JuceInputPort : public MidiInputPort
{
public:
    explicit JuceInputPort (std::unique_ptr<juce::MidiInput> d) : device (std::move (d)) {}

    void start() override { device->start(); }
    void stop() override  { device->stop(); }

private:
    std::unique_ptr<juce::MidiInput> device;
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

// The shared pointer captured by the sink keeps the device open for as long as the sender holds
// that sink.
std::unique_ptr<MidiOutputPort> JuceMidiDeviceSystem::openOutput (const juce::String& identifier)
{
    // JUCE's own background sender is never started: the device is entered only by
    // the ordered output's thread.
    if (std::shared_ptr<juce::MidiOutput> device = juce::MidiOutput::openDevice (identifier))
        return std::make_unique<OrderedMidiOutput> ([device] (const juce::MidiMessage& m) { device->sendMessageNow (m); });

    return {};
}
