#pragma once

#include <optional>
#include <juce_core/juce_core.h>

/** The instrument's own system-exclusive messages that move objects: the object
    transfer family (object and part requests, data, information and NACK replies) and
    the edit family (part requests, store under an ID, program part writes, edit
    replies). Positions count from the byte after 0xF0: 0 the manufacturer byte, 3 the
    device ID, 4 the command. Bodies built here leave positions 0-3 for the sender to
    fill (MidiCntrState::sendSysExBody); the store-under-ID message is built whole.
    Readers take a received message without its 0xF0 and read only what is there.
    Pure functions, safe on any thread. */
namespace ObjectTransferMessages
{
/** SysExCommand: position 4. */
enum Command
{
    editProgram = 2,
    editMaster = 4,
    editOther = 5,
    editMulti = 11,
    editOther13 = 13,
    objectTransfer = 0x5A,
    objectTransferAlt = 0x5B
};

/** Kind of an object transfer reply, position 5. */
enum ReplyKind
{
    dataPart = 1,
    acknowledgement = 2,
    nack = 3,
    objectInfo = 5
};

/** EditMessage mode, position 10. */
enum EditMode
{
    modeRequest = 0,
    modeData = 1,
    modeWrite = 3,
    modeStore = 0x11
};

/** Position 7 of an edit message that addresses a stored object by its ID. */
constexpr int storedObjectAddress = 32;
/** The most bytes one part request asks for. */
constexpr int maxPartLength = 2048;
/** Positions of a data part before its packed data; its fixed fields with the end
    byte; and the smallest length that can carry data. */
constexpr int dataPartHeaderLength = 17;
constexpr int dataPartFieldsLength = 18;
constexpr int dataPartMinLength = 20;
/** Smallest length of an information reply and where its name lies. */
constexpr int objectInfoMinLength = 14;
constexpr int objectNameStart = 15;
constexpr int objectNameLength = 20;

/** ObjectRequest body for (type, ID): 12 positions. */
juce::MemoryBlock buildObjectRequest (int type, int id);
/** PartRequest body for length bytes of (type, ID) from offset: 18 positions. */
juce::MemoryBlock buildPartRequest (int type, int id, int offset, int length);
/** EditMessage request body (mode 0): 12 positions. */
juce::MemoryBlock buildEditRequest (int id, int command, int address, int part, int argument);
/** The whole store-under-ID message, 0xF0 and header included: 31 bytes on the wire. */
juce::MemoryBlock buildStoreUnderId (juce::uint8 deviceId, int command, int id, int value, const juce::String& name);
/** A program part write into a channel's edit buffer: positions 4-10 are 2, 0, 0,
    channel, part, 0, mode, then the packed payload and 0xF7. */
juce::MemoryBlock buildProgramPartWrite (int channel, int part, int mode, const juce::MemoryBlock& payload);

/** Two septets, low first (object transfer family), and three for 21-bit values. */
int read14LowFirst (const juce::uint8* m, size_t size, size_t pos) noexcept;
int read21 (const juce::uint8* m, size_t size, size_t pos) noexcept;

/** ObjectInfoReply: type, ID, size and the 20-character name. */
struct ObjectInfo
{
    int type = 0, id = 0, size = 0;
    juce::String name;
};
/** Reads an information reply; nothing for one shorter than its fixed fields. The name
    is read from positions 15-34 but not past L - 2; bytes below 20 (as signed bytes)
    read as blanks, and it is filled with blanks to 20 characters. */
std::optional<ObjectInfo> readObjectInfo (const juce::MemoryBlock& message);

/** A data part: where it belongs and its unpacked data. */
struct DataPart
{
    int type = 0, id = 0, offset = 0, length = 0;
    juce::MemoryBlock data;
};
/** Reads a data part; nothing for one shorter than its fixed fields and end byte.
    The data is unpacked from positions 17 to L - 4, empty below 20 positions. */
std::optional<DataPart> readDataPart (const juce::MemoryBlock& message);

/** The text of a NackCode; empty for codes the table does not hold. */
juce::String getNackText (int code);
} // namespace ObjectTransferMessages
