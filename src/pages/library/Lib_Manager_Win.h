#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Lib_Manager_Comp;
class VoxletAudioProcessor;

/** The library manager's own desktop window: no title bar or border of its own, its
    content covers it. Opened and deleted by the editor's content component. Message
    thread only. */
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    /** onDesktop false keeps the window off the desktop (tests without a display). */
    explicit Lib_Manager_Win (VoxletAudioProcessor* processor, bool onDesktop = true);
    ~Lib_Manager_Win() override;

    void paint (juce::Graphics&) override {}
    void resized() override {}
    /** The window itself taking the focus hands it to the content's key player, so the
        computer keyboard plays as soon as the window is in front. */
    void focusGained (FocusChangeType) override;

    Lib_Manager_Comp* content = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
