/*
 * Builds the transfer window's children and copies the BulkTransferEngine's display fields into
 * them. The constructor wires the engine's two callbacks. onDisplayChanged runs showEngineState,
 * which copies texts, visibility, enablement and the progress rectangle from the engine.
 * onFinished clicks CANCEL, so the end of a transfer reaches every CANCEL listener as a press.
 * setUp must follow construction to give the engine its type, direction and form; the read-back
 * form then hides the type line and bar and moves the status line to the top. START copies the ID
 * fields into the engine before it starts, and CANCEL stops it.
 */
#include "pages/dialogs/ProgBar.h"

#include "core/MidiCntrState.h"
#include "frame/ClosingControl.h"

namespace
{
// Shared styling for the four captions: read-only white Arial at the given height. Only the size
// and the justification differ between the type, status and ID captions.
void makeCaption (juce::Label& label, float height, juce::Justification justification)
{
    label.setEditable (false, false, false);
    label.setFont (juce::Font ("Arial", height, juce::Font::plain));
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
}

// Shared set-up for the two one-line ID fields. Return adds no line, so each field holds a single
// line of text.
void makeIdField (juce::TextEditor& field)
{
    field.setMultiLine (false);
    field.setReadOnly (false);
    field.setReturnKeyStartsNewLine (false);
    field.setScrollbarsShown (true);
    field.setCaretVisible (true);
    field.setPopupMenuEnabled (true);
    field.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
}
} // namespace

// The engine gets the model and a sender that passes each SysEx body to the controller state. The
// lambda holds the state by reference, so the state has to outlive this window.
ProgBar::ProgBar (MidiCntrState& state, int width, int height)
    : engine (state.model, [&state] (const juce::MemoryBlock& body) { state.sendSysExBody (body); })
{
    setSize (width, height);

    addAndMakeVisible (focusButton);
    // The focus button sits at a negative x, outside the window's own area; setUp brings it to the
    // front and gives it keyboard focus.
    focusButton.setBounds (-417, 264, 150, 24);

    makeCaption (typeLabel, 18.0f, juce::Justification::centredLeft);
    makeCaption (statusLabel, 16.0f, juce::Justification::centredLeft);
    makeCaption (fromLabel, 16.0f, juce::Justification::centred);
    makeCaption (toLabel, 16.0f, juce::Justification::centred);
    // Both lines start with placeholder text, which showEngineState overwrites from the engine at
    // the end of the constructor.
    typeLabel.setText ("label text", juce::dontSendNotification);
    statusLabel.setText ("label text", juce::dontSendNotification);
    fromLabel.setText ("From ID#", juce::dontSendNotification);
    toLabel.setText ("To ID#", juce::dontSendNotification);
    makeIdField (fromField);
    makeIdField (toField);
    // A field keeps Return (its text is read on START) but not the way out.
    fromField.onEscapeKey = [this] { pressCancel(); };
    toField.onEscapeKey = [this] { pressCancel(); };

    barBackground.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff767681));
    barBackground.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff9b9ba6));
    progressBar.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff37a6c8));
    progressBar.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff113f48));
    // The bar only shows progress; clicks go through to the window.
    barBackground.setInterceptsMouseClicks (false, false);
    progressBar.setInterceptsMouseClicks (false, false);

    // Children added later lie in front, so the progress bar is drawn over its background and the
    // buttons over both.
    for (juce::Component* c : { (juce::Component*) &typeLabel, (juce::Component*) &statusLabel, (juce::Component*) &fromLabel,
                                (juce::Component*) &fromField, (juce::Component*) &toLabel, (juce::Component*) &toField,
                                (juce::Component*) &barBackground, (juce::Component*) &progressBar,
                                (juce::Component*) &cancelButton, (juce::Component*) &startButton })
        addAndMakeVisible (c);

    // The window listens to its own START and CANCEL. The opener adds itself as a further CANCEL
    // listener, so one click reaches both.
    cancelButton.addListener (this);
    startButton.addListener (this);

    // The end of a transfer closes the window the way CANCEL does.
    engine.onFinished = [this] { cancelButton.sendClick(); };
    // Each display change in the engine is copied into the children at once.
    engine.onDisplayChanged = [this] { showEngineState(); };

    // The dialog form is laid out first; a later setUp with the read-back form rearranges it.
    layoutDialogForm();
    showEngineState();
}

ProgBar::~ProgBar()
{
    // Both callbacks capture this. The engine is declared first and so is destroyed after the
    // child components, and clearing the callbacks keeps it from calling into a window whose
    // children are gone.
    engine.onFinished = nullptr;
    engine.onDisplayChanged = nullptr;
}

void ProgBar::layoutDialogForm()
{
    typeLabel.setBounds (400, 170, 440, 24);
    statusLabel.setBounds (400, 200, 440, 24);
    fromLabel.setBounds (408, 240, 80, 16);
    fromField.setBounds (408, 260, 80, 24);
    toLabel.setBounds (508, 240, 80, 16);
    toField.setBounds (508, 260, 80, 24);
    // The background spans the engine's bar area. The progress bar itself is sized later, from
    // engine.progressBounds in showEngineState.
    barBackground.setBounds (BulkTransferEngine::barX, BulkTransferEngine::barY, BulkTransferEngine::barWidth, 24);
    // CANCEL is not placed here: placeCancel takes its bounds from the engine on each display
    // change.
    startButton.setButtonBounds (690, 340, 90, 30);
}

