// The X server's declarations of JUCE's windowing layer, to ask the server itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/PointerButtons.h"

#include "platform/XConnection.h"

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

    // Not ComponentPeer::getCurrentModifiersRealtime: it overwrites the framework's idea of
    // the buttons, and its next pointer move then takes the server's buttons of that moment,
    // so a move handled after a quick click's press reached the server turns into a press.
    auto* display = XConnection::get();
    if (display == nullptr)
        return juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();

    auto* x11 = juce::X11Symbols::getInstance();
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    if (x11->xQueryPointer (display, x11->xRootWindow (display, x11->xDefaultScreen (display)), &root, &child,
                            &rootX, &rootY, &windowX, &windowY, &mask) == False)
        return juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();

    return (mask & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}

void PointerButtons::setManual (bool held) noexcept
{
    manualAnswer = held ? 1 : 0;
}

void PointerButtons::releaseManual() noexcept
{
    manualAnswer = -1;
}
