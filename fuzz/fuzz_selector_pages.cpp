// Any bytes as the edited multi that the zone editor shows, and as a channel program
// whose controller map the parameter table page shows and writes: every value shown is
// bounded, and no read or write leaves the data.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <juce_events/juce_events.h>

#include "model/ObjMultiClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/VptData.h"
#include "pages/setup/ZoneRows.h"
#include "pages/vpt/VinfoPclass.h"
#include "pages/vpt/vptGrid.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Created once for the whole process and never deleted, so every run finds the GUI side
    // already set up.
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (gui);

    // The multi reads these stretched bytes, while the program further down is given the raw
    // input.
    const auto bytes = stretchInput (data, size, 1200);

    ObjMultiClass multi;
    multi.loadFromData (bytes);
    const auto rows = ZoneRows::read (multi);
    for (const auto& row : rows.rows)
    {
        fuzzCheck (row.status == 1 || row.status == 2);
        fuzzCheck (row.program >= 0 && row.program <= 8191);
        fuzzCheck (row.low >= 0 && row.low <= 127 && row.high >= 0 && row.high <= 127);
        fuzzCheck (row.shown || ! row.covered);
    }

    ObjProgramEditClass program;
    program.setData (juce::MemoryBlock (data, size));
    const auto table = program.getVptPosition();
    const auto tableSize = program.getVptSize();
    const auto mapSize = program.getVptMapSize();
    // Clamps a range to the input. With size 100, start 90 and count 50, start stays 90 and count
    // becomes 10; a negative start becomes 0.
    auto slice = [&] (int64_t start, int64_t count) {
        start = juce::jlimit<int64_t> (0, (int64_t) size, start);
        count = juce::jlimit<int64_t> (0, (int64_t) size - start, count);
        return juce::MemoryBlock (data + start, (size_t) count);
    };
    VptData vpt;
    vpt.parseProgramParams (slice (table, tableSize));
    // The map is taken from the bytes directly after the table.
    vpt.parseVptMap (slice ((int64_t) table + tableSize, mapSize));
    for (int row = 0; row < vptGrid::fixedRows; ++row)
        for (int column = 0; column < vptGrid::columns; ++column)
            vptGrid::cellText (vpt, row, column);

    const auto before = program.data.getSize();
    // The entries and byte indices include -1, 100000 and a size-dependent value, so out-of-range
    // arguments reach the writer along with valid ones.
    for (int entry : { -1, 0, 1, 38, 100000, (int) (size % 64) })
        for (int byteIndex : { -1, 2, 3, 4 })
            VinfoPclass::writeMapByteInto (program, entry, byteIndex, 0x5A);
    // The writes may change bytes but must never grow or shrink the program data.
    fuzzCheck (program.data.getSize() == before);
    return 0;
}
