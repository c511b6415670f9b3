#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "model/BulkTransferEngine.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/StsBut.h"

class MidiCntrState;

/** The bulk transfer window: the ID fields, START and CANCEL, the type and status
    lines and the progress bar of a receive, drawn from the BulkTransferEngine that it
    owns and that does the protocol work. The receive dialog shows it in its dialog form;
    the write dialog shows a small read-back form without controls. The end of a
    transfer is reported as a press of CANCEL, so the opener, a second listener of
    CANCEL, closes it either way. Message thread only. */
class ProgBar : public juce::Component,
                public stsbutListener
{
public:
    /** The read-back form is this size; the dialog form takes its opener's size. */
    static constexpr int readBackWidth = 300;
    static constexpr int readBackHeight = 50;

    ProgBar (MidiCntrState& state, int width, int height);
    ~ProgBar() override;

    /** Prepares the window for one object type, direction (2012, 2013) and form. */
    void setUp (int type, int direction, int mode);
    /** The progress bar back to width 1 at its place. */
    void resetProgress();

    /** CANCEL, as a press of it, while it shows (Escape here and in the ID fields); false
        when it does not show (the read-back form), so Escape goes on to the opener. */
    bool pressCancel();

    void buttonClicked (StsBut* button, int buttonId) override;
    void paint (juce::Graphics& g) override;
    /** CANCEL stays inside the dialog form at every size. */
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    StsBut& getCancelButton() noexcept { return cancelButton; }
    StsBut& getStartButton() noexcept { return startButton; }
    juce::TextEditor& getFromField() noexcept { return fromField; }
    juce::TextEditor& getToField() noexcept { return toField; }
    const juce::Label& getStatusLabel() const noexcept { return statusLabel; }
    const juce::Label& getTypeLabel() const noexcept { return typeLabel; }
    const juce::TextButton& getProgressBar() const noexcept { return progressBar; }
    BulkTransferEngine& getEngine() noexcept { return engine; }

private:
    /** Copies what the engine shows into the children. */
    void showEngineState();
    void layoutDialogForm();
    void layoutReadBackForm();
    void placeCancel();

    BulkTransferEngine engine;
    juce::TextButton focusButton { "new button" };
    StsBut cancelButton { "CANCEL", 999, 140, false, 12.0f, 20 };
    StsBut startButton { "START", 999, 140, false, 12.0f, 20 };
    juce::TextButton progressBar, barBackground;
    juce::Label statusLabel, typeLabel, fromLabel, toLabel;
    juce::TextEditor fromField, toField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
