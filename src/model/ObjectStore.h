#pragma once

#include <memory>
#include <juce_core/juce_core.h>

#include "model/BankImage.h"

/** One object type's objects, kept as the whole tagged bank image with the position of
    every ID's first object byte. Objects are read, replaced and removed in place, each
    with its record's tags written as the format has them, so the image stays a bank
    image that reads back to the same objects when it is written as the user bank file,
    even when the image it was parsed from was damaged.

    A store loaded with useImage reads a shared, read-only BankImage (the factory banks
    are shared by every instance in the process) and takes a copy of its own when it
    first changes an object; it remembers whether anything changed since it was loaded
    or last saved.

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
    void parseBank (int objectType, const void* imageBytes, size_t imageSize, int count);
    void parseBank (int objectType, const juce::MemoryBlock& bankImage, int count);

    /** Makes the store read a parsed image, shared with whoever else holds it, until the
        store changes an object. The store counts as unchanged. Nothing for nullptr. */
    void useImage (std::shared_ptr<const BankImage> image);

    /** The shared image the store reads, or nullptr once it holds a copy of its own. */
    const BankImage* getSharedImage() const noexcept { return image.get(); }

    /** True when an object was stored or removed since the store was loaded or marked
        saved. Storing an object's own bytes again changes nothing. */
    bool isModified() const noexcept { return modified; }
    /** Records that what the store holds now is what its file holds. */
    void markSaved() noexcept { modified = false; }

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
    void replaceObject (int id, const juce::MemoryBlock& object);
    void replaceObjectJoined (int id, const juce::MemoryBlock& tail, const juce::MemoryBlock& head);
    void shiftOffsets (int fromId, int delta);

    juce::Array<int> getIdList (int mode, int argument) const;

    /** True when at least one ID's start tag was found by the parse. */
    bool hasAnyRecord() const noexcept;

    /** The whole image, tags included, without a copy; valid until the store changes. */
    const void* getImageBytes() const noexcept { return bytes(); }
    size_t getImageSize() const noexcept { return byteCount(); }
    /** A copy of the whole image. */
    juce::MemoryBlock getData() const { return { bytes(), byteCount() }; }
    int getType() const noexcept { return type; }
    int getLastId() const noexcept { return lastId; }
    int getCategoryOffset() const noexcept { return categoryOffset; }

private:
    const char* bytes() const noexcept { return image != nullptr ? image->getBytes() : static_cast<const char*> (data.getData()); }
    size_t byteCount() const noexcept { return image != nullptr ? image->getSize() : data.getSize(); }
    const juce::Array<int>& table() const noexcept { return image != nullptr ? image->getOffsets() : offsets; }
    int off (int id) const noexcept;
    int rawSpan (int id) const noexcept;
    void insertObject (int id, const juce::MemoryBlock& object);
    void writeRecord (int id, const juce::MemoryBlock& object);
    void setType (int objectType, int count);
    /** Copies a shared image into the store's own data before its first change. */
    void makeOwnCopy();

    // The shared image read while nothing changed; else the store's own data and offsets.
    std::shared_ptr<const BankImage> image;
    juce::MemoryBlock data;
    juce::Array<int> offsets;
    bool modified = false;
    int type = 0;
    int lastId = 0;
    int categoryOffset = 0;
    int subcategoryOffset = 0;
    int sizeAdjust = 0;
    int startOffset = 0;

    JUCE_LEAK_DETECTOR (ObjectStore)
};
