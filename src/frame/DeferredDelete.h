#pragma once

#include <memory>
#include <juce_gui_basics/juce_gui_basics.h>

/** Takes a component out of its parent at once and deletes it once the current
    callback has returned, so a component may be closed from inside its own change or
    mouse callback. A component still waiting when the message loop ends is deleted
    with the pending message. Message thread. */
template <typename ComponentType>
void deleteAfterCallback (std::unique_ptr<ComponentType>& owner)
{
    if (owner == nullptr)
        return;

    owner->setVisible (false);
    if (auto* parent = owner->getParentComponent())
        parent->removeChildComponent (owner.get());

    std::shared_ptr<ComponentType> doomed (owner.release());
    juce::MessageManager::callAsync ([doomed] {});
}
