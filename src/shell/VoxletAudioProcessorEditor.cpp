#include "shell/VoxletAudioProcessorEditor.h"

#include "core/VoxletAudioProcessor.h"
#include "shell/MainComp.h"

VoxletAudioProcessorEditor::VoxletAudioProcessorEditor (VoxletAudioProcessor& p)
    : juce::AudioProcessorEditor (p), voxletProcessor (p)
{
    // No control has a tooltip, so the window keeps no tooltip window: that would poll
    // the mouse several times a second for as long as the window is open.
    // Setting the limits resizes the empty window, which would overwrite the size
    // remembered by the processor.
    const auto width = voxletProcessor.editorWidth, height = voxletProcessor.editorHeight;

    content = std::make_unique<MainComp> (voxletProcessor);
    addAndMakeVisible (*content);
    content->setBounds (0, 0, 10, 10);
    content->addChangeListener (this);

    resizer = std::make_unique<juce::ResizableCornerComponent> (this, &limits);
    addAndMakeVisible (*resizer);

    limits.setMinimumSize (minWidth, minHeight);
    limits.setMaximumSize (maxWidth, maxHeight);
    // Hosts that resize the window themselves keep to the same limits.
    setResizeLimits (minWidth, minHeight, maxWidth, maxHeight);

    setSize (width, height);

    voxletProcessor.addChangeListener (this);
}

VoxletAudioProcessorEditor::~VoxletAudioProcessorEditor()
{
    voxletProcessor.removeChangeListener (this);
    content->removeChangeListener (this);
    resizer.reset();
    content.reset();
}

void VoxletAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

void VoxletAudioProcessorEditor::resized()
{
    const auto w = getWidth(), h = getHeight();
    if (content != nullptr)
        content->setSize (w, h);
    if (resizer != nullptr)
        resizer->setBounds (w - 16, h - 16, 16, 16);

    voxletProcessor.editorWidth = w;
    voxletProcessor.editorHeight = h;
}
