#include "storage/PortsFile.h"

namespace
{
/** UTF-8 text of a byte range; bytes that are not valid UTF-8 are taken one character
    per byte, as files that stored the low 8 bits of each character hold them. */
juce::String textOf (const juce::uint8* data, int size)
{
    // A name ends at a zero byte, as text does.
    for (int i = 0; i < size; ++i)
        if (data[i] == 0)
            size = i;

    if (size <= 0)
        return {};

    juce::HeapBlock<char> copy ((size_t) size + 1, true);
    std::memcpy (copy.get(), data, (size_t) size);

    if (juce::CharPointer_UTF8::isValidString (copy.get(), size))
        return juce::String::fromUTF8 (copy.get(), size);

    juce::String text;
    text.preallocateBytes ((size_t) size * 2);
    for (int i = 0; i < size; ++i)
        text += juce::String::charToString ((juce::juce_wchar) data[i]);
    return text;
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
