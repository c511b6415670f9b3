#pragma once

#include <juce_events/juce_events.h>

/** What the plug-in is receiving from the instrument: the object type, the range of
    IDs, the current ID, the announced size and the parts received so far. Written and
    read on the message thread only (by the transfer engine and by
    MidiCntrState::requestObjectDump). */
struct TransferState
{
    enum Mode
    {
        receiveRange = 786, // every ID from first to last
        receiveOne = 787    // one object, then stop
    };

    int lastId = 0;
    int firstId = 0;
    int mode = 0;
    bool running = false;
    int currentId = 0;
    int type = 0;
    /** The size the last information reply announced, then the length of the last data part. */
    int size = 0;
    int offset = 0;
    /** The size the received parts must reach; 0 when no object is under way. */
    int total = 0;
    juce::MemoryBlock partBuffer;
};

/** The meeting point of an object transfer: the MIDI input thread stores each reply
    here (storeReply) and the transfer engine, a change listener, decodes it on the
    message thread and drives the TransferState. Change messages coalesce, so a reply
    that arrives before the listener ran replaces the one before it; the protocol keeps
    one request outstanding at a time. Owned by RN3Class. */
class FIFO_Class : public juce::ChangeBroadcaster,
                   public TransferState
{
public:
    enum StateCode
    {
        transferEnded = 13,
        replyWaiting = 2012
    };

    FIFO_Class() = default;
    ~FIFO_Class() override;

    /** The lock shared with the MIDI input (MidiCntrState's); without one the class
        uses its own. Set before the input opens. */
    void setLock (const juce::CriticalSection* lock) noexcept { externalLock = lock; }
    const juce::CriticalSection& getLock() const noexcept { return externalLock != nullptr ? *externalLock : ownLock; }

    /** Keeps the message (without its 0xF0) as the waiting reply, unread, state code
        2012, and sends the change message. MIDI input thread (any thread). */
    void storeReply (const juce::MemoryBlock& message);

    /** running = false, total = 0, state code 13, then the change message. Message thread. */
    void endTransfer();

    /** A copy of the waiting reply when the state code is 2012 and the reply is unread,
        which marks it read; empty otherwise. The state code stays 2012, and change
        callbacks may come more often than replies (a message posted while the listener
        runs), so a reply is decoded once only when its reader takes it here. Any thread. */
    juce::MemoryBlock takeWaitingReply();

    int getStateCode() const;
    /** Sets the state code under the lock and sends the change message. Message thread. */
    void setStateCodeAndNotify (int code);

    /** The last own message stored (without its 0xF0); read under getLock(). */
    juce::MemoryBlock replyBlock;
    int stateCode = 0;
    /** The reply block holds a reply that takeWaitingReply has not handed out yet. */
    bool replyUnread = false;

private:
    const juce::CriticalSection* externalLock = nullptr;
    juce::CriticalSection ownLock;

    JUCE_DECLARE_NON_COPYABLE (FIFO_Class)
};
