#pragma once

#include <optional>
#include <juce_gui_basics/juce_gui_basics.h>

#include "model/ValueMenu.h"

class RN3Class;

/** Shows the value choice popup: ValueMenu's items as a popup menu with the popup
    look, the value read back from the menu's result. */
class ValueMenuPopup
{
public:
    /** The popup menu of the items, enabled and unticked, without separators. */
    static juce::PopupMenu buildMenu (const juce::Array<ValueMenuItem>& items);

    /** Shows the popup of first..last with the model's texts of a display kind modally at
        the mouse and returns the chosen value, or nothing when the menu closes without a
        choice. Message thread only; blocks in the menu's modal loop. */
    static std::optional<int> choose (RN3Class& model, int displayKind, int first, int last);
};
