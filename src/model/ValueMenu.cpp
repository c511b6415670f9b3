#include "model/ValueMenu.h"

#include "widgets/PopupLookAndFeel.h"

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
    if (result < 1 || (int64_t) first + result - 1 > last)
        return std::nullopt;

    return (int) ((int64_t) first + result - 1);
}

juce::PopupMenu ValueMenu::buildMenu (const juce::Array<ValueMenuItem>& items)
{
    juce::PopupMenu menu;
    for (const auto& item : items)
        menu.addItem (item.itemId, item.text, true, false);
    return menu;
}

std::optional<int> ValueMenu::choose (int first, int last, const TextOfValue& textOf)
{
    JUCE_ASSERT_MESSAGE_THREAD

    // The menu only refers to its look, which must outlive the modal run.
    const std::unique_ptr<juce::LookAndFeel> look (makePopupLookAndFeel());

    auto menu = buildMenu (buildItems (first, last, textOf));
    menu.setLookAndFeel (look.get());

   #if JUCE_MODAL_LOOPS_PERMITTED
    const auto result = menu.showMenu (juce::PopupMenu::Options().withMousePosition());
   #else
    const auto result = 0;
   #endif

    return valueForResult (first, last, result);
}
