#pragma once

#include <functional>
#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

class RN3Class;
class FIFO_Class;
class ObjectStore;

/** The protocol side of the bulk transfer dialog: receives objects from the
    instrument one ID after the other and stores them in the object model. For each ID
    it asks for the object, then for its parts of at most 2048 bytes from offset 0, one
    request outstanding at a time; a NACK empties the plug-in's copy (the read-back of
    one object keeps it) and moves on; past the last ID of a multi transfer it asks for
    the information (part 51) of every multi received, then ends and tells its owner
    through onFinished.

    It listens to the transfer state (FIFO_Class) and decodes each reply on the message
    thread. It holds what the dialog shows (texts, the progress width, which controls
    are shown), so the dialog only paints it and forwards its buttons. Every function
    runs on the message thread. */
class BulkTransferEngine : public juce::ChangeListener
{
public:
    enum Direction
    {
        receive = 2012,
        transmit = 2013
    };

    enum Form
    {
        dialogForm = 0,  // ID fields, START and CANCEL
        readBackForm = 1 // no controls: one object asked for by requestObjectDump
    };

    static constexpr int barWidth = 384;
    static constexpr int barX = 400;
    static constexpr int barY = 300;

    /** Sends one own message body (positions 0-3 left for the header), e.g.
        MidiCntrState::sendSysExBody. */
    using Sender = std::function<void (const juce::MemoryBlock& body)>;

    /** Registers with the model's transfer state. */
    BulkTransferEngine (RN3Class& model, Sender sendBody);
    ~BulkTransferEngine() override;

    /** Prepares the dialog for one object type, direction and form. */
    void setUp (int type, int direction, int form);
    /** START: starts the transfer in the receive direction; nothing in the other. */
    void startPressed();
    /** CANCEL: the transfer stops at once. Objects already stored stay, the one under
        way is dropped unstored, and replies that still come change nothing until the
        next setUp. */
    void stop();

    void startTransfer();
    void requestObject (int type, int id);
    void requestPart (int offset, int length);

    /** When the transfer state holds an unread reply, takes a copy and decodes it. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void handleReply (const juce::MemoryBlock& message);
    void handleObjectReply (const juce::MemoryBlock& message);
    void handleObjectInfo (const juce::MemoryBlock& message);
    void handleObjectData (const juce::MemoryBlock& message);
    /** The NackCode's text; for code 3 during a transfer it also asks for the next ID
        and, in a range receive (not the read-back of one object), empties the current
        ID in the plug-in's store. */
    juce::String getNackText (int code);
    void storeObject (int type, int id, const juce::MemoryBlock& object);
    void requestNextMultiInfo();
    void finishTransfer();
    void showProgress();

    /** Reads a field's text as the dialog does: leading blanks and a sign allowed, a
        text without a leading number reads 0. */
    static int readFieldNumber (const juce::String& text);

    /** The end of a transfer: the dialog presses CANCEL for its listeners here. The
        engine may be deleted inside this call. */
    std::function<void()> onFinished;
    /** Something the dialog shows has changed. */
    std::function<void()> onDisplayChanged;

    //==============================================================================
    // What the dialog shows.
    juce::String fromText, toText;
    juce::String typeLabelText = "label text";
    juce::String statusText = "label text";
    bool fieldsVisible = true;
    bool fieldsEnabled = true;
    bool startVisible = true;
    bool cancelVisible = true;
    juce::Rectangle<int> cancelBounds { 580, 340, 90, 30 };
    juce::Rectangle<int> progressBounds { barX, barY, 0, 24 };

    // The transfer as the engine keeps it beside the TransferState.
    int form = dialogForm;
    juce::String objectName;
    juce::MemoryBlock nameBlock;
    juce::Array<int> queuedMultiIds;
    int direction = receive;
    int type = 0;
    int from = 0;
    int to = 0;
    bool stopped = false;

private:
    /** The store that received objects of a type go to, or nullptr. */
    ObjectStore* storeFor (int objectType) const;
    /** Ends the current ID as a NACK does. */
    void dropCurrentObject();
    void send (const juce::MemoryBlock& body);
    void displayChanged();

    RN3Class& model;
    FIFO_Class& fifo;
    Sender sendBody;

    JUCE_DECLARE_NON_COPYABLE (BulkTransferEngine)
};
