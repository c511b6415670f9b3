// The sending part of the controller state: parameter changes as controller blocks
// or own system-exclusive messages, the channel senders of the keyboards and wheels,
// and the instrument's identity.
#include "core/MidiCntrState.h"

#include "core/ChannelProgramEdit.h"
#include "core/InstrumentIdentity.h"

namespace
{
// The instrument parameter addresses of the channel-block positions that are sent.
struct BlockAddress
{
    // k is the channel-block index (the low four bits of a channel-block position); a holds the
    // five address bytes that go out on controllers 110 to 114.
    int k;
    juce::uint8 a[5];
};

// Only five of the sixteen channel-block indices have an address here, so a lookup for any other k
// returns null and nothing is sent.
constexpr BlockAddress channelBlockAddresses[] = {
    { 1, { 1, 0, 5, 0, 0 } },   // Insert Out
    { 4, { 1, 0, 5, 0, 2 } },   // Aux 1 Level
    { 7, { 1, 0, 5, 0, 3 } },   // Aux 2 Level
    { 9, { 1, 0, 1, 0, 22 } },  // Pan
    { 10, { 1, 0, 1, 0, 20 } }, // Level
};

// Sent on channel 0 by the play-mode case of sendParameter.
constexpr juce::uint8 playModeAddress[5] = { 12, 0, 0, 0, 11 };
constexpr int panK = 9;
// This is channelBlock (15, 10), which gives 250: the Level position of the sixteenth channel.
constexpr int levelOfChannel16 = 15 * 16 + 10;

// A linear search over five entries; it returns null when k is not listed.
const BlockAddress* findBlockAddress (int k)
{
    for (const auto& entry : channelBlockAddresses)
        if (entry.k == k)
            return &entry;
    return nullptr;
}

int controllerStatus (int channel) noexcept
{
    // Every channel above 15 folds onto the status of channel 16 (0xBF). Otherwise the channel is
    // ORed into the low nibble, so channel 3 gives 0xB3.
    return channel > 15 ? 0xBF : (0xB0 | channel);
}

/** Channel senders take channels 1..16; 0 stands for channel 1. */
int channelIndex (int channel) noexcept
{
    // Both 0 and 1 give index 0, and 16 gives 15.
    return channel == 0 ? 0 : channel - 1;
}

// Both data bytes are cut to 7 bits, so a value of 130 goes out as 2. The event sits at sample 0
// of the buffer.
void addController (juce::MidiBuffer& buffer, int channel, int controller, int value)
{
    const juce::uint8 bytes[] = { (juce::uint8) controllerStatus (channel),
                                  (juce::uint8) (controller & 0x7F), (juce::uint8) (value & 0x7F) };
    buffer.addEvent (bytes, 3, 0);
}

// The block is read as triples of channel, controller and value. One or two trailing bytes that do
// not make a whole triple are dropped.
void addBlock (juce::MidiBuffer& buffer, const juce::MemoryBlock& block)
{
    const auto* b = static_cast<const juce::uint8*> (block.getData());
    for (size_t i = 0; i + 2 < block.getSize(); i += 3)
        addController (buffer, b[i], b[i + 1], b[i + 2]);
}

// The status byte is used as given; only the two data bytes are masked to 7 bits.
void addShortMessage (juce::MidiBuffer& buffer, int status, int data1, int data2)
{
    const juce::uint8 bytes[] = { (juce::uint8) status, (juce::uint8) (data1 & 0x7F), (juce::uint8) (data2 & 0x7F) };
    buffer.addEvent (bytes, 3, 0);
}
} // namespace

//==============================================================================
juce::MemoryBlock MidiCntrState::buildParameterBlock (int channel, juce::uint8 a0, juce::uint8 a1, juce::uint8 a2,
                                                      juce::uint8 a3, juce::uint8 a4, int value)
{
    // The five address bytes go on controllers 110 to 114. The value is offset by 8192 and split
    // into 7-bit halves on 118 and 119: -1 becomes 8191, which gives 63 and 127, and 0 gives 64
    // and 0.
    const int controllers[7] = { 110, 111, 112, 113, 114, 118, 119 };
    const int values[7] = { a0, a1, a2, a3, a4, (value + 8192) / 128, (value + 8192) % 128 };

    // There are seven triples of three bytes, and each triple carries the channel.
    juce::MemoryBlock block (21);
    auto* b = static_cast<juce::uint8*> (block.getData());
    for (int i = 0; i < 7; ++i)
    {
        b[i * 3] = (juce::uint8) channel;
        b[i * 3 + 1] = (juce::uint8) controllers[i];
        b[i * 3 + 2] = (juce::uint8) values[i];
    }
    return block;
}

juce::MemoryBlock MidiCntrState::buildPositionBlock (int position, int channel, int value)
{
    // Masking with 15 recovers k from ch * 16 + k. For example, position 250 gives 10, which is
    // the Level address.
    const auto* address = findBlockAddress (position & 15);
    if (address == nullptr)
        return {};

    const auto& a = address->a;
    return buildParameterBlock (channel, a[0], a[1], a[2], a[3], a[4], value);
}