void ProgBar::layoutReadBackForm()
{
    // The small window has room only for its status line over the dark strip of paint;
    // the bar of one object has no width to show.
    typeLabel.setVisible (false);
    barBackground.setVisible (false);
    progressBar.setVisible (false);
    // The status line spans the window less 6 pixels on each side; at readBackWidth 300 that is
    // 288 pixels starting at x 6.
    statusLabel.setBounds (6, 0, getWidth() - 12, 24);
}

void ProgBar::setUp (int type, int direction, int mode)
{
    // The engine is set up first, so the form it keeps decides the layout below and the drawing in
    // showEngineState and paint.
    engine.setUp (type, direction, mode);

    // Only the read-back form changes the layout here; the dialog form keeps what the constructor
    // set.
    if (mode == BulkTransferEngine::readBackForm)
    {
        layoutReadBackForm();
        // The request that asked for the object has set the current ID.
        engine.showProgress();
    }

    // The focus button comes forward and takes keyboard focus from the ID fields; the focus is
    // only grabbed once the window is showing.
    focusButton.setVisible (true);
    focusButton.toFront (false);
    if (isShowing())
        focusButton.grabKeyboardFocus();
}

void ProgBar::resetProgress()
{
    // Only the width is reset, so the bar keeps its x, y and height; in the dialog form,
    // showEngineState then draws it one pixel wide.
    engine.progressBounds.setWidth (1);
    showEngineState();
}

void ProgBar::showEngineState()
{
    typeLabel.setText (engine.typeLabelText, juce::dontSendNotification);
    statusLabel.setText (engine.statusText, juce::dontSendNotification);

    // Text is only replaced when it differs, so a field that already matches is left as the user
    // has it.
    if (fromField.getText() != engine.fromText)
        fromField.setText (engine.fromText, false);
    if (toField.getText() != engine.toText)
        toField.setText (engine.toText, false);

    for (juce::Component* c : { (juce::Component*) &fromField, (juce::Component*) &toField,
                                (juce::Component*) &fromLabel, (juce::Component*) &toLabel })
        c->setVisible (engine.fieldsVisible);
    // A field that takes no typing looks it.
    for (auto* field : { &fromField, &toField })
    {
        field->setEnabled (engine.fieldsEnabled);
        field->setAlpha (engine.fieldsEnabled ? 1.0f : 0.4f);
    }

    startButton.setVisible (engine.startVisible);
    cancelButton.setVisible (engine.cancelVisible);
    // CANCEL is placed after its visibility is set, because its bounds come from the engine each
    // time.
    placeCancel();

    // Only the dialog form moves the bar; the read-back form has hidden it.
    if (engine.form == BulkTransferEngine::dialogForm)
        progressBar.setBounds (engine.progressBounds);
}

void ProgBar::placeCancel()
{
    // The read-back form shows no CANCEL; the dialog form keeps it in view.
    const auto place = engine.form == BulkTransferEngine::dialogForm ? ClosingControl::place (engine.cancelBounds, getLocalBounds())
                                                                      : engine.cancelBounds;
    cancelButton.setButtonBounds (place.getX(), place.getY(), place.getWidth(), place.getHeight());
}

void ProgBar::resized()
{
    // Only CANCEL depends on the window size; the other children keep fixed places.
    placeCancel();
}

bool ProgBar::pressCancel()
{
    if (! cancelButton.isVisible())
        return false;
    // sendClick reaches every listener, the opener included, just as a mouse press does.
    cancelButton.sendClick();
    return true;
}

bool ProgBar::keyPressed (const juce::KeyPress& key)
{
    return key.isKeyCode (juce::KeyPress::escapeKey) && pressCancel();
}

void ProgBar::buttonClicked (StsBut* button, int)
{
    if (button == &startButton)
    {
        // The typed IDs go into the engine before startPressed, so the engine starts with what the
        // fields show rather than with what it last displayed.
        engine.fromText = fromField.getText();
        engine.toText = toField.getText();
        engine.startPressed();
    }
    else if (button == &cancelButton)
    {
        // CANCEL only stops the engine here; closing the window is left to the opener, which
        // listens to the same button.
        engine.stop();
    }
}

void ProgBar::paint (juce::Graphics& g)
{
    // The whole window is first covered with translucent black.
    g.fillAll (juce::Colour (0x88000000));
    // The dark strip is the read-back form's status line; the dialog form has none.
    if (engine.form == BulkTransferEngine::readBackForm)
    {
        g.setColour (juce::Colour (0xff050606));
        // The strip covers the top 24 pixels, the status line's height, with rounded corners of
        // radius 10.
        g.fillRoundedRectangle (0.0f, 0.0f, 384.0f, 24.0f, 10.0f);
    }
}
