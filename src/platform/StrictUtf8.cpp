/*
 * Checks and decodes runs of UTF-8 bytes that may end early at a zero byte. sequenceLength judges
 * one sequence at a time: the lead byte fixes the length and the range the second byte must lie
 * in, and the remaining bytes must be continuation bytes. isValid walks the run with it. decode
 * walks it the same way, turning each sequence into a code point with codePointAt, and starts over
 * at one character per byte as soon as any sequence fails.
 */
#include "platform/StrictUtf8.h"

#include <cstring>
#include <iterator>

namespace
{
bool isContinuation (juce::uint8 b) noexcept
{
    // Continuation bytes have the form 10xxxxxx, which is 0x80 to 0xBF.
    return (b & 0xC0) == 0x80;
}

size_t lengthUpToZero (const juce::uint8* data, size_t size) noexcept
{
    const auto* zero = static_cast<const juce::uint8*> (std::memchr (data, 0, size));
    // With no zero byte, the whole size counts.
    return zero != nullptr ? (size_t) (zero - data) : size;
}

// Expects a length that sequenceLength has already checked, and masks the lead byte's payload bits
// by that length. For C3 A9: (0x03 << 6) | 0x29 gives U+00E9.
juce::juce_wchar codePointAt (const juce::uint8* p, int length) noexcept
{
    switch (length)
    {
        case 1: return p[0];
        case 2: return ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        case 3: return ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        default: return ((p[0] & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    }
}
} // namespace

int StrictUtf8::sequenceLength (const juce::uint8* p, size_t size) noexcept
{
    if (size == 0)
        return 0;

    const auto lead = p[0];
    if (lead < 0x80)
        return 1;

    // The range the second byte must lie in shuts out overlong forms (E0, F0),
    // surrogates (ED) and values above U+10FFFF (F4); C0, C1 and F5-FF never lead.
    int length = 0;
    juce::uint8 low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)      length = 2;
    else if (lead == 0xE0)                 { length = 3; low = 0xA0; }
    else if (lead == 0xED)                 { length = 3; high = 0x9F; }
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0)                 { length = 4; low = 0x90; }
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else if (lead == 0xF4)                 { length = 4; high = 0x8F; }
    else                                   return 0;

    // The range check on p[1] also makes it a continuation byte, since low and high stay within
    // 0x80-0xBF, so the loop below starts at the third byte.
    if (size < (size_t) length || p[1] < low || p[1] > high)
        return 0;

    for (int i = 2; i < length; ++i)
        if (! isContinuation (p[i]))
            return 0;

    return length;
}

bool StrictUtf8::isValid (const void* data, size_t size) noexcept
{
    const auto* p = static_cast<const juce::uint8*> (data);
    // A null pointer counts as valid only for an empty run.
    if (p == nullptr)
        return size == 0;

    size = lengthUpToZero (p, size);
    for (size_t i = 0; i < size;)
    {
        const auto length = sequenceLength (p + i, size - i);
        if (length == 0)
            return false;
        i += (size_t) length;
    }
    return true;
}

juce::String StrictUtf8::decode (const void* data, size_t size)
{
    const auto* p = static_cast<const juce::uint8*> (data);
    if (p == nullptr || size == 0)
        return {};

    size = lengthUpToZero (p, size);
    if (size == 0)
        return {};

    // Code points never outnumber bytes; names (most calls) fit on the stack.
    juce::juce_wchar local[64];
    juce::HeapBlock<juce::juce_wchar> heap;
    auto* chars = local;
    if (size > std::size (local))
    {
        heap.malloc (size);
        chars = heap.get();
    }

    size_t count = 0;
    for (size_t i = 0; i < size;)
    {
        const auto length = sequenceLength (p + i, size - i);
        if (length == 0)
        {
            // One bad sequence throws away everything decoded so far. E0 80 80 fails because 80 <
            // A0, and so becomes U+00E0 U+0080 U+0080. Because the run is cut at the first zero,
            // every byte here is 1 or above.
            count = 0;
            for (size_t b = 0; b < size; ++b)
                chars[count++] = p[b];
            break;
        }

        chars[count++] = codePointAt (p + i, length);
        i += (size_t) length;
    }

    return juce::String (juce::CharPointer_UTF32 (chars), count);
}
