#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A new look-and-feel for the program's popup menus: white items on black, the item
    under the mouse on grey. The caller owns it and keeps it while the menu uses it. */
juce::LookAndFeel* makePopupLookAndFeel();
