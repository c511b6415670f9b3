/*
 * Keeps the simulated instrument's objects in a map from type to a map from ID to named data,
 * alongside sixteen channel edit buffers, a current multi and part-51 blocks per multi, all behind
 * one mutex. answer checks a message's own header, strips the F0 and dispatches on the command
 * byte. Object-transfer messages (0x5A) become information, data or NACK replies. Other commands
 * go to the edit handler, which stores objects, rebuilds channel programs or returns edit replies.
 * Wire numbers are 7-bit septets, and payloads pass through pack and unpack. A misbehaviour set by
 * misbehave distorts replies for one type and ID.
 */
#include "platform/SimulatedObjectBank.h"

namespace
{
using Bytes = SimulatedObjectBank::Bytes;

constexpr int objectNameLength = 20;

// Two septets, low first: 10 01 gives 0x10 | (1 << 7) = 144. read21 adds a third septet at bit 14.
int read14 (const Bytes& b, size_t pos) { return (b[pos] & 0x7F) | ((b[pos + 1] & 0x7F) << 7); }
int read21 (const Bytes& b, size_t pos) { return read14 (b, pos) | ((b[pos + 2] & 0x7F) << 14); }

// Bits above 14 are lost: 16384 is written as 00 00.
void put14 (Bytes& b, int v)
{
    b.push_back ((juce::uint8) (v & 0x7F));
    b.push_back ((juce::uint8) ((v >> 7) & 0x7F));
}

void put21 (Bytes& b, int v)
{
    put14 (b, v);
    b.push_back ((juce::uint8) ((v >> 14) & 0x7F));
}

Bytes header (juce::uint8 command)
{
    // Six bytes that start every reply: F0, the three fixed bytes, the device ID and the command.
    return { 0xF0, 0x07, 0x46, 0x08, SimulatedObjectBank::deviceId, command };
}

Bytes paddedName (Bytes name)
{
    // Pads short names with spaces and cuts longer ones to 20 bytes.
    name.resize (objectNameLength, ' ');
    return name;
}
} // namespace

//==============================================================================
void SimulatedObjectBank::setObject (int type, int id, const Bytes& name, const Bytes& data)
{
    const std::lock_guard<std::mutex> g (mutex);
    // operator[] creates the type's bank on first use; an existing ID is replaced.
    banks[type][id] = { paddedName (name), data };
}

void SimulatedObjectBank::removeObject (int type, int id)
{
    const std::lock_guard<std::mutex> g (mutex);
    // Erasing an absent ID changes nothing.
    banks[type].erase (id);
}

void SimulatedObjectBank::clear()
{
    const std::lock_guard<std::mutex> g (mutex);
    banks.clear();
    multiInfo.clear();
    // The channel buffers, the current multi and the request counters are kept.
    misbehaviour = Misbehaviour::none;
    misbehaviourType = 0;
    misbehaviourId = -1;
}

bool SimulatedObjectBank::getObject (int type, int id, Object& result) const
{
    const std::lock_guard<std::mutex> g (mutex);
    const auto bank = banks.find (type);
    if (bank == banks.end())
        return false;
    const auto found = bank->second.find (id);
    if (found == bank->second.end())
        return false;
    result = found->second;
    return true;
}

int SimulatedObjectBank::getObjectCount (int type) const
{
    const std::lock_guard<std::mutex> g (mutex);
    const auto bank = banks.find (type);
    return bank == banks.end() ? 0 : (int) bank->second.size();
}

void SimulatedObjectBank::setMultiInfo (int id, const Bytes& block)
{
    const std::lock_guard<std::mutex> g (mutex);
    multiInfo[id] = block;
}

void SimulatedObjectBank::setCurrentMulti (const Object& multi)
{
    const std::lock_guard<std::mutex> g (mutex);
    currentMulti = { paddedName (multi.name), multi.data };
}

