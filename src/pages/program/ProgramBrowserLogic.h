#pragma once

/** What the program browser's buttons mean, without a window: which bank or category
    filter is lit and the list mode it gives, and the keypad's typed number. The
    program selector asks it and carries out the answer on the list and the LCD.
    Message thread. */
class ProgramBrowserLogic
{
public:
    /** What the owner does after a button. */
    struct Reaction
    {
        enum What
        {
            nothing,
            setListMode,   // refill the list with mode and argument
            showTyped,     // the LCD shows typedNumber in keypad mode
            clearTyped,    // the LCD leaves keypad mode
            enter,         // list mode 4, then select typedNumber with notification
            step           // move the list's selection by delta
        };

        What what = nothing;
        int mode = 0, argument = 0, delta = 0;
    };

    /** Button ids of the keypad. */
    enum KeypadId
    {
        clearId = 99,
        enterId = 100,
        minusId = 200,
        plusId = 201
    };

    /** Bank button index (0 FACTORY, 1 USER, 2 ALL) with its id (0, 1, 200). */
    Reaction bankPressed (int index, int id);
    /** Category button index i with its id 100 + category. */
    Reaction categoryPressed (int index, int id);
    /** A keypad button by its id: digits 0-9, Clear, Enter, "-" and "+". */
    Reaction keypadPressed (int id);

    int selectedBank = 0, selectedCategory = 0;
    bool bankLit = false, categoryLit = false;
    /** The browser's object kind; programs are 11. */
    int objectKind = 11;
    int typedNumber = 0;
};
