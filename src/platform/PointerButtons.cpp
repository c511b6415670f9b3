#include "platform/PointerButtons.h"

#include <atomic>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** -1: ask the windowing system; 0 or 1: the test's answer. */
std::atomic<int> manualAnswer { -1 };
} // namespace

bool PointerButtons::anyHeldNow()
{
    if (const auto manual = manualAnswer.load(); manual >= 0)
        return manual != 0;
    // On X11 this asks the server for the buttons held now; without a display it is what
    // the framework's last event said.
    return juce::ComponentPeer::getCurrentModifiersRealtime().isAnyMouseButtonDown();
}

void PointerButtons::setManual (bool held) noexcept
{
    manualAnswer = held ? 1 : 0;
}

void PointerButtons::releaseManual() noexcept
{
    manualAnswer = -1;
}