SimulatedObjectBank::ChannelBuffer SimulatedObjectBank::getChannelBuffer (int channel) const
{
    const std::lock_guard<std::mutex> g (mutex);
    // Clamps the channel: -1 reads channel 0 and 20 reads channel 15.
    return channels[juce::jlimit (0, 15, channel)];
}

void SimulatedObjectBank::misbehave (Misbehaviour kind, int type, int id)
{
    const std::lock_guard<std::mutex> g (mutex);
    misbehaviour = kind;
    misbehaviourType = type;
    misbehaviourId = id;
}

int SimulatedObjectBank::getObjectRequestCount() const
{
    const std::lock_guard<std::mutex> g (mutex);
    return objectRequests;
}

int SimulatedObjectBank::getPartRequestCount() const
{
    const std::lock_guard<std::mutex> g (mutex);
    return partRequests;
}

bool SimulatedObjectBank::misbehavesOn (int type, int id, Misbehaviour kind) const
{
    // Called only from the answer paths, which already hold the mutex, so it takes no lock itself.
    return misbehaviour == kind && misbehaviourType == type && misbehaviourId == id;
}

//==============================================================================
std::vector<Bytes> SimulatedObjectBank::answer (const Bytes& message)
{
    // Seven bytes is the shortest message with F0, 07 46 08, the device byte, a command and F7.
    // The device byte itself is not checked.
    if (message.size() < 7 || message[0] != 0xF0 || message[1] != 0x07 || message[2] != 0x46
        || message[3] != 0x08 || message.back() != 0xF7)
        return {};

    // Without the F0, body[3] is the device byte and body[4] the command. The lock is taken only
    // after the check, which reads message alone.
    const Bytes body (message.begin() + 1, message.end());
    const std::lock_guard<std::mutex> g (mutex);

    if (body[4] == 0x5A)
        return answerObjectTransfer (body);
    return answerEdit (body);
}

std::vector<Bytes> SimulatedObjectBank::answerObjectTransfer (const Bytes& body)
{
    // An object request is 13 bytes with F0: type at body[7..8], ID at body[9..10], then F7. A
    // part request adds a 21-bit offset at body[11..13] and a length at body[14..16].
    const bool objectRequest = body.size() == 12 && body[5] == 0x20;
    const bool partRequest = body.size() == 18 && body[5] == 0;
    if (! objectRequest && ! partRequest)
        return {};

    const int type = read14 (body, 7);
    int id = read14 (body, 9);
    (objectRequest ? objectRequests : partRequests)++;

    // Silence is tested against the requested ID, before otherId changes it.
    if (misbehavesOn (type, id, Misbehaviour::silence))
        return {};
    // With otherId the reply is about id + 1: its information if that object exists, otherwise a
    // NACK for id + 1.
    if (objectRequest && misbehavesOn (type, id, Misbehaviour::otherId))
        ++id;

    // operator[] inserts an empty bank for an unknown type, so the lookup fails and the answer is
    // NACK reason 4.
    const auto& bank = banks[type];
    const auto found = bank.find (id);
    if (found == bank.end())
        return { nackReply (type, id, 4) };

    const auto& object = found->second;
    const int size = (int) object.data.size();
    if (objectRequest)
        return { objectInfoReply (type, id, size, object.name) };

    // With a 500-byte object, offset 400 and length 200 give bytes 400 to 499 and a length field
    // of 100. Offset 500 gives an empty data reply; offset 501 or a length of 0 gives NACK 7.
    const int offset = read21 (body, 11);
    const int length = read21 (body, 14);
    if (offset > size || length <= 0)
        return { nackReply (type, id, 7) };

    Bytes data (object.data.begin() + offset, object.data.begin() + juce::jmin (size, offset + length));
    // The length field then reports the enlarged size, so the reply claims the extra 500 bytes.
    if (misbehavesOn (type, id, Misbehaviour::moreData))
        data.resize (data.size() + 500, 0x55);

    auto reply = dataReply (type, id, offset, data, (int) data.size());
    if (misbehavesOn (type, id, Misbehaviour::shortReply))
    {
        // The 13 bytes kept are the header, the two fixed bytes, the type, the ID and the first
        // offset septet; then F7 closes the message.
        reply.resize (13);
        reply.push_back (0xF7);
    }
    return { reply };
}

