#include "model/ValueMenu.h"

namespace
{
constexpr const char* hiddenText = "*/*";

/** The look of the program's popup menus: white on black, grey under the mouse. */
std::unique_ptr<juce::LookAndFeel> createMenuLook()
{
    auto look = std::make_unique<juce::LookAndFeel_V2>();
    look->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
    look->setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
    look->setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
    look->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
    look->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
    return look;
}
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

    auto menu = buildMenu (buildItems (first, last, textOf));

    // The menu only refers to its look, which must outlive the modal run.
    const auto look = createMenuLook();
    menu.setLookAndFeel (look.get());

   #if JUCE_MODAL_LOOPS_PERMITTED
    const auto result = menu.showMenu (juce::PopupMenu::Options().withMousePosition());
   #else
    const auto result = 0;
   #endif

    return valueForResult (first, last, result);
}
