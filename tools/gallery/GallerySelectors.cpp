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

    // The template selectors as MainComp opens them, below the mixer strip, each with a
    // number typed on its keypad.
    {
        std::vector<std::pair<std::unique_ptr<ObjSelTemplate>, const char*>> pages;
        pages.emplace_back (std::make_unique<PatVlSelClass> (&state), "selector-velocity-patterns");
        pages.emplace_back (std::make_unique<PatShSelClass> (&state), "selector-shift-patterns");
        pages.emplace_back (std::make_unique<PatInSelClass> (&state), "selector-intonation-tables");
        pages.emplace_back (std::make_unique<KmpSelClass> (&state), "selector-key-maps");
        pages.emplace_back (std::make_unique<SngSelClass> (&state), "selector-songs");
        pages.emplace_back (std::make_unique<AlgSelClass> (&state), "selector-algorithms");
        for (auto& [page, name] : pages)
        {
            page->prepareToOpen (0, 1);
            page->showInArea (0, 0, pageWidth, pageHeight - 88);
            if (page->allButton != nullptr)
                page->buttonClicked (page->allButton, 200);
            page->getLcd().showTypedNumber (12);
            ok = GallerySupport::save (*page, dir, name) && ok;
        }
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
