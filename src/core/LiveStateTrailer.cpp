/*
 * Streams the trailer's fields big-endian into a memory stream, hashes every byte written and
 * appends the whole to dest. read checks size, marker, version, index and count, then the check
 * word, and fills out only when all of them pass.
 */
#include "core/LiveStateTrailer.h"

#include "core/ArrangementSlot.h"
#include "core/PlugBank.h"

namespace
{
// Everything before the values. With a 300-byte slot it is 322 bytes, so sizeFor (2) is 322 + 8 +
// 4 = 334.
constexpr size_t headerSize = LiveStateTrailer::markerSize + 2 + 2 + ArrangementSlot::size + 2;
constexpr size_t checkSize = 4;

uint32_t checkWord (const uint8_t* data, size_t size) noexcept
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

void appendBigEndian (juce::MemoryOutputStream& out, uint32_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.writeByte ((char) ((value >> shift) & 0xFF));
}

uint32_t readBigEndian (const uint8_t* p, int bytes) noexcept
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}
} // namespace

size_t LiveStateTrailer::sizeFor (int count) noexcept
{
    // A negative count is sized as 0.
    return headerSize + (size_t) juce::jmax (0, count) * 4 + checkSize;
}

void LiveStateTrailer::write (juce::MemoryBlock& dest) const
{
    juce::MemoryOutputStream out;
    out.write (marker, markerSize);
    appendBigEndian (out, (uint32_t) version, 2);
    appendBigEndian (out, (uint32_t) arrangement, 2);

    juce::MemoryBlock whole (slot);
    // Pads a short slot with zeros or cuts a long one, so the fields after it keep their fixed
    // offsets.
    whole.setSize (ArrangementSlot::size, true);
    out.write (whole.getData(), whole.getSize());

    appendBigEndian (out, (uint32_t) values.size(), 2);
    for (auto v : values)
        appendBigEndian (out, (uint32_t) v, 4);

    // At this point the stream holds every byte except the check word itself.
    appendBigEndian (out, checkWord (static_cast<const uint8_t*> (out.getData()), out.getDataSize()), 4);
    dest.append (out.getData(), out.getDataSize());
}

bool LiveStateTrailer::read (const void* data, size_t size, int expectedCount, LiveStateTrailer& out)
{
    // The size must match exactly, so extra or missing bytes reject the trailer before anything is
    // read.
    if (data == nullptr || expectedCount <= 0 || size != sizeFor (expectedCount))
        return false;

    const auto* p = static_cast<const uint8_t*> (data);
    if (memcmp (p, marker, markerSize) != 0)
        return false;

    const auto* fields = p + markerSize;
    const auto arrangementIndex = (int) readBigEndian (fields + 2, 2);
    if (readBigEndian (fields, 2) != (uint32_t) version || arrangementIndex >= PlugBank::numSlots
        || readBigEndian (fields + 4 + ArrangementSlot::size, 2) != (uint32_t) expectedCount)
        return false;

    if (readBigEndian (p + size - checkSize, 4) != checkWord (p, size - checkSize))
        return false;

    // out is touched only after every check has passed.
    out.arrangement = arrangementIndex;
    out.slot.replaceAll (fields + 4, ArrangementSlot::size);
    out.values.resize ((size_t) expectedCount);
    for (int i = 0; i < expectedCount; ++i)
        out.values[(size_t) i] = (int) readBigEndian (p + headerSize + (size_t) i * 4, 4);

    return true;
}
