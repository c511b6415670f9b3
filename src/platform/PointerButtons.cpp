// The X server's declarations of JUCE's windowing layer, to ask the server itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/PointerButtons.h"

#include <atomic>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** -1: ask the windowing system; 0 or 1: the test's answer. */
std::atomic<int> manualAnswer { -1 };

/** A connection of our own to the framework's X server, used only to ask for the buttons.
    Not the framework's own connection: a reply read on it can take the input events
    that came before it into the library's queue, where the framework's event loop, woken
    only by data on the connection, leaves them until more input arrives. Nor the
    framework's ComponentPeer::getCurrentModifiersRealtime: it overwrites the framework's
    idea of the buttons, and its next pointer move then takes the server's buttons of that
    moment, so a move handled after a quick click's press reached the server turns into a
    press. Closed before the framework's windowing layer at its shutdown. */
class ButtonQuery final : public juce::DeletedAtShutdown
{
public:
    /** The connection, made while the framework has a display of its own; nullptr
        without one. Message thread. */
    static ::Display* get()
    {
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        if (windowSystem == nullptr || windowSystem->getDisplay() == nullptr)
            return nullptr;
        if (instance == nullptr)
            instance = new ButtonQuery (DisplayString (windowSystem->getDisplay()));
        return instance->display;
    }

    ~ButtonQuery() override
    {
        if (display != nullptr)
            juce::X11Symbols::getInstance()->xCloseDisplay (display);
        instance = nullptr;
    }

private:
    explicit ButtonQuery (const char* name) : display (juce::X11Symbols::getInstance()->xOpenDisplay (name)) {}

    ::Display* display = nullptr;
    static inline ButtonQuery* instance = nullptr;
};
} // namespace

bool PointerButtons::anyHeldNow()
{
    if (const auto manual = manualAnswer.load(); manual >= 0)
        return manual != 0;

    auto* display = ButtonQuery::get();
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
