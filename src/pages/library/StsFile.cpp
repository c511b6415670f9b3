/*
 * Keeps the list's rows in step with the library: a rebuild maps row i to entry i, and an added
 * entry gets one row appended at the end.
 */
#include "pages/library/StsFile.h"

void StsFile::rebuildRows()
{
    juce::Array<int> rows;
    for (int i = 0; i < library.size(); ++i)
        rows.add (i);
    setRows (rows);
}

void StsFile::addEntry (const juce::String& name, const juce::MemoryBlock& state)
{
    library.addEntry (name, state);
    rowIds.add (library.size() - 1);
    rowCount = rowIds.size();
    repaint();
}
