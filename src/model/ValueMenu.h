#pragma once

#include <functional>
#include <optional>
#include <juce_core/juce_core.h>

/** One entry of the value choice popup. */
struct ValueMenuItem
{
    int itemId = 0;
    int value = 0;
    juce::String text;
};

/** The items of the value choice popup from which the pages pick a value by its text:
    one item per value of a range, plain data that tests read (ValueMenuPopup shows them).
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
};
