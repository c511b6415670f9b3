/*
 * Passes replies from the MIDI input thread to the message thread. storeReply copies each reply
 * under the lock and broadcasts, and takeWaitingReply hands each stored reply out once.
 */
#include "model/FIFO_Class.h"

#include "platform/MessageThreadAccess.h"

FIFO_Class::~FIFO_Class()
{
    runWithMessageThreadAccess ([this] { removeAllChangeListeners(); });
}

void FIFO_Class::storeReply (const juce::MemoryBlock& message)
{
    {
        const juce::ScopedLock sl (getLock());
        replyBlock.replaceAll (message.getData(), message.getSize());
        stateCode = replyWaiting;
        replyUnread = true;
    }
    // The change message goes out after the lock is released.
    sendChangeMessage();
}

void FIFO_Class::endTransfer()
{
    // These two fields are written without the lock, so this runs on the message thread.
    running = false;
    total = 0;
    setStateCodeAndNotify (transferEnded);
}

void FIFO_Class::setStateCodeAndNotify (int code)
{
    {
        const juce::ScopedLock sl (getLock());
        stateCode = code;
    }
    sendChangeMessage();
}

juce::MemoryBlock FIFO_Class::takeWaitingReply()
{
    const juce::ScopedLock sl (getLock());
    if (stateCode != replyWaiting || ! replyUnread)
        return {};

    replyUnread = false;
    // The copy is made under the lock, so a later storeReply cannot alter what the caller decodes.
    return replyBlock;
}

int FIFO_Class::getStateCode() const
{
    const juce::ScopedLock sl (getLock());
    return stateCode;
}
