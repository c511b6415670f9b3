// The X server's declarations of JUCE's windowing layer, to ask the server itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/HostWindowFocus.h"

#include "platform/XConnection.h"

#include <juce_gui_basics/juce_gui_basics.h>

std::vector<std::uintptr_t> HostWindowFocus::containersOf (void* nativeWindow)
{
    std::vector<std::uintptr_t> containers;
    auto* display = XConnection::get();
    if (display == nullptr || nativeWindow == nullptr)
        return containers;

    auto* x11 = juce::X11Symbols::getInstance();
    // Bounded: a tree that changes while it is read cannot make this loop for ever.
    auto window = (::Window) (std::uintptr_t) nativeWindow;
    for (int depth = 0; depth < 32; ++depth)
    {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (x11->xQueryTree (display, window, &root, &parent, &children, &count) == 0)
            break;
        if (children != nullptr)
            x11->xFree (children);
        if (parent == 0 || parent == root)
            break;
        containers.push_back ((std::uintptr_t) parent);
        window = parent;
    }
    return containers;
}

bool HostWindowFocus::giveToFirstShown (const std::vector<std::uintptr_t>& windows)
{
    auto* display = XConnection::get();
    if (display == nullptr)
        return false;

    auto* x11 = juce::X11Symbols::getInstance();
    for (const auto window : windows)
    {
        // A window the host has deleted meanwhile fails the query (the framework's error
        // handler takes the error); one it has hidden cannot take the focus.
        XWindowAttributes attributes {};
        if (x11->xGetWindowAttributes (display, (::Window) window, &attributes) == 0 || attributes.map_state != IsViewable)
            continue;

        // When that window goes, the focus goes on to the window around it.
        x11->xSetInputFocus (display, (::Window) window, RevertToParent, CurrentTime);
        x11->xSync (display, False);
        return true;
    }
    return false;
}
