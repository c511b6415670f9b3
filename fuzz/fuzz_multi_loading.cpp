// Any bytes as a multi loaded into the edited multi, then as a zone of an edit reply:
// loading, the zone look-ups and every parameter getter stay inside the data.
#include "FuzzSupport.h"
#include <cstddef>
#include <cstdint>
#include <juce_events/juce_events.h>

#include "model/ObjMultiClass.h"

namespace
{
// Section codes tried against every number below; the list includes 0, -1 and 100000.
const int sections[] = { 3, 4, 7, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 46, 50, 70,
                         111, 271, 272, 311, 312, 441, 470, 0, -1, 100000 };
const int numbers[] = { 0, 1, 2, 5, 9, 12, 15, 17, 18, 26, 93, 95, 100, 101, 102, 257, 260, 276, 285, 292,
                        3005, 3115, 3162, 3175, 3215, 3309, 3415, 4603, 4616, 1517, 99999, -7 };
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Created on the first input and never deleted, so one initialiser serves the whole run.
    static auto* gui = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (gui);

    // A 100-byte input is repeated 12 times to reach 1200 bytes; an empty input stays empty.
    const auto bytes = stretchInput (data, size, 1200);

    ObjMultiClass multi;
    // The raw input is loaded first, so the stretched load that follows replaces a multi already
    // loaded from other bytes.
    multi.loadFromData (juce::MemoryBlock (data, size));
    multi.loadFromData (bytes);
    fuzzCheck (multi.data.getSize() == bytes.getSize());
    fuzzCheck (multi.common->data.getSize() == (size_t) ObjMultiClass::commonSize);

    // Runs from -1 through zoneCount itself, so both ends of the range are asked for.
    for (int zone = -1; zone <= ObjMultiClass::zoneCount; ++zone)
    {
        const auto block = multi.getZoneBlock (zone);
        fuzzCheck (block.getSize() <= bytes.getSize());
        fuzzCheck (multi.getZoneSize (zone) >= 0);
    }

    // Besides -1, 0 and 16, one zone follows the input length: 37 bytes give zone 5.
    for (int zone : { -1, 0, (int) (size % 16), 16 })
        for (int section : sections)
            for (int number : numbers)
                multi.getParameter (section, zone, number);

    // Each setter gets the raw bytes, cut to at most 394, 20 or 45 bytes, and the getters then run
    // again over the changed multi.
    multi.setZoneData (juce::MemoryBlock (data, size), (int) (size % 20));
    multi.setCommonSettings (juce::MemoryBlock (data, juce::jmin (size, (size_t) 394)));
    multi.setCommonHead (juce::MemoryBlock (data, juce::jmin (size, (size_t) 20)), juce::MemoryBlock (data, juce::jmin (size, (size_t) 45)));
    for (int section : sections)
        for (int number : numbers)
            multi.getParameter (section, (int) (size % 16), number);
    multi.takeChangeCodes();

    return 0;
}
