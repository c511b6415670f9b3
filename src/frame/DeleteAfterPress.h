#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/PressEndWatch.h"

/** Keeps the windows that a press closed until that press is let go, then deletes them.
    A top-level window deleted under its own press takes the release with it: the
    framework's mouse then keeps its button down and sends every wheel to the control it
    last found, until the next click. So such a window stays on the screen and takes the
    release; it goes once the windowing system says the buttons are up and the framework
    has handled their release, and with no press held once the current callback has
    returned. Its owner outlives it. Message thread. */
class DeleteAfterPress
{
public:
    DeleteAfterPress();
    ~DeleteAfterPress();

    /** Takes the window from its owner's pointer (null afterwards) and deletes it once
        no press holds it. */
    template <typename ComponentType>
    void add (std::unique_ptr<ComponentType>& owner)
    {
        if (owner != nullptr)
            add (std::unique_ptr<juce::Component> (owner.release()));
    }

    void add (std::unique_ptr<juce::Component> window);

    /** Called after waiting windows were deleted (the owner repaints what they covered). */
    std::function<void()> onDeleted;

    /** Deletes what waits now (its owner going); onDeleted is not called. */
    void clear();

    /** Whether a window still waits for its press to be let go. */
    bool isWaiting() const noexcept { return ! waiting.empty(); }

private:
    void deleteWaiting();

    std::vector<std::unique_ptr<juce::Component>> waiting;
    PressEndWatch pressEnd;

    JUCE_DECLARE_NON_COPYABLE (DeleteAfterPress)
};
