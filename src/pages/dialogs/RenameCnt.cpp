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

    setBounds (x, y, boxWidth, boxHeight);
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff221414));
}
