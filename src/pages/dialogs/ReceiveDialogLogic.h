#pragma once

#include <atomic>

/** What the receive dialog's buttons mean: a type button opens the transfer window for
    its object type with the instrument's replies routed to it, the transfer window's
    CANCEL (or the end of a transfer) closes it 200 ms later, and EXIT asks the owner to
    close the dialog. The dialog component shows the result. Message thread only. */
class ReceiveDialogLogic
{
public:
    enum ButtonId
    {
        exitButton = 1111,
        programsButton = 138,
        multiButton = 155,
        fxChainsButton = 156
    };

    static constexpr int closeDelayMs = 200;

    /** routing: the controller state's flag that sends every own message from the
        instrument to the transfer state. */
    explicit ReceiveDialogLogic (std::atomic<bool>& routing) : transferRouting (routing) {}

    /** The object type to set the transfer window up for, or 0 when the id is not a
        type button. Sets the routing and hides EXIT. */
    int chooseType (int buttonId);
    /** The transfer window's CANCEL: true when the close timer is to (re)start. */
    bool cancelPressed();
    /** The close timer: routing cleared, EXIT back; the transfer window goes. */
    void closeTimerFired();
    /** EXIT: the result code for the owner; true when the owner is to be told. */
    bool exitPressed();

    int direction = 2012;
    int resultCode = 0;
    int type = 0;
    bool transferOpen = false;
    bool closing = false;
    bool exitVisible = true;

private:
    std::atomic<bool>& transferRouting;
};
