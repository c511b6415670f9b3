// The X server's declarations of JUCE's windowing layer, to ask the server itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/XConnection.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** Owns the connection; released with the framework's other shared objects, before its
    windowing layer. */
class OwnConnection final : public juce::DeletedAtShutdown
{
public:
    static ::Display* get()
    {
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        if (windowSystem == nullptr || windowSystem->getDisplay() == nullptr)
            return nullptr;
        if (instance == nullptr)
            instance = new OwnConnection (DisplayString (windowSystem->getDisplay()));
        return instance->display;
    }

    ~OwnConnection() override
    {
        if (display != nullptr)
            juce::X11Symbols::getInstance()->xCloseDisplay (display);
        instance = nullptr;
    }

private:
    explicit OwnConnection (const char* name) : display (juce::X11Symbols::getInstance()->xOpenDisplay (name)) {}

    ::Display* display = nullptr;
    static inline OwnConnection* instance = nullptr;
};
} // namespace

_XDisplay* XConnection::get()
{
    return OwnConnection::get();
}
