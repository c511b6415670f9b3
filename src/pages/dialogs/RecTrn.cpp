/*
 * Shows the receive dialog's buttons and turns their clicks into ReceiveDialogLogic calls. A type
 * button creates the ProgBar on first use, adds the dialog as a second listener of its CANCEL and
 * sets the window up for the chosen type. That CANCEL starts a 200 ms timer. The timer's callback
 * lets the logic clear the routing, shows EXIT again and deletes the transfer window. EXIT only
 * records the result code and broadcasts a change.
 */
#include "pages/dialogs/RecTrn.h"

#include "core/MidiCntrState.h"
#include "frame/ClosingControl.h"
#include "pages/dialogs/ProgBar.h"

// logic shares the state's transferRouting flag by reference, so its writes reach the controller
// state directly.
RecTrn::RecTrn (MidiCntrState& s)
    : state (s), logic (s.transferRouting)
{
    for (auto* b : { &exitButton, &programsButton, &multiButton, &fxChainsButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
    }

    programsButton.setButtonBounds (100, 30, 140, 20);
    multiButton.setButtonBounds (100, 70, 140, 20);
    fxChainsButton.setButtonBounds (100, 110, 140, 20);
    const auto exit = exitPlace();
    exitButton.setButtonBounds (exit.getX(), exit.getY(), exit.getWidth(), exit.getHeight());
}

RecTrn::~RecTrn()
{
    // The timer is stopped first, so no close callback can run on a dialog that is being torn
    // down.
    stopTimer();
    removeAllChangeListeners();
    // A dialog deleted during a transfer hands the input back to the normal dispatch.
    if (progBar != nullptr)
    {
        progBar->getEngine().stop();
        state.transferRouting = false;
    }
    progBar.reset();
}

StsBut& RecTrn::getButton (int buttonId)
{
    switch (buttonId)
    {
        case ReceiveDialogLogic::programsButton: return programsButton;
        case ReceiveDialogLogic::multiButton: return multiButton;
        case ReceiveDialogLogic::fxChainsButton: return fxChainsButton;
        // Any other id, EXIT's included, gives EXIT.
        default: return exitButton;
    }
}

void RecTrn::buttonClicked (StsBut* button, int buttonId)
{
    if (button == &exitButton)
    {
        if (logic.exitPressed())
            sendChangeMessage();
        return;
    }

    // The engine also clicks this CANCEL when a transfer ends, so both ways lead here. Each press
    // restarts the timer, which closes the window closeDelayMs later.
    if (progBar != nullptr && button == &progBar->getCancelButton())
    {
        if (logic.cancelPressed())
            startTimer (ReceiveDialogLogic::closeDelayMs);
        return;
    }

    if (button != &programsButton && button != &multiButton && button != &fxChainsButton)
        return;

    // 0 means the id names no type, and the click then does nothing.
    const auto type = logic.chooseType (buttonId);
    if (type == 0)
        return;

    // A close still pending from an earlier CANCEL is dropped, so the timer cannot delete the
    // window just opened.
    stopTimer();
    if (progBar == nullptr)
    {
        // Created once at the dialog's size and reused for later types until the close timer
        // deletes it.
        progBar = std::make_unique<ProgBar> (state, getWidth(), getHeight());
        addChildComponent (*progBar);
    }

    progBar->resetProgress();
    progBar->setVisible (true);
    progBar->toFront (false);
    progBar->getCancelButton().addListener (this);
    progBar->setUp (type, logic.direction, 0);
    exitButton.setVisible (logic.exitVisible);
}

void RecTrn::timerCallback()
{
    stopTimer();
    logic.closeTimerFired();
    exitButton.setVisible (logic.exitVisible);

    if (progBar != nullptr)
    {
        // The window is removed from the dialog before it is deleted, so no freed child stays
        // attached.
        removeChildComponent (progBar.get());
        progBar.reset();
    }
}

void RecTrn::resized()
{
    if (progBar != nullptr)
        progBar->setSize (getWidth(), getHeight());

    const auto exit = ClosingControl::place (exitPlace(), getLocalBounds());
    exitButton.setButtonBounds (exit.getX(), exit.getY(), exit.getWidth(), exit.getHeight());
}

bool RecTrn::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;

    // Escape first tries the transfer window's CANCEL. Only when there is no window, or its CANCEL
    // is hidden, does EXIT get the press, and then only while EXIT shows. The key is consumed
    // either way.
    if ((progBar == nullptr || ! progBar->pressCancel()) && exitButton.isVisible())
        exitButton.sendClick();
    return true;
}

void RecTrn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}