void MidiCntrState::sendParameter (int position, int value, int latencyMs, double rate)
{
    sendParameter (position, value, latencyMs, rate, MidiSendTime::now());
}

void MidiCntrState::sendParameter (int position, int value, int latencyMs, double rate, MidiSendTime time)
{
    // A position past the 5000 columns, or an absent port set, sends nothing.
    if (ports == nullptr || position < 0 || position >= ParameterTable::columnSize)
        return;

    const auto& table = parameterTable;
    const int channel = table.channel[position];
    juce::MidiBuffer buffer;

    // The send mode chooses the message form. The first two cases and the controller case collect
    // events in the buffer and share the latency step at the end. The other cases send by
    // themselves or send nothing.
    switch (table.sendMode[position])
    {
        case 1:
        {
            const auto* address = findBlockAddress (table.number[position]);
            if (address == nullptr)
                return;

            // Pan also goes out as controller 10, with value + 63 and a floor of 0: -64 gives 0, 0
            // gives 63 and 64 gives 127.
            if (address->k == panK)
                addController (buffer, channel, 10, juce::jmax (0, value + 63));

            const auto& a = address->a;
            addBlock (buffer, buildParameterBlock (channel, a[0], a[1], a[2], a[3], a[4], value));
            break;
        }

        // A program value is split into bank and number: 300 gives bank 2, number 44.
        case 2:
            ports->sendChannelProgram (channel, (juce::uint8) (value / 128), (juce::uint8) (value % 128), time);
            return;

        case 3:
        {
            // Data bytes keep bit 7 clear so that the message stays well formed.
            const juce::uint8 payload[] = { 0x11, (juce::uint8) ((value / 128) & 0x7F), (juce::uint8) ((value % 128) & 0x7F) };
            ports->sendSysEx (juce::MemoryBlock (payload, sizeof (payload)), time);
            return;
        }

        // address[position] holds the controller number, which buildControllers sets for every
        // controller position in mode 18.
        case 4:
        case 18:
            addController (buffer, channel, table.address[position], value);
            break;

        // Values other than 1 or 2 send nothing. The block goes out on channel 0.
        case 5:
            // The play mode ignores the latency.
            if (value == 1 || value == 2)
            {
                addBlock (buffer, buildParameterBlock (0, playModeAddress[0], playModeAddress[1], playModeAddress[2],
                                                       playModeAddress[3], playModeAddress[4], value));
                ports->sendNow (buffer, time);
            }
            return;

        // Modes with no case here, such as Solo, Mute and the FX chain modes, send nothing from
        // this method.
        default:
            return;
    }

    // A latency below 1 ms sends at once. Otherwise the buffer is shifted by latencyMs at the
    // given rate from the recorded time.
    if (latencyMs < 1)
        ports->sendNow (buffer, time);
    else
        ports->sendWithLatency (buffer, latencyMs, rate, time);
}

int MidiCntrState::getCurrentLatency() const noexcept
{
    // A mode of 100 or more, such as a buffer range of 400 to 403 set by setBufferRange, gives no
    // latency. So does a sample-rate index outside the table.
    if (latencyMode < 100 && sampleRateIndex >= 0 && sampleRateIndex < latencyTable.size())
        return latencyTable[sampleRateIndex];
    return 0;
}

void MidiCntrState::sendParameterWithLatency (int position, int value)
{
    sendParameter (position, value, getCurrentLatency(), sampleRate);
}

int MidiCntrState::applyEditToChannelProgram (juce::uint8 code, juce::uint8 channel, juce::uint8 a0, juce::uint8 a1,
                                              juce::uint8 a2, juce::uint8 a3, juce::uint8 a4, int value)
{
    // The edited program is written under the lock, like every other writer of the
    // edited objects. A channel without an edited program reads as empty data.
    const juce::ScopedLock sl (lock);

    // none is the empty block that stands in for a missing edited program or a missing master
    // object.
    juce::MemoryBlock none;
    auto* edited = model.getEditedProgram (channel);
    auto& program = edited != nullptr ? edited->data : none;
    const auto& masterPart = model.masterObject != nullptr ? model.masterObject->getPart (3) : none;

    return ChannelProgramEdit::apply (program, masterPart, code, a0, a1, a2, a3, a4, value);
}

void MidiCntrState::sendParameterBlock (juce::uint8 applyCode, juce::uint8 a0, juce::uint8 channel, juce::uint8 a1,
                                        juce::uint8 a2, juce::uint8 a3, juce::uint8 a4, int value)
{
    if (ports == nullptr)
        return;

    // With code 0 the edited program is left alone and the value is sent unchanged. Otherwise the
    // value that the edit returns is the one sent.
    if (applyCode != 0)
        value = applyEditToChannelProgram (applyCode, channel, a0, a1, a2, a3, a4, value);

    juce::MidiBuffer buffer;
    addBlock (buffer, buildParameterBlock (channel, a0, a1, a2, a3, a4, value));
    ports->sendNow (buffer);
}

