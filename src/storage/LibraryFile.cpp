/*
 * Lays out the library file and its entries. A file is an entry count followed by each entry's
 * length and bytes. Every number is a fixed field of numberSize bytes, each byte holding 7 bits,
 * least significant first. An entry is a fixed name field followed by an arrangement's state
 * bytes. serialize and parse convert between an entry list and a file, and buildDefaultImage
 * builds a starting library in the same format.
 */
#include "storage/LibraryFile.h"

#include "storage/FileMan.h"

juce::MemoryBlock LibraryFile::writeNumber (int value)
{
    juce::MemoryBlock block ((size_t) numberSize, true);
    // Negative values are written as 0. The loop stops once the remaining bits are zero and leaves
    // the rest of the field zero, so 300 = 2 x 128 + 44 is stored as 44, 2, then zeros.
    auto v = (uint32_t) juce::jmax (0, value);
    auto* d = static_cast<uint8_t*> (block.getData());
    for (int k = 0; k < numberSize && v != 0; ++k, v >>= 7)
        d[k] = (uint8_t) (v & 0x7f);
    return block;
}

namespace
{
/** The value of ten digits, or -1 when a digit is not 7-bit or the value is not a
    non-negative 32-bit int: such a number was never written by a library. */
int64_t decodeNumber (const juce::MemoryBlock& block, int64_t position)
{
    if (position < 0 || position + LibraryFile::numberSize > (int64_t) block.getSize())
        return -1;

    const auto* d = static_cast<const uint8_t*> (block.getData()) + position;
    int64_t value = 0;
    // Bytes are read from the last, most significant one down; checking the range after each step
    // keeps the value far below int64's limit before the next shift.
    for (int k = LibraryFile::numberSize; --k >= 0;)
    {
        if (d[k] > 0x7f)
            return -1;
        value = (value << 7) | d[k];
        if (value > 0x7fffffff)
            return -1;
    }
    return value;
}
} // namespace

int LibraryFile::readNumber (const juce::MemoryBlock& block, int position)
{
    return (int) juce::jmax ((int64_t) 0, decodeNumber (block, position));
}

void LibraryFile::buildEntry (juce::MemoryBlock& entry, const juce::MemoryBlock& state, const juce::String& name)
{
    entry.setSize ((size_t) nameFieldSize, true);
    // setSize zeroes only added bytes, so the fill clears any name or state the block held before.
    entry.fillWith (0);
    setEntryName (entry, name);
    entry.append (state.getData(), state.getSize());
}

juce::String LibraryFile::getEntryName (const juce::MemoryBlock& entry)
{
    if (entry.getSize() < (size_t) nameFieldSize)
        return {};

    juce::String name;
    const auto* d = static_cast<const uint8_t*> (entry.getData());
    for (int i = 0; i < nameChars; ++i)
        if (d[i] > 13 && d[i] < 128)
            name += (juce::juce_wchar) d[i];
    return name;
}

juce::MemoryBlock LibraryFile::getEntryState (const juce::MemoryBlock& entry)
{
    // An entry of exactly the name field's size has no state and gives an empty block.
    if (entry.getSize() <= (size_t) nameFieldSize)
        return {};
    return juce::MemoryBlock (static_cast<const char*> (entry.getData()) + nameFieldSize, entry.getSize() - (size_t) nameFieldSize);
}

void LibraryFile::setEntryName (juce::MemoryBlock& entry, const juce::String& name)
{
    if (entry.getSize() < (size_t) nameFieldSize)
        return;

    auto* d = static_cast<uint8_t*> (entry.getData());
    // Each character keeps only its low byte; characters past nameChars are dropped, and unused
    // places are zeroed.
    for (int i = 0; i < nameChars; ++i)
        d[i] = i < name.length() ? (uint8_t) (name[i] & 0xff) : 0;
}

juce::MemoryBlock LibraryFile::serialize (const juce::OwnedArray<juce::MemoryBlock>& entries)
{
    juce::MemoryBlock out;
    if (entries.isEmpty())
        return out;

    out.append (writeNumber (entries.size()).getData(), (size_t) numberSize);
    for (auto* entry : entries)
    {
        out.append (writeNumber ((int) entry->getSize()).getData(), (size_t) numberSize);
        out.append (entry->getData(), entry->getSize());
    }
    return out;
}

