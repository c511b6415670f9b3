#pragma once

#include <juce_core/juce_core.h>

/** The arrangement library in memory: its entries in order, whether they changed
    since the last read or write, and the path of the library's own file. Held by the
    library panel's list. Message thread only. */
class ArrangementLibrary
{
public:
    explicit ArrangementLibrary (juce::File ownFile) : libraryPath (std::move (ownFile)) {}

    /** Appends an entry of a name and the state bytes of an arrangement. */
    void addEntry (const juce::String& name, const juce::MemoryBlock& state);
    void clearEntries();
    void removeEntry (int index);
    /** Renames an entry; an empty name or an index outside the entries changes nothing. */
    bool renameEntry (int index, const juce::String& name);

    int size() const noexcept { return entries.size(); }
    juce::String getName (int index) const;
    juce::MemoryBlock getState (int index) const;

    enum class LoadResult
    {
        missing,  ///< no such file: nothing changed
        loaded,   ///< the file's entries replaced the library
        nothing,  ///< the file holds no entries: the library kept its entries
        damaged   ///< the file does not add up: nothing changed
    };

    /** Reads a library file; only a whole, consistent file replaces the entries. */
    LoadResult loadFile (const juce::File& file);
    /** The same on file bytes held in memory. */
    LoadResult loadData (const juce::MemoryBlock& data);

    /** Writes the library (temporary file, then rename); a library without entries is
        not written. A failed write keeps the library marked as modified and gives false. */
    bool saveFile (const juce::File& file);

    juce::OwnedArray<juce::MemoryBlock> entries;
    bool modified = false;
    const juce::File libraryPath;

private:
    JUCE_DECLARE_NON_COPYABLE (ArrangementLibrary)
};
