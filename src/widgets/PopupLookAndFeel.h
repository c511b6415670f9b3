#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A new look-and-feel for the program's popup menus: white items on black, the item
    under the mouse on grey; its menus give the keyboard focus back as they close
    (MenusReturnFocus). The caller owns it and keeps it while the menu uses it. */
juce::LookAndFeel* makePopupLookAndFeel();

/** Shows a menu at the mouse with a popup look of its own, kept until the menu is gone;
    the host's message loop goes on meanwhile and done gets the chosen item (0: none).
    The keyboard focus is where it was before the menu when done is called, however the
    menu closed. */
void showPopupMenuAtMouse (juce::PopupMenu& menu, std::function<void (int)> done);