LibraryFile::ParseResult LibraryFile::parse (const juce::MemoryBlock& file, juce::OwnedArray<juce::MemoryBlock>& out)
{
    const auto size = (int64_t) file.getSize();
    // A file of fewer than 12 bytes counts as holding no entries.
    if (size < 12)
        return ParseResult::nothing;

    const auto count = decodeNumber (file, 0);
    if (count < 0)
        return ParseResult::damaged;
    if (count < 1)
        return ParseResult::nothing;

    // Every entry needs its length field, so a count the bytes cannot hold is refused
    // before anything is built.
    if (count > (size - numberSize) / numberSize)
        return ParseResult::damaged;

    juce::OwnedArray<juce::MemoryBlock> read;
    int64_t position = numberSize;
    for (int64_t i = 0; i < count; ++i)
    {
        const auto length = decodeNumber (file, position);
        // Each length must fit within the bytes left after its own field; bytes after the last
        // entry are ignored.
        if (length < 0 || position + numberSize + length > size)
            return ParseResult::damaged;

        position += numberSize;
        read.add (new juce::MemoryBlock (static_cast<const char*> (file.getData()) + position, (size_t) length));
        position += length;
    }

    // out is replaced only after every entry has been read, so a damaged file leaves it as it was.
    out.clear();
    out.swapWith (read);
    return ParseResult::entries;
}

juce::MemoryBlock LibraryFile::buildDefaultImage()
{
    struct Default { const char* name; int programs[16]; };
    static const Default defaults[] = {
        { "Starters", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 } },
        { "Potatoes", { 148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189 } },
        { "Meat", { 30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115 } },
        { "Synths", { 3, 528, 756, 777, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606 } },
        { "Slow Pads", { 1, 10, 287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606 } },
    };
    // Each pair is an offset into the slot and the byte written there, after the name and the
    // program numbers.
    static const std::pair<int, uint8_t> settings[] = {
        { 57, 0x01 }, { 58, 0x01 }, { 69, 0x40 }, { 78, 0x6F }, { 79, 0x22 }, { 80, 0x65 }, { 82, 0x1F },
        { 84, 0x14 }, { 191, 0x7F }, { 194, 0x40 }, { 207, 0x02 }, { 210, 0x2D }, { 212, 0x31 },
    };

    juce::OwnedArray<juce::MemoryBlock> entries;
    for (const auto& d : defaults)
    {
        // An older state header: the processor does not apply these, and the preview
        // finds no programs in them.
        juce::MemoryBlock state;
        state.append ("V90xxPluginSettings", 19);
        state.append ("Version100", 10);

        juce::MemoryBlock slot (300, true);
        auto* s = static_cast<uint8_t*> (slot.getData());
        // Every default entry's slot carries the same space-padded 24-character name; the entry's
        // own name goes into its name field through buildEntry.
        const juce::String slotName = juce::String ("Starters").paddedRight (' ', 24);
        for (int i = 0; i < 24; ++i)
            s[i] = (uint8_t) slotName[i];
        for (int c = 0; c < 16; ++c)
        {
            // Program numbers are stored as 16-bit big-endian pairs at offsets 24 to 55, so 1235
            // becomes 0x04, 0xD3.
            s[24 + 2 * c] = (uint8_t) (d.programs[c] >> 8);
            s[25 + 2 * c] = (uint8_t) d.programs[c];
        }
        for (const auto& [offset, value] : settings)
            s[offset] = value;
        state.append (slot.getData(), slot.getSize());

        auto* entry = entries.add (new juce::MemoryBlock());
        buildEntry (*entry, state, d.name);
    }
    return serialize (entries);
}

juce::File LibraryFile::getDefaultLibraryFile()
{
    // The default library sits in the settings folder, so the result is empty when that folder is
    // unknown.
    return getSettingsFolderFile (juce::String ("Library") + extension);
}
