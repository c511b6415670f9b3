/*
 * A reusable question box: showOver makes it and lays it over a panel, setQuestion fills it and
 * picks the buttons that show, and takeFocus hands the keys to the field or to the box. Return and
 * Escape, typed in the field or the box, become button clicks through pressDefault and
 * pressCancel. libButClicked reports the open question's command together with the button's
 * command to the listeners, and dismiss hides the box while keeping it for the next question.
 */
#include "pages/library/TextInputCont.h"

TextInputCont::TextInputCont()
{
    for (auto* b : { &okButton, &cancelButton, &noButton })
    {
        addAndMakeVisible (*b);
        b->addLibButListener (this);
    }

    addAndMakeVisible (editor);
    editor.setMultiLine (false);
    // Without this the field would take Return as a new line, and onReturnKey would never answer
    // the question.
    editor.setReturnKeyStartsNewLine (false);
    editor.setReadOnly (false);
    editor.setScrollbarsShown (true);
    editor.setCaretVisible (true);
    editor.setPopupMenuEnabled (true);
    // The field's own Return and Escape answer the question.
    editor.onReturnKey = [this] { pressDefault(); };
    editor.onEscapeKey = [this] { pressCancel(); };

    addAndMakeVisible (questionLabel);
    questionLabel.setFont (juce::Font (27.0f, juce::Font::plain));
    questionLabel.setJustificationType (juce::Justification::centred);
    questionLabel.setEditable (false, false);
    questionLabel.setColour (juce::Label::textColourId, juce::Colour (0xffffffffu));

    // A question without a field holds the keys itself; a click on the box leaves a name
    // being typed its focus.
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (false);

    setSize (600, 400);
}

TextInputCont::~TextInputCont() = default;

void TextInputCont::setQuestion (const juce::String& question, const juce::String& editorText, const juce::String& cancelText,
                                 const juce::String& okText, const juce::String& noText, int command)
{
    questionLabel.setText (question, juce::dontSendNotification);
    editor.setText (editorText, true);
    questionCommand = command;

    const std::pair<LibBut*, const juce::String*> buttons[] = { { &cancelButton, &cancelText }, { &okButton, &okText }, { &noButton, &noText } };
    for (auto& [button, text] : buttons)
    {
        if (text->isNotEmpty())
        {
            button->text = *text;
            button->setVisible (true);
        }
        else
        {
            button->setVisible (false);
        }
    }
    // Which buttons are visible decides the layout, so the layout is redone here instead of
    // waiting for a size change.
    resized();
}

void TextInputCont::dismiss()
{
    setVisible (false);
    setBounds (-100, -100, 50, 50);
}

TextInputCont& TextInputCont::showOver (std::unique_ptr<TextInputCont>& box, juce::Component& panel,
                                        textmsgListener& listener, bool withEditor)
{
    // The listener is added only when the box is made, so a later call with another listener
    // reuses the box without adding that listener.
    if (box == nullptr)
    {
        box = std::make_unique<TextInputCont>();
        panel.addAndMakeVisible (*box);
        box->addTextmsgListener (&listener);
    }

    box->editor.setVisible (withEditor);
    box->setBounds (panel.getLocalBounds());
    box->setVisible (true);
    box->toFront (false);
    return *box;
}

void TextInputCont::takeFocus()
{
    // Focus cannot move to a component that is not on screen, so nothing is done until the box is
    // showing.
    if (! isShowing())
        return;
    if (editor.isVisible())
        editor.grabKeyboardFocus();
    else
        grabKeyboardFocus();
}

void TextInputCont::pressDefault()
{
    if (okButton.isVisible())
        okButton.sendClick();
}

void TextInputCont::pressCancel()
{
    // With OK alone (a notice), Escape answers with OK; with OK and NO shown but no CANCEL, Escape
    // does nothing.
    if (cancelButton.isVisible())
        cancelButton.sendClick();
    else if (okButton.isVisible() && ! noButton.isVisible())
        okButton.sendClick();
}

void TextInputCont::focusGained (FocusChangeType)
{
    if (editor.isVisible() && editor.isShowing())
        editor.grabKeyboardFocus();
}

bool TextInputCont::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::returnKey))
        pressDefault();
    else if (key.isKeyCode (juce::KeyPress::escapeKey))
        pressCancel();
    else
        return false;
    return true;
}

void TextInputCont::resized()
{
    const auto w = getWidth();
    editor.setBounds ((w - 280) / 2, 64, 280, 24);
    questionLabel.setBounds (20, 24, w - 40, 30);

    int b;
    if (noButton.isVisible())
    {
        // Three 100-wide buttons with 20 between them: at width 600, b is 130, so CANCEL sits at
        // 130, NO at 250 and OK at 370; with CANCEL and OK only, b is 190 and OK sits at 310.
        b = (w - 340) / 2;
        okButton.setBounds (b + 240, 116, 100, 34);
        noButton.setBounds (b + 120, 116, 100, 34);
    }
    else if (cancelButton.isVisible())
    {
        b = (w - 220) / 2;
        okButton.setBounds (b + 120, 116, 100, 34);
    }
    else
    {
        // A notice's lone OK sits in the middle, not where it would stand beside CANCEL.
        b = (w - 100) / 2;
        okButton.setBounds (b, 116, 100, 34);
    }
    cancelButton.setBounds (b, 116, 100, 34);

    for (auto* button : { &okButton, &cancelButton, &noButton })
        button->repaint();
}

void TextInputCont::libButClicked (LibBut*, int command)
{
    // Copied first so that every listener in this call is told the same question, even if one of
    // them opens another question with setQuestion meanwhile.
    const auto question = questionCommand;
    listeners.callLastFirst ([question, command] (textmsgListener& l) { l.textmsgEvent (question, command); });
}
