#pragma once

#include <functional>

class GridCore;
class LCD_Comp;

/** The rules of the numeric keypad that the selector pages share: how a digit extends
    the number typed on the LCD, which typed numbers Enter may select and what each key
    does to the LCD and the page's list. A typed number has at most four digits, never
    starts with 0 and never passes the highest ID of the store the page lists. */
struct SelectorKeypad
{
    enum Key
    {
        clear = 99,
        enter = 100,
        stepBack = 200,
        stepForward = 201
    };

    /** The typed number after digit 0-9 on top of typed; a digit that would make the
        number longer than four digits or larger than maxId is ignored. */
    static int appendDigit (int typed, int digit, int maxId) noexcept;

    /** Whether Enter may select the typed number: one of the store's IDs 1..maxId. */
    static bool isSelectable (int typed, int maxId) noexcept { return typed >= 1 && typed <= maxId; }

    /** One key of a selector page's keypad. Digits extend the LCD's typed number, Clear
        empties it, the step keys move the list's selection, and Enter with a selectable
        typed number calls showWholeList (the page lists every object again) and selects
        that number in the list with notification. list may be null (no list yet): then
        only the LCD answers. */
    static void press (int key, LCD_Comp& lcd, GridCore* list, int maxId, const std::function<void()>& showWholeList);
};
