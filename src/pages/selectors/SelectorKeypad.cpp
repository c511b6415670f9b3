#include "pages/selectors/SelectorKeypad.h"

int SelectorKeypad::appendDigit (int typed, int digit, int maxId) noexcept
{
    if (digit < 0 || digit > 9)
        return typed;

    if (typed < 1)
        return digit > 0 && digit <= maxId ? digit : typed;

    if (typed > 999)
        return typed;

    const auto longer = typed * 10 + digit;
    return longer <= maxId ? longer : typed;
}