// The address is 1, 0, 0, 0, n, so n chooses the category entry.
void MidiCntrState::sendCategoryParameter (int channel, int n, int value)
{
    if (ports == nullptr)
        return;

    juce::MidiBuffer buffer;
    addBlock (buffer, buildParameterBlock (channel, 1, 0, 0, 0, (juce::uint8) n, value));
    ports->sendNow (buffer);
}

//==============================================================================
void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
    // Both 0 and 1 to 16 are accepted as channels. Nothing goes out while the output is closed.
    if (ports == nullptr || ! ports->outputOpen || channel < 0 || channel > 16 || note < 0 || note > 127)
        return;

    juce::MidiBuffer buffer;
    // A note on with velocity 0 is a note off to the instrument: the quietest note is 1.
    addShortMessage (buffer, 0x90 | channelIndex (channel), note, juce::jlimit (1, 127, velocity));
    ports->sendNow (buffer);
}

void MidiCntrState::sendNoteOff (int channel, int note)
{
    if (ports == nullptr || ! ports->outputOpen || channel < 0 || channel > 16 || note < 0 || note > 127)
        return;

    juce::MidiBuffer buffer;
    // The note off always carries release velocity 0.
    addShortMessage (buffer, 0x80 | channelIndex (channel), note, 0);
    ports->sendNow (buffer);
}

void MidiCntrState::sendModWheel (int channel, int value)
{
    // A channel outside 1..16 would name another parameter's position.
    if (channel < 0 || channel > 16)
        return;

    const auto ch = channelIndex (channel);
    // VST2 gets a host MIDI event, but only for values whose bit 7 is clear. The port still
    // receives the value masked to 7 bits, so 128 goes out as 0.
    if (parameterTable.getModule() == ModuleKind::vst2)
    {
        if ((value & 0x80) == 0)
            queueHostMidi (juce::MidiMessage (0xB0 | ch, 1, value & 0x7F));
    }
    else
    {
        // Stored first, as a controller from the instrument is: the host's report of it
        // then finds the value unchanged and does not send it a second time.
        parameterTable.setValue (ParameterTable::controller (ch, 1), value);
        queueHostParameterChange (ParameterTable::controller (ch, 1), value);
    }

    // The host side is served even when no port is open.
    if (ports == nullptr || ! ports->outputOpen)
        return;

    juce::MidiBuffer buffer;
    addShortMessage (buffer, 0xB0 | ch, 1, value);
    ports->sendNow (buffer);
}

void MidiCntrState::sendPitchBend (int channel, int value, bool queueForHost)
{
    if (channel < 0 || channel > 16)
        return;

    const auto ch = channelIndex (channel);
    if (queueForHost)
    {
        // The VST2 host call takes a channel numbered from 1.
        if (parameterTable.getModule() == ModuleKind::vst2)
            queueHostPitchBend (ch + 1, value);
        else
        {
            parameterTable.setValue (ParameterTable::pitchBendBase + ch, value);
            queueHostParameterChange (ParameterTable::pitchBendBase + ch, value);
        }
    }

    if (ports == nullptr || ! ports->outputOpen)
        return;

    juce::MidiBuffer buffer;
    // The low 7 bits go first, then value >> 7 masked: the centre value 8192 is sent as 0 and 64.
    addShortMessage (buffer, 0xE0 | ch, value, value >> 7);
    ports->sendNow (buffer);
}

//==============================================================================
void MidiCntrState::sendSysExBody (const juce::MemoryBlock& body)
{
    // Positions 0-3 take the header after 0xF0; a body without room for them and the
    // closing 0xF7 is not a message.
    if (ports == nullptr || body.getSize() < 5)
        return;

    // Positions 0 to 3 of the body are replaced by the port's header, and everything from position
    // 4 up to the closing byte is appended. A 10-byte body adds 6 bytes.
    auto message = ports->getSysExHeader();
    message.append (static_cast<const char*> (body.getData()) + 4, body.getSize() - 4);
    ports->sendSysExMessage (message);
}

void MidiCntrState::sendIdentityRequest()
{
    // The device is marked wrong and off line before anything is sent, even when there is no port
    // set. The code sits in the top byte.
    rightDevice = false;
    postStateCode (deviceOffLine << 24);

    if (ports == nullptr)
        return;

    // This is the universal non-real-time identity request (0x7E) addressed to every device
    // (0x7F).
    const juce::uint8 request[] = { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
    ports->sendSysExMessage (juce::MemoryBlock (request, sizeof (request)));
}

void MidiCntrState::handleIdentityReply (juce::MemoryBlock message)
{
    const auto identity = InstrumentIdentity::read (static_cast<const juce::uint8*> (message.getData()),
                                                    message.getSize());
    if (identity.nameSet)
    {
        // deviceName is changed only under the lock.
        const juce::ScopedLock sl (lock);
        deviceName = identity.name;
    }

    // A reply from another instrument leaves the flag as it is. Only sendIdentityRequest clears
    // it.
    if (identity.isTarget)
        rightDevice = true;

    // Every answer is followed by the level of channel 16 at -1.
    sendParameter (levelOfChannel16, -1, 0, sampleRate);
    // On line is posted for every reply, including replies from an instrument that is not the
    // target.
    postStateCode (deviceOnLine << 24);
    message.reset();
}
