/*
 * Runs the LIBRARY tab around one arrangement library held by the list; the constructor loads it
 * from libraryPath and the destructor saves it back there. Commands that change or drop data first
 * ask through the shared questionBox. The answer comes back in textmsgEvent with the command that
 * asked, and textmsgEvent then does the work. Save always asks for a file, so a save can be
 * cancelled, and load and clear stop when the save they asked for did not happen. Most steps end
 * by telling the panel listeners, and a change in the list refreshes the preview.
 */
#include "pages/library/LibClass.h"

#include "core/VoxletAudioProcessor.h"
#include "storage/FileMan.h"
#include "storage/LibraryFile.h"

namespace
{
const juce::String damagedLibrary ("The file is not an arrangement library, or it is damaged.");
const juce::String libraryNotWritten ("The library could not be written; it is still unsaved.");
} // namespace

LibClass::LibClass (VoxletAudioProcessor& p, const juce::File& path)
    : fileList (path), libraryPath (path), processor (p)
{
    addAndMakeVisible (fileList);
    fileList.addChangeListener (this);
    addChildComponent (preview);
    fileList.setUpRows();

    auto loaded = fileList.library.loadFile (libraryPath);

    // A damaged file is kept aside, so that the library written when the panel goes does
    // not destroy what it held; the panel then starts as without a file. A file that
    // cannot be moved keeps the list empty, and an empty library is never written.
    const bool damaged = loaded == ArrangementLibrary::LoadResult::damaged;
    if (damaged && setAsideRefusedFile (libraryPath) != juce::File())
        loaded = ArrangementLibrary::LoadResult::missing;

    if (loaded == ArrangementLibrary::LoadResult::missing)
        fileList.library.loadData (LibraryFile::buildDefaultImage());
    // The library counts as unchanged after loading, the default image included, so LOAD asks to
    // save only after real edits.
    fileList.library.modified = false;
    fileList.rebuildRows();

    setSize (500, 600);
    if (damaged)
        showMessage (damagedLibrary);
    notifyPanelListeners();
}

LibClass::~LibClass()
{
    fileList.removeChangeListener (this);
    // The library is written back to libraryPath on every teardown, with whatever it holds at that
    // point.
    fileList.library.saveFile (libraryPath);
}

void LibClass::notifyPanelListeners()
{
    listeners.callLastFirst ([] (LIB_Listener& l) { l.libEvent (0); });
}

void LibClass::runCommand (int command)
{
    const auto selected = fileList.getSelectedEntry();

    switch (command)
    {
        case libAddCurrent:
            // Only the question is asked here; textmsgEvent adds the entry on OK.
            askText ("Arrangement name:", "Untitled", "CANCEL", "OK", libAddCurrent);
            break;
        case libApply:
            if (fileList.hasSelection())
            {
                const auto state = fileList.library.getState (selected);
                processor.setCurrentProgramStateInformation (state.getData(), (int) state.getSize());
                notifyPanelListeners();
            }
            break;
        case libLoad:
            // An empty list or an unedited library loads straight away, without asking.
            if (fileList.rowCount > 0 && fileList.library.modified)
            {
                askChoice ("Save changes?", "CANCEL", "YES", "NO", libLoad);
                notifyPanelListeners();
            }
            else
            {
                loadLibrary (false);
            }
            break;
        case libSave:
            saveLibrary();
            break;
        case libRename:
            if (fileList.hasSelection())
            {
                const auto name = fileList.library.getName (selected);
                askText ("Rename " + name + ":", name, "CANCEL", "OK", libRename);
            }
            break;
        case libDelete:
            if (fileList.hasSelection())
            {
                askChoice ("Delete " + fileList.library.getName (selected) + " ?", "CANCEL", "OK", {}, libDelete);
                notifyPanelListeners();
            }
            break;
        case libClearAll:
            // With no rows there is nothing to lose, so clearing needs no question.
            if (fileList.rowCount == 0)
            {
                fileList.library.modified = true;
                fileList.library.clearEntries();
                fileList.rebuildRows();
            }
            else
            {
                askChoice ("Save changes?", "CANCEL", "YES", "NO", libClearAll);
            }
            notifyPanelListeners();
            break;
        default:
            break;
    }
}

void LibClass::askChoice (const juce::String& question, const juce::String& cancelText, const juce::String& okText,
                          const juce::String& noText, int command)
{
    // Both kinds of question reuse questionBox through showOver, and the last argument says
    // whether the box takes text. The command goes along with the question, so the answer reaches
    // textmsgEvent with it.
    auto& box = TextInputCont::showOver (questionBox, *this, *this, false);
    box.setQuestion (question, {}, cancelText, okText, noText, command);
    box.takeFocus();
}

void LibClass::askText (const juce::String& question, const juce::String& proposed, const juce::String& cancelText,
                        const juce::String& okText, int command)
{
    auto& box = TextInputCont::showOver (questionBox, *this, *this, true);
    box.setQuestion (question, proposed, cancelText, okText, {}, command);
    box.takeFocus();
}

void LibClass::showMessage (const juce::String& text)
{
    askChoice (text, {}, "OK", {}, noticeCommand);
}

