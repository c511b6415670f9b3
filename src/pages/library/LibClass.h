#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "pages/library/LibPreview.h"
#include "pages/library/StsFile.h"
#include "pages/library/TextInputCont.h"

class VoxletAudioProcessor;

/** The LIBRARY tab of the library manager: the arrangement library in a list with a
    preview of the selected entry, and the commands that add the current arrangement,
    apply, rename, delete and clear entries, and load and save library files. It reads
    the library's own file when it is built and writes it back when it goes. Message
    thread only. */
class LibClass : public juce::Component,
                 public textmsgListener,
                 public juce::ChangeListener
{
public:
    LibClass (VoxletAudioProcessor& processor, const juce::File& libraryPath);
    ~LibClass() override;

    void addLibListener (LIB_Listener* listener) { listeners.add (listener); }
    void notifyPanelListeners();

    /** Runs a LIBRARY button's command. */
    void runCommand (int command);

    void askChoice (const juce::String& question, const juce::String& cancelText, const juce::String& okText,
                    const juce::String& noText, int command);
    void askText (const juce::String& question, const juce::String& proposed, const juce::String& cancelText,
                  const juce::String& okText, int command);
    void showMessage (const juce::String& text);

    /** LOAD: saves first when asked to (a cancelled save stops the load), then reads a
        chosen library file. */
    void loadLibrary (bool saveFirst);
    /** CLEAR ALL: saves first when asked to (a cancelled save stops the clearing). */
    void clearLibrary (bool saveFirst);
    /** SAVE: true when the library was written. */
    bool saveLibrary();
    void renameSelected();
    void refreshPreview();

    void textmsgEvent (int question, int answer) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    StsFile fileList;
    LibPreview preview;
    std::unique_ptr<TextInputCont> questionBox;
    const juce::File libraryPath;

    static constexpr int noticeCommand = 0;

private:
    enum class SaveResult { cancelled, saved, failed };
    SaveResult saveLibraryAs();
    void readLibraryFile (const juce::File& file);

    VoxletAudioProcessor& processor;
    ListenerArray<LIB_Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
