// MainComp's steps for the mixer page: building it, the strip shown above the program
// selector in program mode, and the events it queues for the shell.
#include "shell/MainComp.h"

#include "core/MIDI_PORTS_Control.h"
#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "pages/mixer/ChMixerComp.h"
#include "widgets/ControlEvent.h"

void MainComp::buildMixerPages()
{
    mixerPage = std::make_unique<ChMixerComp> (&voxletProcessor);
    addChildComponent (*mixerPage);
    mixerPage->addChangeListener (this);

    pages.addPage (PageSwitcher::mixer, mixerPage.get(), false, [this] (juce::Rectangle<int> area) {
        // The band above the program selector, never below the pages' own area.
        if (mixerAsStrip)
            area = area.withHeight (juce::jmin (area.getHeight(), MixerPageLogic::headerHeight));
        mixerPage->showInArea (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    });
}

void MainComp::showMixerStrip()
{
    // Without a program selector below it, the strip would leave the area empty.
    mixerAsStrip = pages.getPage (PageSwitcher::programSelector) != nullptr;
    pages.show (PageSwitcher::mixer, getContentArea());
    refreshMixerPrograms();
}

void MainComp::refreshMixerPrograms()
{
    if (mixerPage != nullptr)
        mixerPage->refreshPrograms();
}

void MainComp::handleMixerEvents()
{
    if (mixerPage == nullptr)
        return;

    const auto events = mixerPage->pendingEvents;
    mixerPage->pendingEvents.clear();

    if (! pages.isShown (PageSwitcher::mixer))
        return;

    for (auto event : events)
    {
        const auto channel = ControlEvent::channel (event);
        state.currentChannel = channel + 1;

        // The FX chain plates' events only make their channel current.
        if (ControlEvent::kind (event) != 12 || ControlEvent::sub (event) != 11)
            continue;

        // The instrument follows the channel in program mode; the selector opens on
        // the channel's program, under the mixer strip in program mode. Every plate of
        // a batch is carried out, so the last one decides the channel shown.
        selectChannelProgramPage (channel);
    }

    mixerPage->showCurrentChannel();
}
