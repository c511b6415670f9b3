// MainComp's steps for the controls page.
#include "shell/MainComp.h"

#include "core/VoxletAudioProcessor.h"
#include "pages/controls/kontrols.h"

void MainComp::buildControlsPages()
{
    // The page is given the processor's address and is added hidden; it appears only when the page
    // switcher shows it.
    controlsPage = std::make_unique<kontrols> (&voxletProcessor);
    addChildComponent (*controlsPage);
    // The switcher hands this callback the page's area, which is passed on to the page as four
    // separate values.
    pages.addPage (PageSwitcher::controls, controlsPage.get(), false, [this] (juce::Rectangle<int> area) {
        controlsPage->showInArea (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    });
}

void MainComp::openControlsOnCurrentChannel()
{
    // Does nothing until buildControlsPages has made the page.
    if (controlsPage != nullptr)
        controlsPage->openOnCurrentChannel();
}
