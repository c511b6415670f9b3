/*
 * Tests how FIFO_Class announces replies to a change listener and hands each reply out. A Recorder
 * subscribes on construction and, on every callback, records the state code and takes the waiting
 * reply. Replies stored from another thread before messages are pumped reach the listener in one
 * call, carrying only the last reply. endTransfer broadcasts even when nothing runs, clears
 * running and total, and drops any waiting reply. takeWaitingReply empties the slot but leaves the
 * state code as it was.
 */
#include <gtest/gtest.h>

#include "model/FIFO_Class.h"
#include "support/TestSupport.h"
#include "support/TestThread.h"

namespace
{
// Listener that counts broadcasts; it registers in its constructor and unregisters in its
// destructor, so the FIFO it holds by reference must outlive it, as every test here ensures by
// declaring the FIFO first.
struct Recorder : juce::ChangeListener
{
    explicit Recorder (FIFO_Class& f) : fifo (f) { fifo.addChangeListener (this); }
    ~Recorder() override { fifo.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        ++calls;
        // The code and the reply are both read inside the callback, so entry i of codes and
        // replies pairs the state seen at broadcast i with the reply waiting then.
        codes.add (fifo.getStateCode());
        replies.add (fifo.takeWaitingReply());
    }

    FIFO_Class& fifo;
    int calls = 0;
    juce::Array<int> codes;
    juce::Array<juce::MemoryBlock> replies;
};

// The block holds the text without its terminating zero, so equality checks compare exactly the
// visible characters.
juce::MemoryBlock message (const char* text) { return juce::MemoryBlock (text, strlen (text)); }
} // namespace

TEST (FIFO_Class, FreshStateIsIdleAndSilent)
{
    FIFO_Class fifo;
    Recorder recorder (fifo);
    // Runs pending messages so that a broadcast, had one been queued, would reach the recorder
    // before the checks.
    pumpMessages (20);
    EXPECT_EQ (fifo.getStateCode(), 0);
    EXPECT_FALSE (fifo.running);
    EXPECT_EQ (recorder.calls, 0);
    EXPECT_EQ (fifo.takeWaitingReply().getSize(), 0u);
}

TEST (FIFO_Class, RepliesStoredBeforeTheListenerRunsCoalesceToTheLast)
{
    juce::CriticalSection lock;
    FIFO_Class fifo;
    // The lock is set before the input thread stores replies, because those stores run away from
    // the message thread.
    fifo.setLock (&lock);
    Recorder recorder (fifo);

    TestThread input ([&]
    {
        fifo.storeReply (message ("first"));
        fifo.storeReply (message ("second"));
    });
    // Joining before pumping makes both stores land before the listener can run, which is what
    // folds them into the single call checked below.
    input.join();
    pumpMessages (30);

    ASSERT_EQ (recorder.calls, 1);
    EXPECT_EQ (recorder.codes[0], FIFO_Class::replyWaiting);
    EXPECT_EQ (recorder.replies[0], message ("second"));
}

TEST (FIFO_Class, EndTransferOnAnIdleStateStillAnnouncesTheEnd)
{
    FIFO_Class fifo;
    Recorder recorder (fifo);
    // The first broadcast is consumed here, so index 1 of the recorder's arrays belongs to
    // endTransfer.
    fifo.storeReply (message ("reply"));
    pumpMessages (20);
    fifo.total = 500;
    fifo.running = true;

    fifo.endTransfer();
    pumpMessages (20);
    EXPECT_EQ (recorder.calls, 2);
    EXPECT_EQ (recorder.codes[1], FIFO_Class::transferEnded);
    EXPECT_EQ (recorder.replies[1].getSize(), 0u); // no reply waits after the end
    EXPECT_FALSE (fifo.running);
    EXPECT_EQ (fifo.total, 0);

    // With nothing running a second endTransfer still broadcasts, raising the count from 2 to 3.
    fifo.endTransfer();
    pumpMessages (20);
    EXPECT_EQ (recorder.calls, 3);
}

TEST (FIFO_Class, AReplyIsHandedOutOnce)
{
    FIFO_Class fifo;
    fifo.storeReply (message ("first"));
    EXPECT_EQ (fifo.takeWaitingReply(), message ("first"));
    EXPECT_EQ (fifo.takeWaitingReply().getSize(), 0u);
    // Taking the reply empties only the reply slot; the state code stays replyWaiting.
    EXPECT_EQ (fifo.getStateCode(), FIFO_Class::replyWaiting);

    fifo.storeReply (message ("second"));
    EXPECT_EQ (fifo.takeWaitingReply(), message ("second"));
    fifo.storeReply (message ("third"));
    // Ending the transfer discards the stored "third" before anyone takes it.
    fifo.endTransfer();
    EXPECT_EQ (fifo.takeWaitingReply().getSize(), 0u) << "no reply waits after the end";
}