std::vector<Bytes> SimulatedObjectBank::answerEdit (const Bytes& body)
{
    if (body.size() < 12)
        return {};

    const int command = body[4];
    // Here the ID is high septet first, unlike read14: 01 00 gives 128.
    const int id = (body[5] & 0x7F) * 128 + (body[6] & 0x7F);
    const int address = body[7];
    const int part = body[8];
    const int mode = body[10];

    // The 16 name bytes are padded to 20. Command 2 with a channel address stores that channel's
    // program as type 138, and command 11 stores the current multi as type 155. Anything else
    // stores nothing.
    if (mode == 0x11 && body.size() == 30)
    {
        // Store under an ID: the name field's 16 characters name the stored object.
        const Bytes name (body.begin() + 11, body.begin() + 27);
        if (command == 2 && address < 16)
            banks[138][id] = { paddedName (name), channels[address].program.data };
        else if (command == 11)
            banks[155][id] = { paddedName (name), currentMulti.data };
        return {};
    }

    // The payload septets run from body[11] up to the F7. A part and mode pair not listed below
    // changes no part, but the program is still rebuilt.
    if (command == 2 && address < 16 && (mode == 1 || mode == 3) && body.size() > 12)
    {
        auto& channel = channels[address];
        const auto payload = unpack (body.data() + 11, body.size() - 12);
        if (part == 4 && mode == 3)
            channel.vptTable = payload;
        else if (part == 5 && mode == 3)
            channel.vptMap = payload;
        else if (part == 0 && mode == 1)
        {
            channel.common = payload;
            // The program's name is common bytes 133 to 152.
            if (payload.size() >= 153)
                channel.program.name.assign (payload.begin() + 133, payload.begin() + 153);
        }

        // The channel's program as this simulation keeps it: a short head, the common
        // part, the table and the map.
        auto& data = channel.program.data;
        // The program is rebuilt from scratch on every write: common 153, table 10 and map 4 give
        // 5 + 133 + 10 + 4 = 152 bytes.
        data.assign (5, 0);
        const auto common = Bytes (channel.common.begin(), channel.common.begin() + (ptrdiff_t) juce::jmin ((size_t) 133, channel.common.size()));
        data.insert (data.end(), common.begin(), common.end());
        data.insert (data.end(), channel.vptTable.begin(), channel.vptTable.end());
        data.insert (data.end(), channel.vptMap.begin(), channel.vptMap.end());
        return {};
    }

    // Reads are mode 0 with a 12-byte body and no payload.
    if (mode != 0 || body.size() != 12)
        return {};

    if (command == 2 && part == 4 && address < 16)
        return { editReply (2, 0, address, 4, 0, channels[address].vptTable) };

    if (command == 11 && part == 51)
    {
        if (misbehavesOn (155, id, Misbehaviour::silence))
            return {};
        // Address 32 returns this multi's block; any other address returns multi 0's block. A
        // missing block is 10 zero bytes. Silence here is keyed on type 155.
        return { editReply (11, id, address, 51, 0, address == 32 ? part51Of (id) : part51Of (0)) };
    }
    return {};
}

Bytes SimulatedObjectBank::part51Of (int id) const
{
    const auto found = multiInfo.find (id);
    return found != multiInfo.end() ? found->second : Bytes (10, 0);
}

