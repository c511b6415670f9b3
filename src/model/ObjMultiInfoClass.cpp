/*
 * Stores the text that arrives with a multi under the ID carried in the message, and reads it back
 * as display text with unprintable bytes dropped.
 */
#include "model/ObjBankClass.h"

#include <string>

#include "model/SevenBitPacking.h"
#include "platform/StrictUtf8.h"

void ObjMultiInfoClass::storeReceivedObject (const juce::MemoryBlock& message)
{
    const auto* m = static_cast<const juce::uint8*> (message.getData());
    if (message.getSize() < 12)
        return;

    // Two 7-bit bytes form the ID: for example, bytes 1 and 2 give 1 * 128 + 2 = 130.
    const int id = (m[5] & 0x7F) * 128 + (m[6] & 0x7F); // the edit family: high septet first
    const auto payload = SevenBitPacking::unpackSysExData (m + 11, message.getSize() - 11);

    // Bytes 8 and 9 mark whether the multi carries a text; it starts at byte 10.
    juce::MemoryBlock text;
    if (payload.getSize() >= 10 && (payload[8] != 0 || payload[9] != 0))
        text = SevenBitPacking::copyNameBytes (SevenBitPacking::copyTail (payload, 10), (int) payload.getSize());

    // When the multi carries no text, an empty block is passed on as the object.
    store.replaceObject (id, text);
}

juce::String ObjMultiInfoClass::getInfoText (int id) const
{
    const auto bytes = store.copyObject (id);
    std::string kept;
    kept.reserve (bytes.getSize());
    for (size_t i = 0; i < bytes.getSize(); ++i)
    {
        const auto c = (juce::uint8) bytes[i];
        // Bytes 0 and 128 and above are dropped, and '@' shows as a blank.
        if (c == 0 || c >= 128)
            continue;
        kept += c == '@' ? ' ' : (char) c;
    }
    return StrictUtf8::decode (kept.data(), kept.size());
}
