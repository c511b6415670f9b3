/*
 * Checks that DeleteAfterPress takes ownership of a window and deletes it later from the message
 * loop, never inside the call that handed it over. While a pointer button is held, the window
 * waits until the button is released. ScopedManualPointerButtons fixes the button state for each
 * case. Destroying the DeleteAfterPress deletes whatever still waits, without calling onDeleted.
 */
#include <gtest/gtest.h>

#include "frame/DeleteAfterPress.h"
#include "platform/PointerButtons.h"
#include "support/TestSupport.h"

namespace
{
/** A window that tells when it is deleted. */
struct Window : juce::Component
{
    // Holds a reference to the test's flag and sets it in the destructor, so deletion can be seen
    // after ownership has moved into the bin.
    explicit Window (bool& deleted) : gone (deleted) {}
    ~Window() override { gone = true; }
    bool& gone;
};
} // namespace

TEST (DeleteAfterPress, AWindowClosedUnderItsPressGoesOnlyOnceThePressIsLetGo)
{
    struct Case
    {
        const char* name;
        bool buttonHeld;
    };
    // With no button held, pumping messages alone deletes the window. With one held, it survives
    // until the button is released.
    for (const auto& c : { Case { "no press held", false }, Case { "closed inside its press", true } })
    {
        SCOPED_TRACE (c.name);
        const ScopedManualPointerButtons buttons (c.buttonHeld);
        bool deleted = false, told = false;
        DeleteAfterPress bin;
        bin.onDeleted = [&] { told = true; };
        auto window = std::make_unique<Window> (deleted);
        // add takes the unique_ptr and leaves it null, but must not delete the window during the
        // call.
        bin.add (window);
        EXPECT_EQ (window, nullptr);
        EXPECT_FALSE (deleted) << "never inside the callback that closed it";

        pumpMessages (100);
        EXPECT_EQ (deleted, ! c.buttonHeld);
        if (c.buttonHeld)
        {
            PointerButtons::setManual (false);
            // Polls in up to 50 short rounds after the release, stopping as soon as the window is
            // gone, rather than waiting a fixed time.
            for (int i = 0; i < 50 && ! deleted; ++i)
                pumpMessages (10);
        }
        EXPECT_TRUE (deleted);
        EXPECT_TRUE (told);
        EXPECT_FALSE (bin.isWaiting());
    }
}

TEST (DeleteAfterPress, ItsOwnerGoingDeletesWhatWaits)
{
    const ScopedManualPointerButtons buttons (true);
    bool deleted = false, told = false;
    {
        DeleteAfterPress bin;
        bin.onDeleted = [&] { told = true; };
        auto window = std::make_unique<Window> (deleted);
        bin.add (window);
        pumpMessages (50);
        EXPECT_FALSE (deleted);
    }
    EXPECT_TRUE (deleted);
    EXPECT_FALSE (told);
}
