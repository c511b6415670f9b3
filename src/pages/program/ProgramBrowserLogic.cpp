/*
 * Turns browser button presses into Reaction values and keeps the lit filter and the typed number
 * between presses. A bank press clears the category light, and a category press clears the bank
 * light.
 */
#include "pages/program/ProgramBrowserLogic.h"

ProgramBrowserLogic::Reaction ProgramBrowserLogic::bankPressed (int index, int id)
{
    categoryLit = false;
    selectedBank = index;
    bankLit = true;

    Reaction r;
    if (id < 100)
        r = { Reaction::setListMode, 1, id, 0 };
    else if (id == 200)
        r = { Reaction::setListMode, 4, 0, 0 };
    return r;
}

ProgramBrowserLogic::Reaction ProgramBrowserLogic::categoryPressed (int index, int id)
{
    bankLit = false;
    selectedCategory = index;
    categoryLit = true;

    // Object kinds 0, 3 and 6 use list mode 5 and all others use mode 2. Both take the category
    // number as argument.
    const bool fxSlotKind = objectKind == 0 || objectKind == 3 || objectKind == 6;
    return { Reaction::setListMode, fxSlotKind ? 5 : 2, id - 100, 0 };
}

ProgramBrowserLogic::Reaction ProgramBrowserLogic::keypadPressed (int id)
{
    if (id >= 0 && id <= 9)
    {
        // A leading zero is ignored. Once the number reaches 1000, further digits are dropped but
        // still answer showTyped: 1, 2, 3, 4, 5 gives 1234.
        if (typedNumber < 1)
        {
            if (id == 0)
                return {};
            typedNumber = id;
        }
        else if (typedNumber < 1000)
        {
            typedNumber = typedNumber * 10 + id;
        }
        return { Reaction::showTyped, 0, 0, 0 };
    }

    switch (id)
    {
        case clearId:
            typedNumber = 0;
            return { Reaction::clearTyped, 0, 0, 0 };
        case enterId: return { Reaction::enter, 4, 0, 0 };
        case minusId: return { Reaction::step, 0, 0, -1 };
        case plusId: return { Reaction::step, 0, 0, 1 };
        default: return {};
    }
}
