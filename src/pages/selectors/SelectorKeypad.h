#pragma once

/** The rules of the numeric keypad that the selector pages share: how a digit extends
    the number typed on the LCD and which typed numbers Enter may select. A typed number
    has at most four digits, never starts with 0 and never passes the highest ID of the
    store the page lists. Plain functions, no window. */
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
};
