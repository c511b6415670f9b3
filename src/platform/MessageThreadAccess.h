#pragma once

#include <functional>
#include <juce_events/juce_events.h>

/** Runs what the framework allows only on its message thread (adding or removing a
    change listener) from any thread: at once on the message thread, otherwise holding
    the message manager's lock, so that no message callback runs meanwhile. A host may
    build and delete instances on a thread of its own (a VST3 module on Linux runs a
    message thread of its own beside the host's). */
inline void runWithMessageThreadAccess (const std::function<void()>& work)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (messageManager == nullptr || messageManager->currentThreadHasLockedMessageManager())
    {
        work();
        return;
    }

    const juce::MessageManagerLock lock;
    work();
}