//==============================================================================
Bytes SimulatedObjectBank::objectInfoReply (int type, int id, int size, const Bytes& name)
{
    auto m = header (0x5A);
    m.push_back (5);
    m.push_back (0);
    put14 (m, type);
    put14 (m, id);
    put21 (m, size);
    m.push_back (0);
    // Bytes of 0x80 and above become spaces, keeping the reply's data bytes below 0x80.
    for (auto c : paddedName (name))
        m.push_back (c < 0x80 ? c : (juce::uint8) ' ');
    m.push_back (0xF7);
    return m;
}

Bytes SimulatedObjectBank::dataReply (int type, int id, int offset, const Bytes& data, int lengthField)
{
    auto m = header (0x5A);
    m.push_back (1);
    m.push_back (0);
    put14 (m, type);
    put14 (m, id);
    put21 (m, offset);
    // The length field is passed separately from data, so a caller can state a length other than
    // the data's size.
    put21 (m, lengthField);
    const auto septets = pack (data);
    m.insert (m.end(), septets.begin(), septets.end());
    m.push_back (0); // two bytes that the plug-in does not read
    m.push_back (0);
    m.push_back (0xF7);
    return m;
}

Bytes SimulatedObjectBank::nackReply (int type, int id, int reason)
{
    auto m = header (0x5A);
    m.push_back (3);
    m.push_back ((juce::uint8) reason);
    put14 (m, type);
    put14 (m, id);
    m.push_back (0xF7);
    return m;
}

Bytes SimulatedObjectBank::editReply (int command, int id, int address, int part, int argument, const Bytes& payload)
{
    auto m = header ((juce::uint8) command);
    m.push_back ((juce::uint8) ((id >> 7) & 0x7F));
    m.push_back ((juce::uint8) (id & 0x7F));
    m.push_back ((juce::uint8) address);
    m.push_back ((juce::uint8) part);
    m.push_back ((juce::uint8) argument);
    m.push_back (1);
    const auto septets = pack (payload);
    m.insert (m.end(), septets.begin(), septets.end());
    m.push_back (0xF7);
    return m;
}

Bytes SimulatedObjectBank::pack (const Bytes& bytes)
{
    // Every 7 bytes become 8 septets; a last group of r bytes gives r + 1 septets.
    Bytes out;
    out.reserve (bytes.size() + bytes.size() / 7 + 2);
    for (size_t start = 0; start < bytes.size(); start += 7)
    {
        const size_t r = juce::jmin ((size_t) 7, bytes.size() - start);
        int b[8] = {};
        for (size_t i = 0; i < r; ++i)
            b[i] = bytes[start + i];

        // Bytes FF 01 (r = 2) give s0 = 7F, s1 = (1 | 2) = 03 and s2 = 00, so the output is 7F 03
        // 00.
        const int s[8] = { b[0] & 0x7F,
                           ((b[0] >> 7) | (b[1] << 1)) & 0x7F,
                           ((b[1] >> 6) | (b[2] << 2)) & 0x7F,
                           ((b[2] >> 5) | (b[3] << 3)) & 0x7F,
                           ((b[3] >> 4) | (b[4] << 4)) & 0x7F,
                           ((b[4] >> 3) | (b[5] << 5)) & 0x7F,
                           ((b[5] >> 2) | (b[6] << 6)) & 0x7F,
                           b[6] >> 1 };
        // j <= r gives r + 1 septets, and j < 8 caps a full group at 8.
        for (size_t j = 0; j <= r && j < 8; ++j)
            out.push_back ((juce::uint8) s[j]);
    }
    return out;
}

Bytes SimulatedObjectBank::unpack (const juce::uint8* septets, size_t count)
{
    // The output is count * 7 / 8 bytes, and leftover bits are dropped: 7F 03 00 has 21 bits and
    // gives the two bytes FF 01. Output bit b comes from bit b % 7 of septet b / 7.
    Bytes out (count * 7 / 8, 0);
    for (size_t b = 0; b < out.size() * 8; ++b)
        if ((septets[b / 7] >> (b % 7)) & 1)
            out[b / 8] |= (juce::uint8) (1 << (b % 8));
    return out;
}
