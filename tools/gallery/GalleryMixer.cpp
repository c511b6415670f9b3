// The mixer page in the whole editor: at its first size with a few meters lit and a
// channel selected, and in a narrow editor where the right-hand strips are cut off.

#include "core/VoxletAudioProcessor.h"
#include "gallery/GallerySupport.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/mixer/Mixer_Channel.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "snapshot/EditorSnapshot.h"
#include "widgets/Vu_Meter.h"

namespace
{
bool renderMixer (const juce::File& dir, MidiCntrState&)
{
    std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    auto& processor = *owner;
    // The About panel belongs to an instance's first window only.
    processor.cntrState.aboutShown = true;
    processor.cntrState.currentChannel = 3;

    auto editor = EditorSnapshot::createEditorAtSize (processor, 1028, 730);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    bool ok = false;
    if (auto* editorWindow = dynamic_cast<VoxletAudioProcessorEditor*> (editor.get()))
    {
        auto* mixer = editorWindow->getContent()->getMixerPage();
        const int velocities[] = { 100, 64, 127, 30, 90 };
        for (int i = 0; i < 5; ++i)
            mixer->showNoteVelocity (i * 3, velocities[i]);
        ok = GallerySupport::save (*editor, dir, "mixer");

        editor->setSize (800, 730);
        ok = GallerySupport::save (*editor, dir, "mixer-narrow") && ok;
    }
    editor.reset();
    return ok;
}

const GallerySupport::Register reg { "mixer", &renderMixer };
} // namespace
