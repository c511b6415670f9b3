// The editor's content component and the write dialog: opened for a store or a write
// into a channel, closed when it is cancelled or its object came back.
#include "shell/MainComp.h"

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/setup/StpSelClass.h"
#include "pages/setup/StsGrid_Mlt.h"
#include "widgets/StsBut.h"

void MainComp::showWriteDialog (bool open, int editKind, int channel, int objectId, int kind)
{
    if (open)
    {
        if (writeDialog == nullptr)
        {
            writeDialog = std::make_unique<WriteSnd> (state, editKind, objectId, channel);
            addChildComponent (*writeDialog);
            writeDialog->addChangeListener (this);
        }
        writeDialog->open (getWidth(), getHeight(), kind);
        dialogs.open (*writeDialog, [] (int w, int h) { return juce::Rectangle<int> (0, 0, w, h); });
        return;
    }

    if (writeDialog == nullptr)
        return;

    const auto writtenKind = writeDialog->getEditKind();
    writeDialog->removeChangeListener (this);
    dialogs.close (*writeDialog);
    writeDialog->setVisible (false);
    removeChildComponent (writeDialog.get());
    // Its own change message brought us here: it goes once that has returned, and at
    // the latest with this component, so never after the controller state it listens to.
    closedWriteDialog = std::move (writeDialog);
    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<MainComp> (this)]
    {
        if (self != nullptr)
            self->closedWriteDialog.reset();
    });

    if (writtenKind == 114 && objectId > 0)
    {
        // The stored multi becomes the one of multi mode.
        state.PlayMode = 2;
        state.model.currentMultiId = objectId;
        voxletProcessor.beginParameterGesture (2305);
        voxletProcessor.setParameterValue (2305, 2);
        selectWrittenMulti (objectId);
    }
}

void MainComp::selectWrittenMulti (int multiId)
{
    if (setupSelector == nullptr)
        return;

    // The user list with the new multi selected; its selection comes back through the
    // selector's events, which load the multi. USER is pressed with its own id: any
    // other id would list the factory multis, where a user ID is never found.
    auto* user = setupSelector->filterButtons[1];
    if (user == nullptr)
        return;
    setupSelector->buttonClicked (user, user->getId());
    setupSelector->getGrid().selectObjectId (multiId);
    setupSelector->buttonClicked (user, user->getId());
}
