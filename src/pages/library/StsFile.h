#pragma once

#include "pages/library/ArrangementListView.h"
#include "storage/ArrangementLibrary.h"

/** The library panel's list: it holds the arrangement library and shows one row per
    entry. Message thread only. */
class StsFile : public ArrangementListView
{
public:
    explicit StsFile (const juce::File& libraryPath) : library (libraryPath) {}

    /** One row per entry in entry order, nothing selected, the first page shown. */
    void rebuildRows();
    /** Appends an entry and its row, keeping the selection and the scroll position. */
    void addEntry (const juce::String& name, const juce::MemoryBlock& state);

    ArrangementLibrary library;

protected:
    juce::String getRowName (int entry) const override { return library.getName (entry); }
};
