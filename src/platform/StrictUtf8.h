#pragma once

#include <cstddef>
#include <juce_core/juce_core.h>

/** The one way outside bytes (files, host state, SysEx) become text. JUCE's own UTF-8
    reading accepts overlong forms (C0 80 passes its validity test and then breaks the
    string built from it), so every reader hands its bytes to this strict decoder
    instead. Plain functions; any bytes are safe; any thread but the audio thread. */
struct StrictUtf8
{
    /** The length of the well-formed UTF-8 sequence at data[0] (1 to 4), or 0 when the
        bytes there are not one: overlong forms, surrogates (U+D800-DFFF), values above
        U+10FFFF, stray continuation bytes and sequences cut off by the end. */
    static int sequenceLength (const juce::uint8* data, size_t size) noexcept;

    /** True when the bytes up to size or the first zero byte are well-formed UTF-8. */
    static bool isValid (const void* data, size_t size) noexcept;

    /** The text of the bytes up to size or the first zero byte: read as UTF-8 when they
        are all well-formed, otherwise taken one character per byte (U+0001-U+00FF, as
        files that kept the low 8 bits of each character hold them). */
    static juce::String decode (const void* data, size_t size);
};
