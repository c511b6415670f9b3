// The MIDI setup window over the editor, its latency panel and the port scan's warning.
#include "gallery/GallerySupport.h"

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "pages/midisetup/MIDI_Setup.h"
#include "pages/midisetup/MIDI_scan.h"
#include "platform/InProcessMidiSystem.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"

namespace
{
using GallerySupport::save;

bool renderSetupWindow (const juce::File& dir)
{
    // No device of the machine is opened for a picture.
    InProcessMidiSystem devices;
    // devices is declared first, so it is destroyed after installed, which refers to it.
    ScopedMidiDeviceSystem installed (devices);

    std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    auto& processor = *owner;
    processor.cntrState.aboutShown = true;
    processor.cntrState.clockOutput = true;
    // Seven entries, set on the state before the editor is built from it.
    processor.cntrState.latencyTable = { 0, 20, 0, 0, 0, 0, 0 };
    processor.cntrState.sampleRateIndex = 1;

    auto editor = EditorSnapshot::createEditorAtSize (processor, 1028, 730);
    auto& main = *static_cast<VoxletAudioProcessorEditor&> (*editor).getContent();
    // Whether a setup window exists after this command is checked below, not assumed.
    main.handleAppBarCommand (77);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    // Stays false when there is no setup window, so the group reports a failure instead of saving
    // an editor without it.
    bool ok = false;
    if (auto* window = main.getMidiSetup())
    {
        window->setPortLists ({ "ZQ 6 Simulator", "USB MIDI Interface" }, { "ZQ 6 Simulator", "USB MIDI Interface" });
        // Both indices pick the second name in the lists set just above.
        window->inputIndex = window->outputIndex = 1;
        window->inputOpen = window->outputOpen = true;
        window->statusLabel.setText ("ZQ 6: ON-LINE");
        window->repaint();
        ok = save (*editor, dir, "midi-setup");
    }
    // Destroyed before owner and before the device system it was opened under.
    editor.reset();
    return ok;
}

bool renderLatencyPanels (const juce::File& dir)
{
    GallerySupport::Sheet sheet (360, 230);
    sheet.caption (10, 4, "sample rate 48000 Hz");
    auto* plain = sheet.own (new MIDI_Sync());
    // Two panels with different setup values, one under each caption.
    plain->setup (0, 0, 1, { 0, 120, 0, 0, 0, 0, 0 });
    plain->setBounds (20, 22, 310, 80);
    sheet.caption (10, 112, "buffer range USER");
    auto* ranged = sheet.own (new MIDI_Sync());
    ranged->setup (1, 400, 0, { 0, 0, 0, 0, 0, 0, 640 });
    ranged->setBounds (20, 130, 310, 80);
    return save (sheet, dir, "latency-panel");
}

bool renderScanWarning (const juce::File& dir)
{
    // A scan with no device at all ends with the warning after a few steps.
    InProcessMidiSystem devices;
    ScopedMidiDeviceSystem installed (devices);
    // state is declared before sheet, so the sheet, and the scan panel holding state's pointer,
    // are destroyed first.
    auto state = std::make_unique<MidiCntrState>();

    GallerySupport::Sheet sheet (1028, 260);
    auto* scan = sheet.own (new MIDI_scan (state.get()));
    scan->setVisible (false);  // the scan panel stays hidden while it scans
    scan->start();
    // Runs the message loop in 20 ms steps until the panel turns visible or 5000 ms pass, so a
    // scan that never finishes cannot hang the run.
    const auto until = juce::Time::getMillisecondCounter() + 5000;
    while (! scan->isVisible() && juce::Time::getMillisecondCounter() < until)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    if (! scan->isVisible())
        std::printf ("FAILED the port scan did not end with its warning\n");
    // When the panel never showed, && skips save and no picture is written.
    return scan->isVisible() && save (sheet, dir, "port-scan");
}

bool renderMidiSetup (const juce::File& dir, MidiCntrState&)
{
    // Each of the three runs whatever the earlier ones returned, because the call comes before "&&
    // ok".
    bool ok = renderSetupWindow (dir);
    ok = renderLatencyPanels (dir) && ok;
    ok = renderScanWarning (dir) && ok;
    return ok;
}

const GallerySupport::Register reg { "midisetup", &renderMidiSetup };
} // namespace
