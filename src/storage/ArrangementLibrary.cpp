/*
 * Keeps the library's entries as raw blocks in LibraryFile's entry layout, a name field followed
 * by an arrangement's state bytes. LibraryFile builds, reads and serialises these blocks, and
 * FileMan moves whole files. Adding, removing and renaming set the modified flag; a load that ends
 * in loaded or nothing clears it, and so does a save that writes.
 */
#include "storage/ArrangementLibrary.h"

#include "storage/FileMan.h"
#include "storage/LibraryFile.h"

void ArrangementLibrary::addEntry (const juce::String& name, const juce::MemoryBlock& state)
{
    auto* entry = entries.add (new juce::MemoryBlock());
    LibraryFile::buildEntry (*entry, state, name);
    modified = true;
}

void ArrangementLibrary::clearEntries()
{
    for (int i = entries.size(); --i >= 0;)
        entries.remove (i);
}

void ArrangementLibrary::removeEntry (int index)
{
    // An index outside the entries changes nothing and leaves modified as it was.
    if (! juce::isPositiveAndBelow (index, entries.size()))
        return;
    entries.remove (index);
    modified = true;
}

bool ArrangementLibrary::renameEntry (int index, const juce::String& name)
{
    if (name.isEmpty() || ! juce::isPositiveAndBelow (index, entries.size()))
        return false;
    LibraryFile::setEntryName (*entries[index], name);
    modified = true;
    return true;
}

juce::String ArrangementLibrary::getName (int index) const
{
    return juce::isPositiveAndBelow (index, entries.size()) ? LibraryFile::getEntryName (*entries[index]) : juce::String();
}

juce::MemoryBlock ArrangementLibrary::getState (int index) const
{
    return juce::isPositiveAndBelow (index, entries.size()) ? LibraryFile::getEntryState (*entries[index]) : juce::MemoryBlock();
}

ArrangementLibrary::LoadResult ArrangementLibrary::loadFile (const juce::File& file)
{
    // An empty path or a missing file returns before anything is read.
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return LoadResult::missing;
    return loadData (readFileToBlock (file));
}

ArrangementLibrary::LoadResult ArrangementLibrary::loadData (const juce::MemoryBlock& data)
{
    switch (LibraryFile::parse (data, entries))
    {
        case LibraryFile::ParseResult::entries:
            modified = false;
            return LoadResult::loaded;
        case LibraryFile::ParseResult::nothing:
            modified = false;
            return LoadResult::nothing;
        case LibraryFile::ParseResult::damaged:
        // A damaged file leaves both the entries and the modified flag as they were, since parse
        // fills the list only when it succeeds.
        default:
            return LoadResult::damaged;
    }
}

bool ArrangementLibrary::saveFile (const juce::File& file)
{
    // An empty library writes nothing and reports success, leaving modified as it was.
    if (entries.isEmpty())
        return true;

    if (! writeBlockToFile (LibraryFile::serialize (entries), file))
        return false;

    modified = false;
    return true;
}
