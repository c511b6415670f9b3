/*
 * Fills the editor with one flat colour and writes every new size into the processor's editorWidth
 * and editorHeight, so the next editor opens at the size the last one had.
 */
#include "core/VoxletAudioProcessorEditor.h"

#include "core/VoxletAudioProcessor.h"

VoxletAudioProcessorEditor::VoxletAudioProcessorEditor (VoxletAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p)
{
    setResizable (true, true);
    setResizeLimits (452, 150, 1233, 1092);
    setSize (processor.editorWidth, processor.editorHeight);
}

VoxletAudioProcessorEditor::~VoxletAudioProcessorEditor() = default;

void VoxletAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff10181e));
}

void VoxletAudioProcessorEditor::resized()
{
    processor.editorWidth = getWidth();
    processor.editorHeight = getHeight();
}
