#include "storage/PortsFile.h"

#include "platform/StrictUtf8.h"

namespace
{
/** A name's text: UTF-8, or one character per byte when the bytes are not strictly
    UTF-8 (files that stored the low 8 bits of each character); a name ends at a zero byte. */
juce::String textOf (const juce::uint8* data, int size)
{
    return StrictUtf8::decode (data, (size_t) juce::jmax (0, size));
}
} // namespace

juce::MemoryBlock PortsFile::encode (const juce::StringArray& names)
{
    juce::MemoryBlock block;
    const juce::uint8 ends[] = { inputEnd, outputEnd, thirdEnd };

    for (int i = 0; i < 3; ++i)
    {
        const auto utf8 = names[i].toUTF8();
        block.append (utf8.getAddress(), utf8.sizeInBytes() - 1);
        block.append (ends + i, 1);
    }

    return block;
}

bool PortsFile::decode (const juce::MemoryBlock& bytes, juce::String& input, juce::String& output)
{
    const auto* data = static_cast<const juce::uint8*> (bytes.getData());
    const auto size = (int) bytes.getSize();

    int inputEndAt = -1, outputEndAt = -1;
    for (int i = 0; i < size; ++i)
    {
        if (data[i] == inputEnd)
            inputEndAt = i;
        else if (data[i] == outputEnd)
            outputEndAt = i;
    }

    if (inputEndAt <= 0 || outputEndAt <= 0 || outputEndAt < inputEndAt)
        return false;

    input = textOf (data, inputEndAt);
    output = textOf (data + inputEndAt + 1, outputEndAt - inputEndAt - 1);
    return true;
}
