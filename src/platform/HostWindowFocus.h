#pragma once

#include <cstdint>
#include <vector>

/** The keyboard focus of a host's windows around an embedded editor, which the
    framework's windows cannot reach: when the editor goes while a window of ours holds
    the focus, the focus goes back to the host's window that held the editor rather than
    to the screen's root. Asked and set on our own X connection; does nothing without a
    display. Message thread. */
struct HostWindowFocus
{
    /** The windows around the given native window, innermost first, up to the screen's
        root (not included); empty for a top-level window. */
    static std::vector<std::uintptr_t> containersOf (void* nativeWindow);

    /** Gives the keyboard focus to the first of the windows that is still there and
        shown (a host hides or takes away the inner ones as it takes an editor out);
        false if none is. */
    static bool giveToFirstShown (const std::vector<std::uintptr_t>& windows);
};
