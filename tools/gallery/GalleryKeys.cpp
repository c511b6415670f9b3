// The keyboard strip: alone with a chord held and the velocity set by click height,
// and open in the editor at its first size.

#include "core/StateNoteSender.h"
#include "core/VoxletAudioProcessor.h"
#include "gallery/GallerySupport.h"
#include "pages/keys/KeyBrd.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "widgets/AppFoot.h"
#include "widgets/KeyPlayClass.h"

namespace
{
// Presses four keys on the strip's piano pad logic, each with 130 as the second argument. Nothing
// here releases them, so they are still down when the caller renders.
void holdChord (KeyBrd& strip)
{
    auto& logic = strip.pianoPad.getLogic();
    for (auto key : { 24, 28, 31, 34 })
        logic.press (key, 130);
}

// Writes two pictures: a sheet with two strips and the footer's key player, and a whole editor
// with the strip open. Each save comes before "&& ok", so a failed picture does not skip later
// ones, and ok stays false once any fails.
bool renderKeys (const juce::File& dir, MidiCntrState& state)
{
    using GallerySupport::Sheet;
    bool ok = true;
    {
        Sheet sheet (1060, 470);
        sheet.caption (20, 10, "KeyBrd: C7 held, octave map at C2, velocity by click height (KBD)");
        // The caller's velocity is kept here and restored at 55, after both strips have been
        // built.
        const auto velocity = state.keyboardVelocity;
        // 0 goes with the caption's velocity by click height. The narrow strip below gets 100.
        state.keyboardVelocity = 0;
        auto* strip = sheet.own (new KeyBrd (state));
        strip->setScale (1.0f);
        strip->place (34, 1020, 172);
        strip->setTopLeftPosition (20, 34);
        // The start note is the lowest of the keys that holdChord presses.
        strip->octaveStrip.setStartNote (24);
        strip->pitchWheel.setPosition (100, false);
        strip->modWheel.setPosition (40, false);
        holdChord (*strip);

        sheet.caption (20, 230, "KeyBrd: fixed velocity 100, octave 3, narrow (600 px)");
        state.keyboardVelocity = 100;
        auto* narrow = sheet.own (new KeyBrd (state));
        narrow->setScale (1.0f);
        narrow->place (254, 600, 172);
        narrow->setTopLeftPosition (20, 254);

        sheet.caption (660, 230, "KeyPlayClass in the footer");
        auto* foot = sheet.own (new AppFoot (std::make_unique<StateNoteSender> (&state)));
        foot->setBounds (660, 254, 380, 20);
        foot->getKeyPlayer()->setTopLeftPosition (10, 0);
        foot->getKeyPlayer()->showMessage ("Play Chn: 1 Key: C3 Vel: 100");

        ok = GallerySupport::save (sheet, dir, "keyboard-strip") && ok;
        state.keyboardVelocity = velocity;
    }

    // The strip open in the editor, as KEYS shows it.
    std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    // Set on the processor's state before the editor is created from it.
    owner->cntrState.aboutShown = true;
    {
        // The editor lives in this block, so it is destroyed before owner.
        auto editor = EditorSnapshot::createEditorAtSize (*owner, 1028, 730);
        // A reference dynamic_cast throws std::bad_cast if the editor is of another type.
        auto* main = dynamic_cast<VoxletAudioProcessorEditor&> (*editor).getContent();
        main->setKeyboardStripOpen (true);
        holdChord (*main->getKeyboardStrip());
        // Runs the message loop for 50 ms, so messages posted while opening the strip and pressing
        // keys are handled before the render.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        ok = GallerySupport::save (*editor, dir, "keyboard") && ok;
    }
    return ok;
}

// Built during static initialisation, which adds "keys" and renderKeys to GallerySupport's list.
const GallerySupport::Register reg { "keys", &renderKeys };
} // namespace
