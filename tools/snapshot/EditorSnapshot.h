#pragma once

// Shared by the gallery and the test host: make an editor in-process at a size, and
// write a component's rendering to a PNG file. Rendering in-process needs no display.

#include <juce_audio_processors/juce_audio_processors.h>

namespace EditorSnapshot
{
/** The processor's editor with its window at width x height. The caller deletes it
    before the processor. Message thread. */
inline std::unique_ptr<juce::AudioProcessorEditor> createEditorAtSize (juce::AudioProcessor& processor, int width, int height)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    if (editor != nullptr)
        editor->setSize (width, height);
    return editor;
}

/** Paints the component (and its children) into an image of its size. Message thread. */
inline juce::Image renderComponent (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

/** Writes an image as PNG, replacing the file. */
inline bool writePng (const juce::Image& image, const juce::File& file)
{
    if (! image.isValid())
        return false;

    file.getParentDirectory().createDirectory();
    juce::MemoryOutputStream png;
    if (! juce::PNGImageFormat().writeImageToStream (image, png))
        return false;
    return file.replaceWithData (png.getData(), png.getDataSize());
}

/** Renders the component and writes it as PNG. Message thread. */
inline bool snapshotToPng (juce::Component& component, const juce::File& file)
{
    return writePng (renderComponent (component), file);
}
} // namespace EditorSnapshot
