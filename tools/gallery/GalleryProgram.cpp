// The program selector's pictures: the synthesis and organ-mode quick-edit panels and
// the program browser.

#include "gallery/GallerySupport.h"

#include "core/VoxletAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "pages/program/PrgSelClass.h"
#include "pages/program/ProgPanel.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"


namespace
{
// A 200-byte block, zeroed because of the true argument. The name goes in bytes 0..19, padded with
// spaces: a 12-character name gets 8. The category goes at byte 30 and the type at byte 157.
// copyFrom takes only 20 bytes, so a longer name is cut short.
juce::MemoryBlock makeProgram (const juce::String& name, int category, int type)
{
    juce::MemoryBlock program (200, true);
    program.copyFrom (name.paddedRight (' ', 20).toRawUTF8(), 0, 20);
    program[30] = (char) category;
    program[157] = (char) type;
    return program;
}

/** Gives a channel a few assigned controllers with names, as a program's map does. */
void assignControllers (MidiCntrState& state, int channel, std::initializer_list<std::pair<int, const char*>> controllers)
{
    // Held for the whole rebuild, so the channel's list, names and values change together.
    const juce::ScopedLock sl (state.lock);
    state.controllerLists.clearChannel (channel);
    for (const auto& c : controllers)
    {
        state.controllerLists.append (1, channel, c.first);
        const auto position = ParameterTable::controller (channel, c.first);
        state.parameterTable.name[position] = c.second;
        // % binds before +, so the value is 40 plus (7 × controller) % 80, which lies in 40..119.
        // Controller 74 gives 518 % 80 = 38, so 78. Controller 1 gives 47.
        state.parameterTable.setValue (position, 40 + 7 * c.first % 80);
    }
}

bool renderProgram (const juce::File& dir, MidiCntrState&)
{
    std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    auto& state = owner->cntrState;
    {
        const juce::ScopedLock sl (state.lock);
        // Both programs are stored under the state's lock.
        state.model.programBank->store.replaceObject (4001, makeProgram ("Gallery Organ", 4, 'x'));
        state.model.programBank->store.replaceObject (4002, makeProgram ("Gallery Lead", 8, 0));
    }
    assignControllers (state, 0, { { 1, "Vibrato" }, { 64, "Sustain" }, { 73, "Attack" } });
    assignControllers (state, 1, { { 74, "Cutoff" }, { 71, "Resonance" }, { 73, "Attack" }, { 72, "Release" },
                                    { 64, "Sustain" }, { 91, "Reverb" }, { 93, "Chorus" } });
    // Controllers 19 to 23 on channel 0 get 127, 107, 87, 67 and 47.
    for (int k = 19; k <= 23; ++k)
        state.parameterTable.setValue (ParameterTable::controller (0, k), 127 - 20 * (k - 19));

    bool ok = true;
    PrgSelClass page (owner.get());

    // Channel 1 shows program 4002, whose type byte is 0. The organ picture below uses 4001, with
    // type 'x', on channel 0.
    page.showInArea (1, 0, 0, 996, 558);
    page.showChannel (1, 4002);
    ok = GallerySupport::save (page, dir, "program-selector-synth") && ok;

    page.showInArea (0, 0, 0, 996, 558);
    page.showChannel (0, 4001);
    ok = GallerySupport::save (page, dir, "program-selector-organ") && ok;

    {
        const juce::ScopedLock sl (state.lock);
        // The list mode is changed with the state's lock held.
        page.browser->list->setListMode (4, 0);
    }
    // Selected before the browser is toggled open, so the picture shows 4001 chosen.
    page.browser->list->selectObject (4001, false);
    page.toggleBrowser();
    page.browser->categoryButtons[4]->lit = true;
    ok = GallerySupport::save (page, dir, "program-browser") && ok;
    return ok;
}

// Adds "program" and renderProgram to GallerySupport's list during static initialisation.
static const GallerySupport::Register reg { "program", &renderProgram };
} // namespace
