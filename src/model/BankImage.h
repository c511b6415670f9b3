#pragma once

#include <memory>
#include <juce_core/juce_core.h>

/** One parsed bank image: its bytes, tags included, and the position of every ID's
    first object byte. Read-only once made, so the object stores of every plug-in
    instance in the process share one (each store copies it only when it first changes
    an object). The factory images are parsed where the module holds them, without a
    copy; an image is kept while any store holds it. Any thread. */
class BankImage
{
public:
    /** The parse of the built-in factory image of a type (programs, multis, FX chains)
        with its usual ID count, made on first use and shared; nullptr for other types. */
    static std::shared_ptr<const BankImage> factory (int objectType);

    /** The parse of an image read from elsewhere (a user bank file): the factory parse
        when the bytes are the factory image, the parse another store holds when they are
        its bytes, else a new parse that keeps the block. */
    static std::shared_ptr<const BankImage> fromBytes (int objectType, juce::MemoryBlock&& bytes, int count);

    /** Where each ID's object starts in an image parsed for IDs 1 to count (ID count + 1
        closes ID count): count + 2 entries, 0 for an ID whose start tag is missing. Start
        tags are found in one forward pass. All 0 when the image keeps no bytes. */
    static juce::Array<int> findObjects (int objectType, const void* bytes, size_t size, int count);

    /** Whether an image of the type and size keeps its bytes: not for a type without
        records, nor for one too large to index with ints. */
    static bool keepsBytes (int objectType, const void* bytes, size_t size) noexcept;

    /** The ID count a parse uses for a requested count (IDs must fit four digits). */
    static int limitCount (int count) noexcept;

    const char* getBytes() const noexcept { return bytes; }
    size_t getSize() const noexcept { return size; }
    int getType() const noexcept { return type; }
    int getCount() const noexcept { return count; }
    /** Indexed by ID, 0 to count + 1: where the object starts; 0 when the ID's start tag
        was not found. */
    const juce::Array<int>& getOffsets() const noexcept { return offsets; }
    /** True when at least one ID's start tag was found. */
    bool hasAnyRecord() const noexcept;

    /** The most bytes an image may hold: offsets are ints, and objects grow it. */
    static size_t maxSize() noexcept;

private:
    BankImage (int objectType, int idCount, const void* data, size_t dataSize);

    juce::MemoryBlock owned;
    const char* bytes = nullptr;
    size_t size = 0;
    int type = 0;
    int count = 0;
    juce::Array<int> offsets;

    JUCE_DECLARE_NON_COPYABLE (BankImage)
};