LibClass::SaveResult LibClass::saveLibraryAs()
{
    FileMan chooser;
    // Every save asks for a file; closing the chooser reports cancelled, and nothing is written.
    if (! chooser.browse (FileMan::saveDirection, saveArrangementsDialog, juce::File::createLegalFileName ("Untitled")))
        return SaveResult::cancelled;

    if (! fileList.library.saveFile (juce::File (chooser.chosenFile)))
    {
        showMessage (libraryNotWritten);
        return SaveResult::failed;
    }
    return SaveResult::saved;
}

bool LibClass::saveLibrary()
{
    const auto result = saveLibraryAs();
    notifyPanelListeners();
    return result == SaveResult::saved;
}

void LibClass::readLibraryFile (const juce::File& file)
{
    // Rows are rebuilt only for a file that loaded or held nothing; a damaged file only shows the
    // notice, and a missing one changes nothing.
    switch (fileList.library.loadFile (file))
    {
        case ArrangementLibrary::LoadResult::loaded:
        case ArrangementLibrary::LoadResult::nothing:
            fileList.rebuildRows();
            break;
        case ArrangementLibrary::LoadResult::damaged:
            showMessage (damagedLibrary);
            break;
        case ArrangementLibrary::LoadResult::missing:
        default:
            break;
    }
}

void LibClass::loadLibrary (bool saveFirst)
{
    // Unsaved changes are thrown away only when the player chose NO, or saved them.
    if (! saveFirst || saveLibraryAs() == SaveResult::saved)
    {
        FileMan chooser;
        if (chooser.browse (FileMan::openDirection, loadArrangementsDialog, {}))
            readLibraryFile (juce::File (chooser.chosenFile));
    }
    notifyPanelListeners();
}

void LibClass::clearLibrary (bool saveFirst)
{
    // A cancelled or failed save leaves the library as it was.
    if (saveFirst && ! saveLibrary())
        return;

    fileList.library.modified = true;
    fileList.library.clearEntries();
    fileList.rebuildRows();
    notifyPanelListeners();
}

void LibClass::renameSelected()
{
    // The new name is read only when a box exists and a row is selected, and the list repaints
    // only when renameEntry accepts the name.
    if (questionBox != nullptr && fileList.hasSelection()
        && fileList.library.renameEntry (fileList.getSelectedEntry(), questionBox->getText()))
        fileList.repaint();
    notifyPanelListeners();
}

void LibClass::refreshPreview()
{
    // Without a selection, the preview keeps what it last showed.
    if (! fileList.hasSelection())
        return;

    preview.setBounds (fileList.getRight() + 10, fileList.getY(), 280, 520);
    const auto selected = fileList.getSelectedEntry();
    // The programs named in the entry's saved state are looked up in the processor's current
    // program bank.
    preview.fill (LibPreview::parseChannelPrograms (fileList.library.getState (selected)), *processor.cntrState.model.programBank);
    preview.showEntry (fileList.library.getName (selected), false);
}

void LibClass::textmsgEvent (int question, int answer)
{
    if (questionBox == nullptr)
        return;

    // Adding, and clearing without saving, dismiss the box after their work; an empty name becomes
    // Untitled.
    if (answer == libOk && question == libAddCurrent)
    {
        auto name = questionBox->getText();
        if (name.isEmpty())
            name = "Untitled";
        juce::MemoryBlock state;
        processor.getCurrentProgramStateInformation (state);
        fileList.addEntry (name, state);
        notifyPanelListeners();
        questionBox->dismiss();
        return;
    }

    if (answer == libNo && question == libClearAll)
    {
        clearLibrary (false);
        questionBox->dismiss();
        return;
    }

    // For the other answers the box is dismissed first, because the commands below can raise a
    // notice in the same box through showMessage.
    questionBox->dismiss();

    if (answer == libOk)
    {
        switch (question)
        {
            case libRename: renameSelected(); break;
            case libDelete:
                if (fileList.hasSelection())
                {
                    fileList.library.removeEntry (fileList.getSelectedEntry());
                    fileList.rebuildRows();
                    notifyPanelListeners();
                }
                break;
            // OK to "Save changes?" is the YES answer, so clearing and loading save first.
            case libClearAll: clearLibrary (true); break;
            case libLoad: loadLibrary (true); break;
            default: break;
        }
    }
    else if (answer == libNo && question == libLoad)
    {
        // NO to "Save changes?" loads without saving; CANCEL ends with the box closed.
        loadLibrary (false);
    }
}

void LibClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &fileList)
        return;

    // Queued list events are cleared each time, and the panel answers any change by telling its
    // listeners and refreshing the preview.
    fileList.pendingEvents.clear();
    notifyPanelListeners();
    refreshPreview();
}

void LibClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535u));
    g.setColour (juce::Colour (0xff0a0a0au));
    g.fillRect (0, 4, getWidth(), 2);
}

void LibClass::resized()
{
    fileList.placeIn (getHeight());
    // An open question keeps covering the whole panel.
    if (questionBox != nullptr && questionBox->isVisible())
        questionBox->setBounds (getLocalBounds());
    notifyPanelListeners();
}
