// The object selector pages: a template selector, the FX chain selector, the setup
// selector with its zone editor, and the virtual parameter table page.

#include "core/MidiCntrState.h"
#include "gallery/GallerySupport.h"
#include "model/ObjMultiClass.h"
#include "pages/selectors/FxcSelClass.h"
#include "pages/selectors/ObjSelClasses.h"
#include "pages/setup/StpSelClass.h"
#include "pages/setup/StsGrid_Mlt.h"
#include "pages/vpt/VinfoPclass.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

namespace
{
constexpr int pageWidth = 996, pageHeight = 646;

bool renderSelectors (const juce::File& dir, MidiCntrState& state)
{
    bool ok = true;

    // A template selector as MainComp opens it, below the mixer strip, with a number typed.
    {
        PatVlSelClass page (&state);
        page.prepareToOpen (0, 1);
        page.showInArea (0, 0, pageWidth, pageHeight - 88);
        page.buttonClicked (page.allButton, 200);
        for (int digit : { 1, 2 })
            page.handleKeypadKey (digit);
        ok = GallerySupport::save (page, dir, "selector-template") && ok;
    }

    // The FX chain selector of channel 2's AUX 1 slot, filtered to reverbs, a chain chosen.
    {
        FxcSelClass page (&state);
        page.setChainList (3);
        page.prepareList (1);
        page.showInArea (1, 3, 0, 0, pageWidth, pageHeight, 0);
        page.buttonClicked (page.categoryButtons[1], 101);
        auto& list = *page.getList();
        list.selectRow (1);
        page.showChannelSlot (1, 3, list.selectedId);
        ok = GallerySupport::save (page, dir, "fx-chain-selector") && ok;
    }

    // The setup selector with the first factory multi loaded into the edited multi.
    {
        StpSelClass page (&state);
        page.getGrid().setChannel (0);
        page.setListMode (4, 0);
        page.showInArea (0, 0, pageWidth, pageHeight);
        int id = 1;
        {
            const juce::ScopedLock sl (state.lock);
            const auto ids = state.model.setupBank->store.getIdList (4, 0);
            id = ids.isEmpty() ? 1 : ids[0];
            state.model.editedMulti->loadFromData (state.model.setupBank->store.extractObject (id));
        }
        page.showSetup (id);
        ok = GallerySupport::save (page, dir, "setup-selector") && ok;
    }

    // The virtual parameter table of channel 1's program.
    {
        VinfoPclass page (&state);
        page.showInArea (0, 0, 0, pageWidth, pageHeight + 30);
        ok = GallerySupport::save (page, dir, "vpt-page") && ok;
    }

    return ok;
}

static const GallerySupport::Register reg { "selectors", &renderSelectors };
} // namespace
