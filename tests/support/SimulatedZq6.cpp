/*
 * Wires a simulated instrument to an in-process MIDI system. Bytes written to the output port
 * reach the instrument's receiveBytes, and whatever the instrument transmits is delivered to the
 * input port. Tests read what arrived as upper-case hex strings, bound their reads with a marker
 * note, and can flood the input from a TestThread.
 */
#include <gtest/gtest.h>

#include "support/SimulatedZq6.h"

#include "storage/FileMan.h"
#include "storage/PortsFile.h"

SimulatedZq6::SimulatedZq6()
{
    system.addInput ({ portName, inputId });
    system.addOutput ({ portName, outputId },
                      [this] (const juce::uint8* data, int size) { zq6.receiveBytes (data, size); });
    zq6.setTransmitter ([this] (const juce::MidiMessage& m) { system.deliverToInput (inputId, m); });
}

SimulatedZq6::~SimulatedZq6()
{
    // Members are destroyed in reverse order, so flooding and delivered would be gone before
    // flood's thread is joined; stopping the flood first ends that thread while both still exist.
    stopFlooding();
    zq6.setTransmitter (nullptr);
}

juce::String SimulatedZq6::hex (const std::vector<juce::uint8>& bytes)
{
    return juce::String::toHexString (bytes.data(), (int) bytes.size(), 1).toUpperCase();
}

std::vector<juce::String> SimulatedZq6::hexMessages() const
{
    std::vector<juce::String> result;
    for (const auto& m : zq6.getReceivedMessages())
        result.push_back (hex (m));
    return result;
}

bool SimulatedZq6::waitForMessages (size_t count, int timeoutMs) const
{
    return zq6.waitForMessages (count, timeoutMs);
}

std::vector<juce::String> SimulatedZq6::messagesUpToMarker (const std::function<void()>& sendMarker)
{
    sendMarker();
    // Polls up to 400 times, 5 ms apart, for roughly two seconds. It matches only when the marker
    // is the newest message, so anything arriving after the marker keeps the check from passing.
    for (int i = 0; i < 400; ++i)
    {
        auto all = hexMessages();
        if (! all.empty() && all.back() == "9F 7F 7F")
        {
            all.pop_back();
            return all;
        }
        juce::Thread::sleep (5);
    }

    ADD_FAILURE() << "the marker never arrived";
    return {};
}

std::vector<juce::String> SimulatedZq6::channelMessagesBy (const std::function<void()>& action, const std::function<void()>& sendMarker)
{
    // Clearing first leaves only what the action and the marker cause.
    clear();
    action();
    std::vector<juce::String> channelMessages;
    for (const auto& m : messagesUpToMarker (sendMarker))
        if (! m.startsWith ("F0"))
            channelMessages.push_back (m);
    return channelMessages;
}

std::vector<juce::String> SimulatedZq6::settledMessages (int quietMs) const
{
    juce::Thread::sleep (quietMs);
    return hexMessages();
}

void SimulatedZq6::sendToPlugin (const juce::MidiMessage& message)
{
    zq6.sendToPlugin (message);
    // Blocks for at most 2000 ms until the instrument has handed the message on.
    zq6.waitUntilSent (2000);
}

void SimulatedZq6::startFlooding (const juce::MidiMessage& message)
{
    startFlooding (std::vector<juce::MidiMessage> { message });
}

void SimulatedZq6::startFlooding (std::vector<juce::MidiMessage> messages)
{
    // Only one flood runs at a time, and delivered counts this flood alone. With no messages no
    // thread starts, which also keeps the modulo below from dividing by zero.
    stopFlooding();
    if (messages.empty())
        return;

    flooding = true;
    delivered = 0;
    flood = std::make_unique<TestThread> ([this, messages = std::move (messages)]
    {
        // The index wraps round the list, and flooding is checked before every delivery. delivered
        // adds whatever deliverToInput returns.
        for (size_t i = 0; flooding; i = (i + 1) % messages.size())
            delivered += system.deliverToInput (inputId, messages[i]);
    });
}

int SimulatedZq6::stopFlooding()
{
    flooding = false;
    // Destroying the TestThread joins it; flooding is already false, so its loop ends after at
    // most one more delivery.
    flood.reset();
    return delivered;
}

void SimulatedZq6::writePortsFile (const juce::String& input, const juce::String& output)
{
    writeBlockToFile (PortsFile::encode ({ input, output, "NONE" }), getPortsFile());
}
