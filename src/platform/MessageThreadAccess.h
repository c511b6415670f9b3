#pragma once

#include <functional>
#include <juce_events/juce_events.h>

/** Whether this thread may do now what the framework allows only on its message thread
    (adding or removing a change listener): it is the message thread, it holds the message
    manager's lock, or there is no message manager. */
inline bool hasMessageThreadAccess()
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    return messageManager == nullptr || messageManager->currentThreadHasLockedMessageManager();
}

/** Runs what the framework allows only on its message thread from any thread: at once
    with access, otherwise holding the message manager's lock, so that no message
    callback runs meanwhile. Off the message thread it waits until the message thread
    is between messages: only for the end of an object, which must not leave a callback
    to run on it; a host may be waiting for the thread that creates an instance, so
    construction posts such work instead (a VST3 module on Linux runs a message thread
    of its own beside the host's). */
inline void runWithMessageThreadAccess (const std::function<void()>& work)
{
    if (hasMessageThreadAccess())
    {
        work();
        return;
    }

    const juce::MessageManagerLock lock;
    work();
}
