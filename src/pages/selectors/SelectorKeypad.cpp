/*
 * Applies keypad presses to the LCD's typed number and the page's list, through appendDigit's
 * limits and isSelectable's range.
 */
#include "pages/selectors/SelectorKeypad.h"

#include "widgets/GridCore.h"
#include "widgets/LCD_Comp.h"

int SelectorKeypad::appendDigit (int typed, int digit, int maxId) noexcept
{
    if (digit < 0 || digit > 9)
        return typed;

    // With nothing typed (0), a first digit of 0 or above maxId is refused, so a number never
    // starts with 0.
    if (typed < 1)
        return digit > 0 && digit <= maxId ? digit : typed;

    if (typed > 999)
        return typed;

    // Example: typed 12, digit 3, maxId 120 gives 123, which is above 120, so the number stays 12.
    const auto longer = typed * 10 + digit;
    return longer <= maxId ? longer : typed;
}

void SelectorKeypad::press (int key, LCD_Comp& lcd, GridCore* list, int maxId, const std::function<void()>& showWholeList)
{
    switch (key)
    {
        case enter:
        {
            const auto typed = lcd.typedNumber;
            if (list == nullptr || ! isSelectable (typed, maxId))
                return;
            if (showWholeList)
                showWholeList();
            // Selection with notification (true), so the list posts the event the page passes on.
            list->selectObject (typed, true);
            return;
        }
        case clear:
            lcd.typedNumber = 0;
            lcd.keypadMode = false;
            lcd.repaint();
            return;
        case stepBack:
        case stepForward:
            if (list != nullptr)
                list->stepSelection (key == stepBack ? -1 : 1);
            return;
        default:
            break;
    }

    // A result of 0 means nothing typed yet, so the LCD is left unchanged.
    if (key >= 0 && key <= 9)
        if (const auto next = appendDigit (lcd.typedNumber, key, maxId); next >= 1)
            lcd.showTypedNumber (next);
}
