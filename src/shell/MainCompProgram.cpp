// MainComp's program selector: building it, opening and closing it, the name plate's
// road into it and the FX slot events it passes on.

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "pages/program/ProgPanel.h"
#include "pages/program/PrgSelClass.h"
#include "shell/MainComp.h"
#include "shell/ShellPage.h"
#include "widgets/ControlEvent.h"
#include "widgets/StsGrid.h"

namespace
{
} // namespace

void MainComp::buildProgramPages()
{
    programSelector = std::make_unique<PrgSelClass> (&voxletProcessor);
    addChildComponent (*programSelector);
    programSelector->addListener (this);
    pages.addPage (PageSwitcher::programSelector, programSelector.get(), true, [this] (juce::Rectangle<int> area) {
        programSelector->showInArea (programSelector->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    });
}

int MainComp::channelProgramOrFirst (int channel) const
{
    const auto position = channel * 16 + 11;
    const auto program = state.parameterTable.contains (position) ? state.parameterTable.getValue (position) : 1;
    return program < 1 ? 1 : program;
}

void MainComp::showProgramSelector (bool on, int channel, int program)
{
    // The mixer runs as a strip above the selector in program mode.
    if (on && state.PlayMode == 1)
        showMixerStrip();
    showProgramSelectorInArea (on, channel, program, getContentArea());
}

void MainComp::showProgramSelectorInArea (bool on, int channel, int program, juce::Rectangle<int> contentArea)
{
    if (programSelector == nullptr)
        return;

    if (! on)
    {
        pages.hide (PageSwitcher::programSelector);
        showMixerPage (true);
        return;
    }

    channel = juce::jlimit (0, 15, channel);
    auto& list = *programSelector->browser->list;
    list.setChannelAndListId (programSelector->listId, channel);
    {
        const juce::ScopedLock sl (state.lock);
        list.setListMode (4, 0);
    }
    // Comes back as a kind-14 event through the selector, which loads the program.
    list.selectObject (program, false);

    programSelector->channel = channel;
    pages.show (PageSwitcher::programSelector, contentArea);
    // Builds the page also when the store does not list the program.
    programSelector->scheduleReshow (channel, program);
}

void MainComp::routeProgramSelectorFxEvent (int64_t event)
{
    const auto slot = ControlEvent::sub (event);
    if (slot != 0 && slot != 3 && slot != 6)
        return;

    // The mixer strip shows the channel's chain in that slot.
    if (pages.isShown (PageSwitcher::mixer))
        if (auto* mixer = dynamic_cast<ShellPage*> (pages.getPage (PageSwitcher::mixer)))
            mixer->updateParameter (ControlEvent::channel (event) * 16 + slot, ControlEvent::value (event));
}
