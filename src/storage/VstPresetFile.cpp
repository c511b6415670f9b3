/*
 * Builds and takes apart VST 2 program and bank files. makeHeader lays out the big-endian header
 * shared by both kinds in front of the chunk. The extract functions find the plug-in's chunk
 * marker within a bounded search and copy bytes only after checking they lie wholly inside the
 * file.
 */
#include "storage/VstPresetFile.h"

#include <cstring>

namespace
{
constexpr int pluginId = ('Z' << 24) | ('Q' << 16) | ('_' << 8) | '6';
constexpr int pluginVersion = 0x00010000;
constexpr int vstParameterCount = 2314;
constexpr int bankChunkSize = 19227;
constexpr int programChunkSize = 330;
constexpr int programChunkHeader = 30;
constexpr int slotSize = 300;

// Writes the value big-endian: 0x00010000 becomes the bytes 00 01 00 00. The caller must ensure
// offset + 4 is inside the block.
void putInt (juce::MemoryBlock& block, int offset, int value)
{
    auto* d = static_cast<uint8_t*> (block.getData()) + offset;
    const auto v = (uint32_t) value;
    d[0] = (uint8_t) (v >> 24);
    d[1] = (uint8_t) (v >> 16);
    d[2] = (uint8_t) (v >> 8);
    d[3] = (uint8_t) v;
}

void putText (juce::MemoryBlock& block, int offset, const char* text)
{
    block.copyFrom (text, offset, std::strlen (text));
}

/** The fields both kinds share: magic, sizes, kind, version, ID and plug-in version. */
juce::MemoryBlock makeHeader (int headerSize, const juce::MemoryBlock& chunk, const char* kind, int count)
{
    // The block is zeroed, so fields not written, such as the program name field, stay zero.
    juce::MemoryBlock file ((size_t) headerSize + chunk.getSize(), true);
    putText (file, 0, "CcnK");
    // The size field counts every byte after the magic and itself: a 60-byte program header with a
    // 330-byte chunk stores 382.
    putInt (file, 4, (int) file.getSize() - 8);
    putText (file, 8, kind);
    putInt (file, 12, 1);
    putInt (file, 16, pluginId);
    putInt (file, 20, pluginVersion);
    putInt (file, 24, count);
    // The chunk's size takes the header's last four bytes: offset 56 for a program header, 156 for
    // a bank header.
    putInt (file, headerSize - 4, (int) chunk.getSize());
    file.copyFrom (chunk.getData(), headerSize, chunk.getSize());
    return file;
}

/** The bytes [start, start + length) when they lie wholly inside the file, else empty. */
juce::MemoryBlock takeInside (const juce::MemoryBlock& file, int start, int length)
{
    // The 64-bit sum keeps a large start plus length from overflowing the check.
    if (start < 0 || (int64_t) start + length > (int64_t) file.getSize())
        return {};
    return juce::MemoryBlock (static_cast<const char*> (file.getData()) + start, (size_t) length);
}
} // namespace

int VstPresetFile::findChunkMarker (const char* marker, const juce::MemoryBlock& block, int n)
{
    const auto length = (int) std::strlen (marker);
    const auto size = (int64_t) block.getSize();
    const auto* data = static_cast<const uint8_t*> (block.getData());

    // Only start positions below n are tried, and only while the whole marker still fits in the
    // block.
    for (int p = 0; p < n && p + (int64_t) length <= size; ++p)
    {
        int k = 0;
        while (k < length && data[p + k] == (uint8_t) marker[k])
            ++k;
        if (k == length)
            return p;
    }
    return -1;
}

juce::MemoryBlock VstPresetFile::buildBankFile (const juce::MemoryBlock& bankChunk)
{
    return makeHeader (bankHeaderSize, bankChunk, "FBCh", 64);
}

juce::MemoryBlock VstPresetFile::buildProgramFile (const juce::MemoryBlock& programChunk, const juce::String& name)
{
    auto file = makeHeader (programHeaderSize, programChunk, "FPCh", vstParameterCount);
    auto* field = static_cast<char*> (file.getData()) + 28;
    // Writes at most 27 bytes into the 28-byte field at offset 28, so its last byte stays the zero
    // left by makeHeader.
    for (int i = 0; i < juce::jmin (27, name.length()); ++i)
    {
        const auto c = name[i];
        // A character outside printable ASCII (32..126) is stored as a space.
        field[i] = (char) (c < 32 || c > 126 ? ' ' : c);
    }
    return file;
}

juce::MemoryBlock VstPresetFile::extractBankChunk (const juce::MemoryBlock& file)
{
    const auto p = findChunkMarker (bankMarker, file, bankMarkerSearch);
    // The chunk is taken from the marker on, since the marker opens it.
    return p < 0 ? juce::MemoryBlock() : takeInside (file, p, bankChunkSize);
}

juce::MemoryBlock VstPresetFile::extractProgramSlot (const juce::MemoryBlock& file)
{
    const auto p = findChunkMarker (programMarker, file, programMarkerSearch);
    // The whole 330-byte chunk must fit, not only the slot: a marker at 60 needs a file of at
    // least 390 bytes, and the slot is then bytes 90..389.
    if (p < 0 || (int64_t) p + programChunkSize > (int64_t) file.getSize())
        return {};
    return takeInside (file, p + programChunkHeader, slotSize);
}
