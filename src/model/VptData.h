#pragma once

#include <juce_core/juce_core.h>

/** The parsed virtual parameter data of one MIDI channel: the parameter list of the
    channel program's virtual parameter table, the parameter lists of its Insert, AUX 1
    and AUX 2 FX chains, and the map that assigns those parameters to the instrument's
    controllers. Owned by the channel's edited program; rebuilt by MidiCntrState and read
    by the virtual parameter table page, all under MidiCntrState's lock.

    Parsing overwrites entries from index 0 and never removes any, so entries past a
    list's count keep what an earlier parse left there. Every read stays inside the
    parsed block: counts and text lengths are bounded by the bytes really there. */
struct VptData
{
    /** Rows of the virtual parameter table page; name lists hold at least this many texts. */
    static constexpr int nameRows = 39;

    struct ParameterList
    {
        int tag = 0;
        int count = 0;
        juce::Array<int> ids;
        juce::Array<int> values;   // -1: the parameter has no value
        juce::StringArray names;

        int getId (int index) const noexcept { return ids[index]; }
        int getValue (int index) const noexcept { return values[index]; }
        juce::String getName (int index) const { return names[index]; }
    };

    VptData();

    /** Parses a program's virtual parameter table or an FX chain's parameter list into one list. */
    void parseProgramParams (const juce::MemoryBlock& block)     { parseList (programList, block); }
    void parseInsertChainParams (const juce::MemoryBlock& block) { parseList (insertList, block); }
    void parseAux1ChainParams (const juce::MemoryBlock& block)   { parseList (aux1List, block); }
    void parseAux2ChainParams (const juce::MemoryBlock& block)   { parseList (aux2List, block); }

    /** Parses the virtual parameter map (a block of fewer than 6 bytes leaves it empty). */
    void parseVptMap (const juce::MemoryBlock& block);

    /** The name of map entry mapIndex's parameter, found in the program list, then the
        Insert, AUX 1 and AUX 2 lists; empty when no list holds its ID. */
    juce::String getAssignedName (int mapIndex) const;

    /** The name of a map section: "Global", "Synth", "Aux 1", ...; empty for other values. */
    static juce::String getSectionName (int section);

    /** Parses one parameter list: tag, 16-bit count, entries of 8 + t bytes. */
    static void parseList (ParameterList& list, const juce::MemoryBlock& block);

    ParameterList programList, insertList, aux1List, aux2List;

    int mapTag = 0;
    int mapCount = 0;
    // One array per byte of a map entry, each byte read as a signed byte.
    juce::Array<int> mapSection, mapId, mapValue, mapController;

    /** The larger of the program list's count and the map's count. */
    int rowCount = 0;
};
