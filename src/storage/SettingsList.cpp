/*
 * Keeps the settings list's defaults, reads its entries as saturating decimal numbers, and
 * converts the list to and from the settings file's "^|" … "|^" text. setDefaults fills a fixed
 * nine-entry start, pads it to loadedSize and then marks one index. getNumber and parseNumber
 * share one reading rule. decodeSettingsText searches the UTF-8 bytes for marker pairs, so it does
 * the reverse of encodeSettingsText for entries that hold no markers themselves.
 */
#include "storage/SettingsList.h"

#include <limits>
#include <string>

#include "platform/StrictUtf8.h"

void SettingsList::setDefaults()
{
    clear();

    // These nine entries take indices 0..8, so editorWidth (6) and editorHeight (7) start empty
    // and hostToInstrument (8) starts as "1".
    for (auto* entry : { "1.0.0 - 0 0 0", "-1", "-1", "-1", "100", "0", "", "", "1" })
        add (entry);

    // Pads with "0" up to index 54: 46 entries after the nine above.
    while (size() < loadedSize)
        add ("0");

    set (programChangeWithAutomation, "1");
}

int SettingsList::getNumber (int index) const
{
    // An index below 0 or at or past the end reads as 0 without touching the list.
    return juce::isPositiveAndBelow (index, size()) ? parseNumber (getReference (index)) : 0;
}

void SettingsList::setEntry (int index, const juce::String& text)
{
    // A negative index is ignored, and a too-large one lands at size(), not at index: with 10
    // entries, setEntry (20, t) stores t at index 10.
    if (juce::isPositiveAndBelow (index, size()))
        set (index, text);
    else if (index >= 0)
        add (text);
}

int SettingsList::parseNumber (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();

    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');

    // The value is held at most 2^31 so the 64-bit product never overflows on long digit runs; as
    // a negative, 2^31 is exactly the int minimum.
    constexpr int64_t limit = (int64_t) std::numeric_limits<int>::max() + 1;
    int64_t value = 0;

    for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
        value = std::min (limit, value * 10 + (c - '0'));

    if (negative)
        return (int) -value;

    // A positive value is cut down to 2147483647, so "99999999999" reads as that.
    return (int) std::min (value, (int64_t) std::numeric_limits<int>::max());
}

//==============================================================================
juce::String encodeSettingsText (const juce::StringArray& list)
{
    juce::String text;

    // An empty list gives an empty text.
    for (const auto& entry : list)
        text << "^|" << entry << "|^";

    return text;
}

juce::StringArray decodeSettingsText (const juce::String& text)
{
    // The markers are plain ASCII, so the search runs over the UTF-8 bytes.
    const std::string bytes (text.toRawUTF8());
    const auto npos = std::string::npos;

    juce::StringArray entries;
    size_t position = 0;
    size_t open = 0, close = 0;
    bool haveOpen = false, haveClose = false;

    while (position < bytes.size())
    {
        // Each marker is searched again only once the position has passed it, which
        // keeps the whole decoding linear in the text's length.
        if (! haveOpen || open < position)
        {
            open = bytes.find ("^|", position);
            haveOpen = true;
        }

        if (! haveClose || close < position)
        {
            close = bytes.find ("|^", position);
            haveClose = true;
        }

        // A closing marker at byte 0 stops decoding, like a missing marker.
        if (open == npos || close == npos || close == 0)
            break;

        // An empty record, or a closing marker that does not start after the opening marker's two
        // bytes, gives an empty entry.
        if (close > open + 2)
            entries.add (StrictUtf8::decode (bytes.data() + open + 2, close - open - 2));
        else
            entries.add ({});

        position = close + 1;
    }

    return entries;
}
