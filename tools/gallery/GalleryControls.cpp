// The controls page: the whole editor showing it, with values on every strip.

#include "core/VoxletAudioProcessor.h"
#include "gallery/GallerySupport.h"
#include "pages/controls/ChannelCntrClass.h"
#include "pages/controls/kontrols.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"

namespace
{
// The shared state is unused: this render builds its own processor so that it can fill its
// parameter table.
bool renderControls (const juce::File& dir, MidiCntrState&)
{
    std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    auto& processor = *owner;
    auto& table = processor.cntrState.parameterTable;
    processor.cntrState.aboutShown = true;

    // Values that vary over the channels and controls, so that every strip shows something.
    for (int ch = 0; ch < 16; ++ch)
        for (int cc = 0; cc < 40; ++cc)
            table.setValue (256 + ch * 128 + cc, (ch * 23 + cc * 37) % 128);

    bool ok = true;
    {
        auto editor = EditorSnapshot::createEditorAtSize (processor, 1028, 730);
        auto* main = dynamic_cast<VoxletAudioProcessorEditor&> (*editor).getContent();
        // The channel is set before switching page, so the page opens on channel 4.
        processor.cntrState.currentChannel = 4;
        main->handleAppBarCommand (AppBar::controlsPage);
        if (auto* page = main->getControlsPage())
            for (int ch = 0; ch < 16; ++ch)
            {
                // Each channel gets different wheel values, for example channel 3 has pitch 51 and
                // modulation 123.
                page->setPitchWheel (ch, (ch * 17) % 128);
                page->setModWheel (ch, (ch * 41) % 128);
            }
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        ok = GallerySupport::save (*editor, dir, "editor-controls") && ok;

        editor->setSize (1233, 1092);
        ok = GallerySupport::save (*editor, dir, "editor-controls-largest") && ok;

        if (auto* page = main->getControlsPage())
        {
            GallerySupport::Sheet sheet (260, 110);
            // The strip is moved into the sheet for its own picture. Its bounds, fit and parent
            // are saved first so that it can be put back.
            auto& strip = page->getStrip (3);
            const auto bounds = strip.getBounds();
            const auto parentFit = strip.getFit();
            auto* parent = strip.getParentComponent();
            sheet.addAndMakeVisible (strip);
            strip.setFit (1.0f);
            strip.setBounds (10, 24, 240, 79);
            sheet.caption (10, 4, "Channel indicator strip");
            ok = GallerySupport::save (sheet, dir, "controls-strip") && ok;
            // Putting the strip back restores the page. The sheet, which ends with this block,
            // then no longer holds it.
            parent->addAndMakeVisible (strip);
            strip.setFit (parentFit);
            strip.setBounds (bounds);
        }
    }
    return ok;
}

// Registering at namespace scope adds "controls" to the entries that main renders after its
// built-in pictures.
const GallerySupport::Register reg { "controls", &renderControls };
} // namespace
