/*
 * Turns ValueMenu's items into a popup menu, runs it modally at the mouse under a temporary look,
 * and maps the menu's result back to a value in the range.
 */
#include "widgets/ValueMenuPopup.h"

#include "model/RN3Class.h"
#include "widgets/PopupLookAndFeel.h"

juce::PopupMenu ValueMenuPopup::buildMenu (const juce::Array<ValueMenuItem>& items)
{
    juce::PopupMenu menu;
    for (const auto& item : items)
        menu.addItem (item.itemId, item.text, true, false);
    return menu;
}

std::optional<int> ValueMenuPopup::choose (RN3Class& model, int displayKind, int first, int last)
{
    JUCE_ASSERT_MESSAGE_THREAD

    // The menu only refers to its look, which must outlive the modal run.
    const std::unique_ptr<juce::LookAndFeel> look (makePopupLookAndFeel());

    auto menu = buildMenu (ValueMenu::buildItems (first, last, [&model, displayKind] (int v) {
        return model.getValueText (displayKind, v);
    }));
    menu.setLookAndFeel (look.get());

   #if JUCE_MODAL_LOOPS_PERMITTED
    const auto result = menu.showMenu (juce::PopupMenu::Options().withMousePosition());
   #else
    // Without modal loops, no menu is shown and the result is 0, the result a dismissed JUCE menu
    // gives, before the mapping.
    const auto result = 0;
   #endif

    return ValueMenu::valueForResult (first, last, result);
}
