// Feeds arbitrary bytes through the settings file's reading path: the file's text
// decoding, the record decoder and the numeric reading of every entry.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>

#include "storage/FileMan.h"
#include "storage/SettingsList.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto text = decodeTextFileBytes (juce::MemoryBlock (data, size));

    const auto entries = decodeSettingsText (text);

    // Every record moves the search on by at least one character.
    if ((size_t) entries.size() > (size_t) text.getNumBytesAsUTF8())
        __builtin_trap();

    SettingsList list;
    for (int i = 0; i < juce::jmin (entries.size(), SettingsList::loadedSize); ++i)
        list.add (entries[i]);
    while (list.size() < SettingsList::loadedSize)
        list.add ("0");

    int sum = 0;
    for (int i = 0; i < list.size(); ++i)
        sum ^= list.getNumber (i);

    const auto encoded = encodeSettingsText (list);
    return (sum == 1 && encoded.isEmpty()) ? 1 : 0;
}
