/*
 * Converts between 8-bit payloads and 7-bit data bytes by reading the payload as one bit stream,
 * least significant bit first. It also cuts ranges out of blocks: copyBlockRange and copyTail both
 * go through copyRange, which clamps both ends to the block, so out-of-range or reversed positions
 * give an empty block.
 */
#include "model/SevenBitPacking.h"

#include <climits>

namespace SevenBitPacking
{
juce::MemoryBlock packSysExData (const void* data, size_t size)
{
    const auto* in = static_cast<const uint8_t*> (data);
    // 8n bits need ceil (8n / 7) septets, plus one byte for 0xF7. For example, 3 bytes give 24
    // bits, so 3 + 1 + 1 = 5 bytes: four septets and the end mark.
    juce::MemoryBlock out (size + (size + 6) / 7 + 1, false);
    auto* o = static_cast<uint8_t*> (out.getData());
    size_t n = 0;

    // Bits go out in stream order: whatever is left of the previous byte first.
    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < size; ++i)
    {
        // At most 6 leftover bits plus 8 new ones are held at a time, so 32 bits never overflow.
        bits |= (uint32_t) in[i] << count;
        count += 8;
        while (count >= 7)
        {
            o[n++] = (uint8_t) (bits & 0x7F);
            bits >>= 7;
            count -= 7;
        }
    }
    // The last partial septet carries the leftover low bits, with its upper bits zero.
    if (count > 0)
        o[n++] = (uint8_t) (bits & 0x7F);

    o[n++] = 0xF7;
    jassert (n == out.getSize());
    return out;
}

juce::MemoryBlock packSysExData (const juce::MemoryBlock& bytes)
{
    return packSysExData (bytes.getData(), bytes.getSize());
}

juce::MemoryBlock unpackSysExData (const void* data, size_t size)
{
    const auto* in = static_cast<const uint8_t*> (data);
    if (size > 0 && in[size - 1] == 0xF7)
        --size;

    // Bits that do not fill a whole byte are dropped. For example, 4 septets are 28 bits, which
    // give 3 bytes, and the last 4 bits are lost.
    juce::MemoryBlock out (size * 7 / 8, false);
    auto* o = static_cast<uint8_t*> (out.getData());
    size_t n = 0;

    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < size; ++i)
    {
        bits |= (uint32_t) (in[i] & 0x7F) << count;
        count += 7;
        if (count >= 8)
        {
            o[n++] = (uint8_t) (bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }

    jassert (n == out.getSize());
    return out;
}

juce::MemoryBlock unpackSysExData (const juce::MemoryBlock& septets)
{
    return unpackSysExData (septets.getData(), septets.getSize());
}

juce::MemoryBlock copyNameBytes (const juce::MemoryBlock& bytes, int maximum)
{
    const auto limit = (size_t) juce::jmax (0, maximum);
    size_t n = 0;
    // Bytes are compared as signed, so 128 and up also end the name, along with anything below 20.
    while (n < bytes.getSize() && n < limit && (int8_t) bytes[n] >= 20)
        ++n;
    return juce::MemoryBlock (bytes.getData(), n);
}

juce::MemoryBlock copyRange (const juce::MemoryBlock& block, int start, int end)
{
    const auto size = (int64_t) block.getSize();
    const auto first = juce::jlimit ((int64_t) 0, size, (int64_t) start);
    const auto last = juce::jlimit (first, size, (int64_t) end);
    if (last <= first)
        return {};
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + first, (size_t) (last - first));
}

juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& block, int start, int count)
{
    // start + count is summed in 64 bits and clamped to int, so a large count cannot wrap around
    // to a negative end.
    return copyRange (block, start, (int) juce::jlimit ((int64_t) INT_MIN, (int64_t) INT_MAX, (int64_t) start + count));
}

juce::MemoryBlock copyTail (const juce::MemoryBlock& block, int start)
{
    // The end is clamped to INT_MAX, so blocks larger than an int are cut there.
    return copyRange (block, start, (int) juce::jmin ((size_t) INT_MAX, block.getSize()));
}
} // namespace SevenBitPacking
