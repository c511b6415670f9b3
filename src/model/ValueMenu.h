#pragma once

#include <functional>
#include <optional>
#include <juce_gui_basics/juce_gui_basics.h>

/** One entry of the value choice popup. */
struct ValueMenuItem
{
    int itemId = 0;
    int value = 0;
    juce::String text;
};

/** The value choice popup from which the pages pick a value by its text: one item per
    value of a range. The items are plain data that tests read; only showing is modal.
    Item IDs count from 1 at the first value, so no value gets the ID 0 that JUCE
    reserves for a dismissed menu, and any value, -1000 included, can be chosen. */
class ValueMenu
{
public:
    using TextOfValue = std::function<juce::String (int value)>;

    /** Items for first..last in ascending order (none when first is above last); a
        value whose text is the hiding mark (star, slash, star) gets no item. */
    static juce::Array<ValueMenuItem> buildItems (int first, int last, const TextOfValue& textOf);

    /** The value behind a menu result; nothing for a dismissed menu (0) or an ID outside
        the range. */
    static std::optional<int> valueForResult (int first, int last, int result) noexcept;

    /** The popup menu of the items, enabled and unticked, without separators. */
    static juce::PopupMenu buildMenu (const juce::Array<ValueMenuItem>& items);

    /** Shows the popup modally at the mouse and returns the chosen value, or nothing
        when the menu closes without a choice. Message thread only; blocks in the
        menu's modal loop. */
    static std::optional<int> choose (int first, int last, const TextOfValue& textOf);
};
