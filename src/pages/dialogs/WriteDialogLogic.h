#pragma once

#include <cstdint>
#include <functional>
#include <juce_core/juce_core.h>

class MidiCntrState;
class ObjectStore;

/** What the write dialog does, without its window: the destination ID (the first free
    user slot, or a row chosen in the list), the name and categories shown, the store
    under that ID, the read-back 200 ms later and the events for the owner (kind 13
    cancelled, kind 26 stored and read back). Edit kind 11 writes the program of a
    channel, 114 the current multi. Message thread only. */
class WriteDialogLogic
{
public:
    enum EditKind
    {
        programKind = 11,
        multiKind = 114
    };

    enum Mode
    {
        storeMode = 20,       // store under an ID, then read it back
        writeToChannelMode = 21 // write a stored program into the channel
    };

    static constexpr int nameLength = 16;
    static constexpr int readBackDelayMs = 200;

    /** Shows objectId (programs) or the model's current multi (multis). */
    WriteDialogLogic (MidiCntrState& state, int editKind, int objectId, int channel);

    /** A name as the instrument can show it: cut to 16 characters, characters it cannot
        show as blanks, padded with blanks to 16. */
    static juce::String cleanName (const juce::String& text);

    /** The first user ID (4096-8191) whose slot holds no object; 4096 when all do. */
    int findFreeUserId() const;

    /** Keeps the mode, presets the destination and asks the instrument for the edit
        buffer of what is written. */
    void open (int mode);

    /** WRITE: true when the read-back is to follow after readBackDelayMs. */
    bool write();
    /** The read-back of the stored object: asks for it and returns the object type to
        receive (138 or 155); 0 when there is nothing to read back. */
    int startReadBack();
    /** The transfer state reports the end of the read-back: kind 26 when it was under
        way. Returns true when an event was posted. */
    bool readBackEnded();
    /** The read-back window closed without the object (CANCEL or an answer without it). */
    void readBackClosed() noexcept { readingBack = false; }

    void setName (const juce::String& text);
    /** A category menu's choice (-999 or below 1: dismissed). */
    void chooseCategory (int c);
    void chooseSubcategory (int s);
    /** A list event: kinds 7 and 14 choose the destination. */
    void listEvent (int64_t event);
    /** CANCEL. */
    void cancel();

    /** Appends the event word; the component announces it. */
    void postEvent (int kind, int sub, int value);

    int getEditKind() const noexcept { return editKind; }
    int getChannel() const noexcept { return channel; }
    int getMode() const noexcept { return mode; }
    bool isReadingBack() const noexcept { return readingBack; }

    int destination = 0;
    juce::String name;
    int category = 0, subcategory = 0;
    juce::String categoryText;
    juce::Array<int64_t> pendingEvents;
    /** Called after an event was appended. */
    std::function<void()> onEventPosted;

    ObjectStore& getStore() const noexcept { return store; }

private:
    MidiCntrState& state;
    const int editKind;
    const int channel;
    ObjectStore& store;
    int mode = 0;
    bool readingBack = false;
};
