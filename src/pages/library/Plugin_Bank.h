#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "pages/library/LibPreview.h"
#include "pages/library/Plugin_File.h"
#include "pages/library/TextInputCont.h"

class VoxletAudioProcessor;

/** The PRESET BANK tab of the library manager: the 64 slots of the processor's bank
    with a preview of the selected slot, and the commands that store the current
    arrangement into a slot, rename it, apply it, and exchange the bank or a slot with
    VST files. The window's buttons call the commands. Message thread only. */
class Plugin_Bank : public juce::Component,
                    public textmsgListener,
                    public juce::ChangeListener
{
public:
    explicit Plugin_Bank (VoxletAudioProcessor& processor);
    ~Plugin_Bank() override;

    void addPbmListener (PBM_Listener* listener) { listeners.add (listener); }
    void notifyListeners();

    // The commands of the tab's buttons.
    void loadBank();
    void saveBank();
    void loadPreset();
    void savePreset();
    void askSetCurrent();
    void askRename();
    void applySelected();

    /** Stores the current arrangement into the selected slot under a name. */
    void setCurrent (juce::String name);
    void askQuestion (const juce::String& title, const juce::String& text, const juce::String& okText,
                      const juce::String& cancelText, int command);
    /** A notice with an OK button only. */
    void showMessage (const juce::String& text);
    /** Shows the selected slot's programs; changes nothing in the bank. */
    void updatePreview();

    void textmsgEvent (int question, int answer) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    Plugin_File list;
    LibPreview preview;
    std::unique_ptr<TextInputCont> questionBox;

    static constexpr int noticeCommand = 0;

private:
    /** Tells the player what a file operation gave, when it needs telling. */
    void report (Plugin_File::FileResult result, const juce::String& failure);

    VoxletAudioProcessor& processor;
    ListenerArray<PBM_Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
