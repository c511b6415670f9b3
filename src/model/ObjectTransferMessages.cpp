/*
 * Builds and reads the byte layouts of the object transfer and edit messages. Each builder fills a
 * zeroed fixed-size array at the layout's positions and writes every number as 7-bit septets, so
 * no data byte has its top bit set; the program part write then appends the packed payload.
 * Readers take each field through bounded reads that yield 0 past the end and reject only messages
 * shorter than their fixed fields. Multi-septet numbers of the object transfer family go low
 * septet first, while edit messages put an ID's high septet first.
 */
#include "model/ObjectTransferMessages.h"

#include <cstring>

#include "model/ObjectNames.h"
#include "model/SevenBitPacking.h"
#include "platform/StrictUtf8.h"

namespace ObjectTransferMessages
{
namespace
{
// A data byte above 0x7F would end the message on the wire; values are cut to
// their septets (IDs and types never exceed 14 bits).
juce::uint8 septet (int v) noexcept { return (juce::uint8) (v & 0x7F); }

// Splits a value of up to 14 bits into two septets, low first: 4200 becomes 104 then 32 (32 × 128
// + 104). Bits above the fourteenth are dropped.
void put14LowFirst (juce::uint8* p, int v) noexcept
{
    p[0] = septet (v);
    p[1] = septet (v >> 7);
}

// Three septets, low first, for offsets and lengths up to 2^21 - 1.
void put21 (juce::uint8* p, int v) noexcept
{
    p[0] = septet (v);
    p[1] = septet (v >> 7);
    p[2] = septet (v >> 14);
}

const juce::uint8* bytesOf (const juce::MemoryBlock& m) noexcept
{
    return static_cast<const juce::uint8*> (m.getData());
}
} // namespace

juce::MemoryBlock buildObjectRequest (int type, int id)
{
    // Positions 0-3 stay zero for the sender to fill; the type goes to 7-8, the ID to 9-10 and the
    // end byte to 11.
    juce::uint8 b[12] = {};
    b[4] = objectTransfer;
    b[5] = 0x20;
    b[6] = 0;
    put14LowFirst (b + 7, type);
    put14LowFirst (b + 9, id);
    b[11] = 0xF7;
    return juce::MemoryBlock (b, sizeof (b));
}

juce::MemoryBlock buildPartRequest (int type, int id, int offset, int length)
{
    // Positions 5 and 6 stay zero from the initializer; the offset fills 11-13 and the length
    // 14-16, so a length of 2048 goes as 0, 16, 0.
    juce::uint8 b[18] = {};
    b[4] = objectTransfer;
    put14LowFirst (b + 7, type);
    put14LowFirst (b + 9, id);
    put21 (b + 11, offset);
    put21 (b + 14, length);
    b[17] = 0xF7;
    return juce::MemoryBlock (b, sizeof (b));
}

juce::MemoryBlock buildEditRequest (int id, int command, int address, int part, int argument)
{
    // ID 4200 goes as 32 then 104 at positions 5 and 6, the reverse order of put14LowFirst.
    juce::uint8 b[12] = {};
    b[4] = septet (command);
    b[5] = septet (id >> 7); // the edit family sends the high septet first
    b[6] = septet (id);
    b[7] = septet (address);
    b[8] = septet (part);
    b[9] = septet (argument);
    b[10] = modeRequest;
    b[11] = 0xF7;
    return juce::MemoryBlock (b, sizeof (b));
}

juce::MemoryBlock buildStoreUnderId (juce::uint8 deviceId, int command, int id, int value, const juce::String& name)
{
    // An 18-byte zeroed field receives the encoded name, whose bytes are then copied one by one
    // into the message.
    juce::MemoryBlock field (18, true);
    encodeObjectName (name, field);

    // b[0] holds the 0xF0 itself, so layout position n is b[n + 1]: the device ID lands at
    // position 3, the mode at 10, the name at 11-28 and the end byte at 29, 31 bytes in all.
    juce::uint8 b[31] = { 0xF0, 0x07, 0x46, 0x08, septet (deviceId) };
    auto* p = b + 1; // positions count from the byte after 0xF0
    p[4] = septet (command);
    p[5] = septet (id >> 7);
    p[6] = septet (id);
    p[7] = septet (value);
    p[8] = 0;
    p[9] = 0;
    p[10] = modeStore;
    // A byte above 0x7F would end the message on the wire: such characters go as blanks.
    for (int i = 0; i < 18; ++i)
        p[11 + i] = (juce::uint8) field[(size_t) i] < 0x80 ? (juce::uint8) field[(size_t) i] : (juce::uint8) ' ';
    p[29] = 0xF7;
    return juce::MemoryBlock (b, sizeof (b));
}

juce::MemoryBlock buildProgramPartWrite (int channel, int part, int mode, const juce::MemoryBlock& payload)
{
    juce::uint8 b[11] = {};
    b[4] = editProgram;
    b[5] = 0;
    b[6] = 0;
    b[7] = septet (channel);
    b[8] = septet (part);
    b[9] = 0;
    b[10] = septet (mode);

    juce::MemoryBlock body (b, sizeof (b));
    const auto packed = SevenBitPacking::packSysExData (payload);
    body.append (packed.getData(), packed.getSize());
    return body;
}

int read14LowFirst (const juce::uint8* m, size_t size, size_t pos) noexcept
{
    // A position at or past size reads as 0 and each byte is masked to its septet, so a short
    // message gives partial values instead of reading past the buffer; bytes 5 and 2 read as 5 + 2
    // × 128 = 261.
    auto at = [&] (size_t i) { return i < size ? (int) (m[i] & 0x7F) : 0; };
    return at (pos) | (at (pos + 1) << 7);
}

int read21 (const juce::uint8* m, size_t size, size_t pos) noexcept
{
    auto at = [&] (size_t i) { return i < size ? (int) (m[i] & 0x7F) : 0; };
    // The same rule over three positions: 0, 16, 1 read as 16 × 128 + 1 × 16384 = 18432.
    return at (pos) | (at (pos + 1) << 7) | (at (pos + 2) << 14);
}

std::optional<ObjectInfo> readObjectInfo (const juce::MemoryBlock& message)
{
    const auto* m = bytesOf (message);
    const auto size = message.getSize();
    if (size < (size_t) objectInfoMinLength)
        return std::nullopt;

    ObjectInfo info;
    info.type = read14LowFirst (m, size, 7);
    info.id = read14LowFirst (m, size, 9);
    info.size = read21 (m, size, 11);

    char name[objectNameLength];
    std::memset (name, ' ', sizeof (name));
    // The name stops before the last two positions, so a 20-byte message reads only positions
    // 15-18 and the other characters stay blanks.
    const auto lastNamePos = juce::jmin ((size_t) objectNameStart + objectNameLength - 1, size - 2);
    for (size_t i = objectNameStart; i <= lastNamePos; ++i)
        name[i - objectNameStart] = (int8_t) m[i] < 20 ? ' ' : (char) m[i];
    info.name = StrictUtf8::decode (name, sizeof (name));
    return info;
}

std::optional<DataPart> readDataPart (const juce::MemoryBlock& message)
{
    const auto* m = bytesOf (message);
    const auto size = message.getSize();
    if (size < (size_t) dataPartFieldsLength)
        return std::nullopt;

    // A message of 18 or 19 positions yields the fields with empty data; from 20 on, size - 20
    // packed bytes starting at position 17 are unpacked, so a 30-position message hands positions
    // 17-26 to the unpacker.
    DataPart part;
    part.type = read14LowFirst (m, size, 7);
    part.id = read14LowFirst (m, size, 9);
    part.offset = read21 (m, size, 11);
    part.length = read21 (m, size, 14);

    // Positions L - 3 and L - 2 follow the data and are not part of it.
    if (size >= (size_t) dataPartMinLength)
        part.data = SevenBitPacking::unpackSysExData (m + dataPartHeaderLength, size - dataPartMinLength);
    return part;
}

juce::String getNackText (int code)
{
    // Codes 0, 1, 5, negatives and any above 10 give an empty string.
    switch (code)
    {
        case 2: return "Nack_bad_checksum";
        case 3: return "Nack_bad_type_or_id";
        case 4: return "Nack_object_not_found";
        case 6: return "Nack_object_not_prepared";
        case 7: return "Nack_size_or_offset_bad";
        case 8: return "Nack_no_mem_to_process";
        case 9: return "Nack_object_being_edited";
        case 10: return "Nack_mismatched_type_id";
        default: return {};
    }
}
} // namespace ObjectTransferMessages
