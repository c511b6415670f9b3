// Hands arbitrary bytes to the arrangement library reader as a file's content. A file
// that is read gives entries that write back as the bytes they came from.
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "storage/LibraryFile.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::MemoryBlock file (data, size);
    juce::OwnedArray<juce::MemoryBlock> entries;

    if (LibraryFile::parse (file, entries) != LibraryFile::ParseResult::entries)
    {
        fuzzCheck (entries.isEmpty());
        return 0;
    }

    for (auto* entry : entries)
    {
        fuzzCheck (LibraryFile::getEntryName (*entry).length() <= LibraryFile::nameChars);
        fuzzCheck (LibraryFile::getEntryState (*entry).getSize() + LibraryFile::nameFieldSize >= entry->getSize());
    }

    const auto written = LibraryFile::serialize (entries);
    fuzzCheck (written.getSize() <= size && std::memcmp (written.getData(), data, written.getSize()) == 0);
    return 0;
}
