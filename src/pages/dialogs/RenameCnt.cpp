#include "pages/dialogs/RenameCnt.h"

RenameCnt::RenameCnt (int x, int y, const juce::String& name)
{
    addAndMakeVisible (okButton);
    // The buttons end on the box's lower edge.
    okButton.setButtonBounds (166, boxHeight - 18, 50, 18);
    addAndMakeVisible (cancelButton);
    cancelButton.setButtonBounds (0, boxHeight - 18, 50, 18);

    nameField.setMultiLine (false);
    nameField.setReadOnly (false);
    nameField.setReturnKeyStartsNewLine (false);
    nameField.setScrollbarsShown (false);
    nameField.setCaretVisible (true);
    nameField.setPopupMenuEnabled (true);
    nameField.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    nameField.setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40ffffff));
    // The limit holds for typing; the name given is shown whole.
    nameField.setText (name, false);
    nameField.setInputRestrictions (maxTypedLength);
    addAndMakeVisible (nameField);
    nameField.setBounds (0, 0, boxWidth, 24);
    // The field's own Return and Escape are the box's: they press OK and Cancel.
    nameField.onReturnKey = [this] { okButton.sendClick(); };
    nameField.onEscapeKey = [this] { cancelButton.sendClick(); };

    setBounds (x, y, boxWidth, boxHeight);
}

bool RenameCnt::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::returnKey))
        okButton.sendClick();
    else if (key.isKeyCode (juce::KeyPress::escapeKey))
        cancelButton.sendClick();
    else
        return false;
    return true;
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff221414));
}
