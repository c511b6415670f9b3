#include "shell/MainComp.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Lib_Manager_Win.h"
#include "storage/FileMan.h"

void MainComp::showLibraryWindow (bool open)
{
    if (! open)
    {
        libraryWindow.reset();
        repaintAfterLibraryWindow();
        return;
    }

    if (libraryWindow != nullptr)
    {
        libraryWindow->toFront (true);
        libraryWindow->setVisible (false);
        libraryWindow->setVisible (true);
        libraryWindow->content->focusKeyPlayer();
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
    windowFocus.watch (*libraryWindow);
    libraryWindow->toFront (true);
    libraryWindow->setVisible (true);
    content->focusKeyPlayer();
}

void MainComp::libraryWindowChanged (juce::ChangeBroadcaster* source)
{
    if (libraryWindow == nullptr || source != libraryWindow->content)
        return;

    // The window goes once the content's own change callback has returned, and once the
    // press of DONE that closed it is let go: the window takes that release.
    if (libraryWindow->content->resultCode == libWindowDone)
    {
        libraryWindow->content->removeChangeListener (this);
        closedWindows.add (libraryWindow);
    }
}

void MainComp::repaintAfterLibraryWindow()
{
    // The display's notice of the area that the window uncovered can wait in its queue
    // until the next event reaches the editor (the pointer coming in): the editor paints
    // itself at once instead, after the window's deletion (queued before this).
    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<MainComp> (this)]
    {
        if (self != nullptr)
            self->repaint();
    });
}

//==============================================================================
// A hook for the test host's real-window scenarios. A file dialog's modal loop holds
// the message thread, so the host's X input cannot reach the dialog; instead the host
// names the answers of the next dialogs through this exported function before the
// click that opens them. Nothing in the plug-in calls it. It lives here because this
// file is linked into every module with the library window.

namespace
{
/** Answers each dialog with the next queued path; an empty path, or none, cancels. */
class QueuedDialogAnswers final : public FileDialogRunner
{
public:
    bool run (const FileDialogRequest&, juce::Array<juce::File>& results) override
    {
        if (answers.isEmpty())
            return false;

        const auto path = answers[0];
        answers.remove (0);
        if (path.isEmpty())
            return false;

        results.add (juce::File (path));
        return true;
    }

    juce::StringArray answers;
};
} // namespace

extern "C" __attribute__ ((visibility ("default"))) void voxletTestHostAnswerFileDialog (const char* path);

extern "C" __attribute__ ((visibility ("default"))) void voxletTestHostAnswerFileDialog (const char* path)
{
    static QueuedDialogAnswers queued;
    static const ScopedFileDialogRunner installed { queued };
    juce::ignoreUnused (installed);
    queued.answers.add (juce::String::fromUTF8 (path != nullptr ? path : ""));
}
