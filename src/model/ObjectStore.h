#pragma once

#include <juce_core/juce_core.h>

/** One object type's objects, kept as the whole tagged bank image in one memory block
    with the position of every ID's first object byte. Objects are read, replaced and
    removed in place, each with its record's tags written as the format has them, so the
    block stays a bank image that reads back to the same objects when it is written as
    the user bank file, even when the image it was parsed from was damaged.

    The store takes no lock of its own: once the MIDI input is open, callers hold
    MidiCntrState's lock around every access (and across a list-then-read sequence). */
class ObjectStore
{
public:
    /** How getIdList selects IDs. */
    enum ListMode
    {
        allIds = 0,
        factoryOrUserIds = 1,
        byCategory = 2,
        noIds = 3,
        existingIds = 4
    };

    ObjectStore() = default;

    /** Builds the store from a bank image of the type, for IDs 1 to count (ID count + 1
        closes ID count). The image is copied. Start tags are found in one forward pass. */
    void parseBank (int objectType, const void* image, size_t imageSize, int count);
    void parseBank (int objectType, const juce::MemoryBlock& image, int count);

    /** Frees data, offsets and tag pattern. */
    void clear();

    int getObjectSize (int id) const noexcept;
    bool hasObject (int id) const noexcept { return getObjectSize (id) > 20; }
    /** The position of the object's first byte in the data, or -1 when it has no object. */
    int getObjectOffset (int id) const noexcept;

    /** The byte at position pos of the object; 0 for a short record or a position
        outside the data. */
    uint8_t getByte (int id, int pos) const noexcept;
    /** The byte at pos when it lies inside the object itself, else 0. The walks over
        object layouts read through this so that no count taken from the bytes can
        lead them into the tags or the next object. */
    uint8_t getObjectByte (int id, int pos) const noexcept;
    int getCategory (int id) const noexcept { return getByte (id, categoryOffset); }
    int getSubcategory (int id) const noexcept { return getByte (id, subcategoryOffset); }

    juce::String getName (int id) const;
    juce::String getCategoryText (int id) const;
    juce::String getProgramDescription (int id) const;

    juce::MemoryBlock extractObject (int id) const;
    juce::MemoryBlock copyObject (int id) const;
    juce::MemoryBlock extractRange (int id, int start, int count) const;

    void removeObject (int id);
    void replaceObject (int id, const juce::MemoryBlock& bytes);
    void replaceObjectJoined (int id, const juce::MemoryBlock& tail, const juce::MemoryBlock& head);
    void shiftOffsets (int fromId, int delta);

    juce::Array<int> getIdList (int mode, int argument) const;

    /** True when at least one ID's start tag was found by the parse. */
    bool hasAnyRecord() const noexcept;

    const juce::MemoryBlock& getData() const noexcept { return data; }
    int getType() const noexcept { return type; }
    int getLastId() const noexcept { return lastId; }
    int getCategoryOffset() const noexcept { return categoryOffset; }

private:
    int off (int id) const noexcept;
    int rawSpan (int id) const noexcept;
    void insertObject (int id, const juce::MemoryBlock& bytes);
    void writeRecord (int id, const juce::MemoryBlock& bytes);

    juce::MemoryBlock data;
    int type = 0;
    juce::Array<int> offsets;
    int searchEnd = 0;
    juce::MemoryBlock tagPattern;
    int tagLength = 14;
    int searchPosition = 0;
    int lastId = 0;
    int categoryOffset = 0;
    int subcategoryOffset = 0;
    int sizeAdjust = 0;
    int startOffset = 0;

    JUCE_LEAK_DETECTOR (ObjectStore)
};
