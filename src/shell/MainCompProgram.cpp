// MainComp's program selector: building it, opening and closing it, the name plate's
// road into it and the FX slot events it passes on.

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "frame/ShellPage.h"
#include "pages/mixer/ChMixerComp.h"
#include "pages/program/ProgPanel.h"
#include "pages/program/PrgSelClass.h"
#include "shell/MainComp.h"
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
    bringKeyboardStripToFront();
}

void MainComp::showProgramSelectorInArea (bool on, int channel, int program, juce::Rectangle<int> contentArea)
{
    if (programSelector == nullptr)
        return;

    if (! on)
    {
        pages.hide (PageSwitcher::programSelector);
        showMixerPage (true);
        bringKeyboardStripToFront();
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

    if (mixerPage == nullptr || ! pages.isShown (PageSwitcher::mixer))
        return;

    // The selector's choices are the mixer's to show, never to send.
    mixerPage->applyEvent (event, false);

    // A row set by the program: the mixer strip shows the channel's chain in that slot.
    const auto parameter = ControlEvent::parameter (event);
    if (ControlEvent::kind (event) == 14 && juce::isPositiveAndBelow (parameter, 16))
        mixerPage->updateParameter (ControlEvent::channel (event) * 16 + parameter, ControlEvent::value (event));
}
