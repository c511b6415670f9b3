#include "shell/MainComp.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Lib_Manager_Win.h"
#include "shell/DeferredDelete.h"

void MainComp::showLibraryWindow (bool open)
{
    if (! open)
    {
        libraryWindow.reset();
        return;
    }

    if (libraryWindow != nullptr)
    {
        libraryWindow->toFront (true);
        libraryWindow->setVisible (false);
        libraryWindow->setVisible (true);
        return;
    }

    libraryWindow = std::make_unique<Lib_Manager_Win> (&voxletProcessor, libraryWindowOnDesktop);
    auto* content = libraryWindow->content;
    content->setBounds (content->getX(), content->getY(), 900, 620);
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr)
        libraryWindow->centreWithSize (900, 620);
    else
        libraryWindow->setSize (900, 620);
    content->addChangeListener (this);
    libraryWindow->toFront (true);
    libraryWindow->setVisible (true);
}

void MainComp::libraryWindowChanged (juce::ChangeBroadcaster* source)
{
    if (libraryWindow == nullptr || source != libraryWindow->content)
        return;

    // The window goes once the content's own change callback has returned.
    if (libraryWindow->content->resultCode == libWindowDone)
        deleteAfterCallback (libraryWindow);
}
