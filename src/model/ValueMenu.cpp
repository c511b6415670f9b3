/*
 * Builds the popup items for an integer range and maps a chosen item ID back to its value. Both
 * directions use item ID = value - first + 1, so an ID stays valid even when hidden values leave
 * gaps in the list.
 */
#include "model/ValueMenu.h"

namespace
{
constexpr const char* hiddenText = "*/*";
} // namespace

juce::Array<ValueMenuItem> ValueMenu::buildItems (int first, int last, const TextOfValue& textOf)
{
    juce::Array<ValueMenuItem> items;

    // 64-bit steps: the range may reach the ends of int without the counter overflowing.
    for (int64_t v = first; v <= last; ++v)
    {
        const auto itemId = v - first + 1;
        // A range with more values than an int can number stops at the last ID that fits.
        if (itemId > std::numeric_limits<int>::max())
            break;

        auto text = textOf ((int) v);
        if (text == hiddenText)
            continue;

        items.add ({ (int) itemId, (int) v, std::move (text) });
    }

    return items;
}

std::optional<int> ValueMenu::valueForResult (int first, int last, int result) noexcept
{
    // Sums are done in 64 bits, so extreme ranges cannot overflow. For example, first = -1000 and
    // result 1 give -1000.
    if (result < 1 || (int64_t) first + result - 1 > last)
        return std::nullopt;

    return (int) ((int64_t) first + result - 1);
}
