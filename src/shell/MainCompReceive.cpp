// The editor's content component and its dialogs over the content: the receive
// dialog, opened from the MIDI setup's RECEIVE DATA, and the change messages of both
// the receive and the write dialog.
#include "shell/MainComp.h"

#include "core/MidiCntrState.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/WriteSnd.h"
#include "widgets/ControlEvent.h"

void MainComp::showReceiveDialog()
{
    openTransferDialog (2012);
}

void MainComp::showTransmitDialog()
{
    openTransferDialog (2013);
}

void MainComp::openTransferDialog (int direction)
{
    if (receiveDialog != nullptr)
        return;

    receiveDialog = std::make_unique<RecTrn> (state);
    addChildComponent (*receiveDialog);
    receiveDialog->addChangeListener (this);
    receiveDialog->setDirection (direction);
    receiveDialog->setVisible (true);
    // Under the bar, ending where the pages end: it stays inside the editor and leaves
    // the footer's on-line text in view during a transfer.
    dialogs.open (*receiveDialog, [] (int w, int h) { return PageSwitcher::areaFor ({ 0, 64, w, h - 64 }, false); });
}

void MainComp::closeReceiveDialog()
{
    if (receiveDialog == nullptr)
        return;

    receiveDialog->removeChangeListener (this);
    dialogs.close (*receiveDialog);
    receiveDialog->setVisible (false);
    removeChildComponent (receiveDialog.get());
    // Its own change message may have brought us here: it goes once that has returned,
    // and at the latest with this component, so never after the controller state.
    closedReceiveDialog = std::move (receiveDialog);
    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<MainComp> (this)]
    {
        if (self != nullptr)
            self->closedReceiveDialog.reset();
    });
}

bool MainComp::handleDialogMessage (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return false;

    if (receiveDialog != nullptr && source == receiveDialog.get())
    {
        if (receiveDialog->getResultCode() == 1111)
            closeReceiveDialog();
        return true;
    }

    if (writeDialog != nullptr && source == writeDialog.get())
    {
        const auto events = writeDialog->getPendingEvents();
        writeDialog->getPendingEvents().clear();
        for (auto event : events)
        {
            const auto kind = ControlEvent::kind (event);
            if (kind == 13)
            {
                showWriteDialog (false, 0, 0, 0, 0);
                break;
            }
            if (kind == 26)
            {
                showWriteDialog (false, 0, 0, ControlEvent::value (event), 0);
                break;
            }
        }
        return true;
    }

    return false;
}
