// The receive dispatch: the instrument's own messages that arrive while no transfer
// engine routes them, written into the object model.
#include "model/RN3Class.h"

#include "model/ObjectTransferMessages.h"
#include "model/SevenBitPacking.h"

namespace
{
using namespace ObjectTransferMessages;

// Cuts the message from position to its end and unpacks those septets into 8-bit bytes; a position
// at or past the end gives an empty block.
juce::MemoryBlock payloadFrom (const juce::MemoryBlock& message, int position)
{
    return SevenBitPacking::unpackSysExData (SevenBitPacking::copyTail (message, position));
}

/** Master part that an edit reply's part code fills (0 for none). */
int masterPartFor (int part) noexcept
{
    // Part codes 0, 1, 2 and 3 go to master parts 3, 2, 1 and 4; any other code gives 0, which
    // dispatchSysEx takes as no part and drops the reply.
    switch (part)
    {
        case 0: return 3;
        case 1: return 2;
        case 2: return 1;
        case 3: return 4;
        default: return 0;
    }
}

// The packed payload starts right after bytes 0 to 10. Byte 10 holds the mode that dispatchSysEx
// checks, and byte 9 is handed on as the layer or zone index.
constexpr int payloadPosition = 11;
constexpr int programLayerReplyLength = 376;
constexpr int programPart2ReplyLength = 118;
constexpr int multiHeadReplyLength = 84;
constexpr int multiHeadNameLength = 20;
// 31 is payloadPosition plus multiHeadNameLength, so a multi head's packed block starts right
// after its 20-byte name.
constexpr int multiHeadBlockPosition = 31;
constexpr int multiSettingsReplyLength = 463;
} // namespace

void RN3Class::dispatchSysEx (const juce::MemoryBlock& message)
{
    const auto* m = static_cast<const juce::uint8*> (message.getData());
    const auto length = (int) message.getSize();
    // A message this short has no command byte at index 4.
    if (length < 5)
        return;

    const int command = m[4];
    if (command == objectTransfer)
    {
        // Object transfer replies go to the fifo whole, before any length or mode check.
        fifo->storeReply (message);
        return;
    }
    if (command == objectTransferAlt)
        return;

    // Everything below reads header bytes up to index 10 and a payload from 11. Only messages of
    // modeData are written into the model.
    if (length < 13 || m[10] != modeData)
        return;

    const int address = m[7];
    const int part = m[8];

    // Without storeLock, the lock is taken on a local section that no other thread sees, so the
    // writes below then run unguarded.
    const juce::CriticalSection none;
    const juce::ScopedLock sl (storeLock != nullptr ? *storeLock : none);

    if (address == storedObjectAddress)
    {
        // The object ID is built from two 7-bit bytes: m[5] = 2 and m[6] = 5 give 2 * 128 + 5 =
        // 261.
        const int id = (m[5] & 0x7F) * 128 + (m[6] & 0x7F);
        if (command == editProgram && part == 4)
        {
            programBank->setReceivedBlock (payloadFrom (message, payloadPosition), id);
        }
        else if (command == editMulti && part == 51)
        {
            setupBank->setReceivedBlock (payloadFrom (message, payloadPosition), id);
            multiInfo.storeReceivedObject (message);
        }
        return;
    }

    switch (command)
    {
        case editProgram:
        {
            auto* program = getEditedProgram (address);
            // Only program addresses 0 to 15 that have an edited program are written.
            if (address > 15 || program == nullptr)
                return;

            // Layer replies are taken only at their exact length. A part 2 reply only marks its
            // arrival, and its payload is not read.
            if (part == 1 && length == programLayerReplyLength)
                program->setLayerData (payloadFrom (message, payloadPosition), m[9]);
            else if (part == 2 && length == programPart2ReplyLength)
                program->notePart2Reply();
            else if (part == 4)
                program->setVptBlock (payloadFrom (message, payloadPosition));
            else if (part == 6)
                program->setPart6Block (payloadFrom (message, payloadPosition));
            return;
        }

        case editMaster:
            if (const int n = masterPartFor (part); n != 0)
                masterObject->setPart (n, payloadFrom (message, payloadPosition));
            return;

        case editMulti:
            // The multi head and settings replies are taken only at their exact lengths; zone and
            // part 51 replies are taken at any length.
            if (part == 0 && length == multiHeadReplyLength)
            {
                // The 20 bytes between the fixed fields and the packed block are the name.
                const auto name = SevenBitPacking::copyBlockRange (message, payloadPosition, multiHeadNameLength);
                editedMulti->setCommonHead (name, payloadFrom (message, multiHeadBlockPosition));
            }
            else if (part == 1 && length == multiSettingsReplyLength)
            {
                editedMulti->setCommonSettings (payloadFrom (message, payloadPosition));
            }
            else if (part == 2)
            {
                editedMulti->setZoneData (payloadFrom (message, payloadPosition), m[9]);
            }
            else if (part == 51)
            {
                editedMulti->setPart51Block (payloadFrom (message, payloadPosition));
            }
            return;

        default:
            return; // 5 and 13 are accepted without effect; others are not ours
    }
}
