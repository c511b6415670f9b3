// Every page, dialog and window of the editor at its smallest, first and largest size,
// opened the way the editor opens it: view-<name>-<size>.png.

#include "gallery/GallerySupport.h"

#include "shell/VoxletAudioProcessorEditor.h"
#include "snapshot/EditorViews.h"

namespace
{
bool renderViews (const juce::File& dir, MidiCntrState&)
{
    bool ok = true;
    for (const auto& view : EditorViews::all())
    {
        // One instance a view: each size opens a new editor of it, as a host does.
        std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
        owner->cntrState.aboutShown = true;
        for (const auto& size : EditorViews::sizes())
        {
            auto editor = std::make_unique<VoxletAudioProcessorEditor> (*owner);
            editor->setSize (size.width, size.height);
            auto& main = *editor->getContent();
            EditorViews::settle (10);
            auto* root = view.open (main, *owner);
            EditorViews::settle (30);
            if (root == nullptr)
            {
                std::printf ("FAILED %s did not open\n", view.name);
                ok = false;
                continue;
            }
            auto& shown = root == &main ? static_cast<juce::Component&> (*editor) : *root;
            ok = GallerySupport::save (shown, dir, juce::String ("view-") + view.name + "-" + size.name) && ok;
            main.showLibraryWindow (false);
            editor.reset();
        }
    }
    return ok;
}

static const GallerySupport::Register reg { "views", &renderViews };
} // namespace
