#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/dialogs/ReceiveDialogLogic.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/StsBut.h"

class MidiCntrState;
class ProgBar;

/** The receive dialog: one button per object type (programs, multis, FX chains) and
    EXIT. A type button opens the transfer window (ProgBar) over the dialog for that
    type; EXIT sets the result code 1111 and tells the owner by a change message. The
    editor's content component opens and deletes it. Message thread only. */
class RecTrn : public juce::Component,
               public stsbutListener,
               public juce::ChangeBroadcaster,
               private juce::Timer
{
public:
    explicit RecTrn (MidiCntrState& state);
    ~RecTrn() override;

    /** 2012 receive, 2013 transmit; set by the owner before the dialog is shown. */
    void setDirection (int direction) noexcept { logic.direction = direction; }
    int getDirection() const noexcept { return logic.direction; }
    int getResultCode() const noexcept { return logic.resultCode; }

    void buttonClicked (StsBut* button, int buttonId) override;
    void paint (juce::Graphics& g) override;
    /** The transfer window covers the whole dialog at every size, and EXIT stays inside it. */
    void resized() override;
    /** Escape does what the closing control does: the transfer window's CANCEL while it
        is open, else EXIT. */
    bool keyPressed (const juce::KeyPress& key) override;

    /** The transfer window while a type is chosen, else nullptr. */
    ProgBar* getTransferWindow() const noexcept { return progBar.get(); }
    StsBut& getButton (int buttonId);
    const ReceiveDialogLogic& getLogic() const noexcept { return logic; }

private:
    void timerCallback() override;

    /** EXIT's place in a dialog that shows whole. */
    static juce::Rectangle<int> exitPlace() noexcept { return { 400, 110, 100, 20 }; }

    MidiCntrState& state;
    ReceiveDialogLogic logic;
    StsBut exitButton { "EXIT", ReceiveDialogLogic::exitButton, 140, false, 12.0f, 20 };
    StsBut programsButton { "Programs", ReceiveDialogLogic::programsButton, 140, false, 12.0f, 20 };
    StsBut multiButton { "Multi", ReceiveDialogLogic::multiButton, 140, false, 12.0f, 20 };
    StsBut fxChainsButton { "FX Chains", ReceiveDialogLogic::fxChainsButton, 140, false, 12.0f, 20 };
    std::unique_ptr<ProgBar> progBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecTrn)
};
