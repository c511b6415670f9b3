/*
 * Keeps the receive dialog's state as plain flags. chooseType opens a transfer and sets the shared
 * routing flag, cancelPressed marks the transfer as closing, the close timer clears both, and
 * exitPressed records EXIT's id as the result.
 */
#include "pages/dialogs/ReceiveDialogLogic.h"

int ReceiveDialogLogic::chooseType (int buttonId)
{
    if (buttonId != programsButton && buttonId != multiButton && buttonId != fxChainsButton)
        return 0;

    type = buttonId;
    transferOpen = true;
    closing = false;
    transferRouting = true;
    exitVisible = false;
    return type;
}

bool ReceiveDialogLogic::cancelPressed()
{
    if (! transferOpen || ! transferRouting.load())
        return false;

    closing = true;
    return true;
}

void ReceiveDialogLogic::closeTimerFired()
{
    if (! closing)
        return;

    closing = false;
    transferRouting = false;
    exitVisible = true;
    transferOpen = false;
}

bool ReceiveDialogLogic::exitPressed()
{
    resultCode = exitButton;
    return true;
}
