// Pictures of the library manager window: the preset bank tab with a slot's preview,
// a question over it, and the arrangement library tab.
#include "core/VoxletAudioProcessor.h"
#include "gallery/GallerySupport.h"
#include "pages/library/LibClass.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Plugin_Bank.h"

namespace
{
// Presses 5 pixels below the top of the row, at x 30. With a row height of 20, row 2 is pressed at
// y 45. The 30 ms loop run lets the press's messages be handled before the caller saves.
void pressRow (ArrangementListView& list, int row)
{
    list.press (30, row * list.rowHeight + 5, false);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
}

bool renderLibrary (const juce::File& dir, MidiCntrState&)
{
    std::unique_ptr<VoxletAudioProcessor> processor (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    bool ok = true;

    Lib_Manager_Comp manager (processor.get());
    manager.setSize (900, 620);
    pressRow (manager.bankPanel->list, 2);
    ok = GallerySupport::save (manager, dir, "library-window-preset-bank") && ok;

    Plugin_Bank panel (*processor);
    panel.setSize (900, 528);
    pressRow (panel.list, 0);
    ok = GallerySupport::save (panel, dir, "preset-bank-panel") && ok;

    // Asked after the two bank pictures and before the tab change, so the question sits over the
    // preset bank tab with row 2 still pressed.
    manager.bankPanel->askRename();
    ok = GallerySupport::save (manager, dir, "library-window-rename") && ok;

    // sendClick switches to the third tab. Its file list is then pressed on row 1.
    manager.tabButtons[2]->sendClick();
    pressRow (manager.libraryPanel->fileList, 1);
    ok = GallerySupport::save (manager, dir, "library-window-library") && ok;
    return ok;
}

static const GallerySupport::Register reg { "library", &renderLibrary };
} // namespace
