// Every page, dialog and window at the editor's smallest, first and largest sizes, opened
// at each size and followed through resizes: every visible child lies inside its parent
// and the editor, and every text that a component draws shows in the editor's picture.

#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/dialogs/ProgBar.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/RenameCnt.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/keys/KeyBrd.h"
#include "pages/library/LibClass.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Plugin_Bank.h"
#include "pages/library/TextInputCont.h"
#include "pages/midisetup/MIDI_Setup.h"
#include "pages/program/PrgSelClass.h"
#include "pages/program/ProgPanel.h"
#include "pages/selectors/FxcSelClass.h"
#include "pages/selectors/ObjSelTemplate.h"
#include "pages/setup/StpSelClass.h"
#include "pages/setup/ZonesArray.h"
#include "pages/vpt/VinfoPclass.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "snapshot/EditorViews.h"
#include "support/LegibilityCheck.h"
#include "support/TestSupport.h"
#include "widgets/AppFoot.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/WoodSide.h"

namespace
{
template <typename T>
bool is (const juce::Component& c)
{
    return dynamic_cast<const T*> (&c) != nullptr;
}

template <typename T>
bool within (const juce::Component& c)
{
    for (auto* p = &c; p != nullptr; p = p->getParentComponent())
        if (is<T> (*p))
            return true;
    return false;
}

bool anything (const juce::Component&) { return true; }

/** A page or a window over the pages: a child of the content that is not the bar, the
    footer, a side panel or the keyboard strip. */
const juce::Component* pageOf (const juce::Component& c)
{
    for (auto* p = &c; p != nullptr; p = p->getParentComponent())
        if (auto* parent = p->getParentComponent(); parent != nullptr && is<MainComp> (*parent))
            return is<AppBar> (*p) || is<AppFoot> (*p) || is<WoodSide> (*p) || is<KeyBrd> (*p) ? nullptr : p;
    return nullptr;
}

bool onPage (const juce::Component& c) { return pageOf (c) != nullptr; }

/** What the editor lays over what, at every size. */
std::vector<LegibilityCheck::AllowedCover> intendedCovers()
{
    return {
        { onPage, is<KeyBrd>, "the keyboard strip lies over the bottom of the page while it is open" },
        { anything, is<AboutPanel>, "the About panel lies over the whole editor while it shows" },
        { [] (auto& c) { return ! within<MIDI_Setup> (c); }, is<MIDI_Setup>,
          "the MIDI setup window lies over the whole editor, bar and footer included, while it is open" },
        { [] (auto& c) { return ! within<WriteSnd> (c); }, is<WriteSnd>,
          "the write dialog lies over the whole editor, bar and footer included, while it is open" },
        { [] (auto& c) { return onPage (c) && ! within<RecTrn> (c); }, is<RecTrn>,
          "the receive dialog lies over the pages while it is open" },
        { [] (auto& c) { return onPage (c) && ! within<VinfoPclass> (c); }, is<VinfoPclass>,
          "the virtual parameter table opens over whatever page is shown" },
        { [] (auto& c) { return within<RecTrn> (c) && ! within<ProgBar> (c); }, is<ProgBar>,
          "the transfer window lies over the receive dialog while it is open" },
        { [] (auto& c) { return within<WriteSnd> (c) && is<LCD_Comp> (c); }, is<RenameCnt>,
          "the rename box lies over the write dialog's display while a name is typed" },
        { [] (auto& c) { return within<PrgSelClass> (c) && ! within<ProgPanel> (c); },
          [] (auto& c) { return is<ProgPanel> (c) || (is<LCD_Comp> (c) && within<PrgSelClass> (c)); },
          "the program browser, with the display above it, covers the quick-edit panel while it is open" },
        { [] (auto& c) { return within<PrgSelClass> (c) && ! within<FxcSelClass> (c); }, is<FxcSelClass>,
          "the FX chain popup covers the program selector while it is open" },
        { [] (auto& c) { return within<Plugin_Bank> (c) && ! within<TextInputCont> (c); }, is<TextInputCont>,
          "a question of the preset bank panel lies over the panel while it asks" },
        { [] (auto& c) { return within<LibClass> (c) && ! within<TextInputCont> (c); }, is<TextInputCont>,
          "a question of the library panel lies over the panel while it asks" },
        { [] (auto& c) { return within<StpSelClass> (c) && is<StsBut> (c); }, is<ZonesArray>,
          "the setup selector's zone editor lies over its three filter buttons" },
    };
}

std::vector<LegibilityCheck::AllowedOutside> intendedOutside()
{
    auto farLeftIn = [] (auto isParent) {
        return [isParent] (const juce::Component& c) {
            return c.getRight() < 0 && c.getParentComponent() != nullptr && isParent (*c.getParentComponent());
        };
    };
    return {
        { is<AppBar>, "the bar reaches 16 pixels past the editor's right edge, under the right side panel" },
        { farLeftIn (is<ObjSelTemplate>), "the template selectors' LIBRARY button lies outside the page, where no player sees it" },
        { farLeftIn (is<ProgBar>), "the transfer window's focus button lies outside it: it only holds the keyboard focus" },
        { farLeftIn (is<Lib_Manager_Comp>), "the library window's PRESET BANK and LIBRARY tabs lie outside the window" },
    };
}

/** Below its first size the editor shows each page and window as a view onto its top
    left corner: what lies beyond the right or bottom edge of the page, or of a part of
    it, is cut there. */
void allowWindowCut (LegibilityCheck& check)
{
    const auto why = "below the first size a page is cut at its right and bottom edge";
    check.allowedOutside.push_back ({ [] (auto& c) {
                                         return pageOf (c) != nullptr && pageOf (c) != &c && c.getX() >= 0 && c.getY() >= 0;
                                     },
                                      why });
    check.allowedCovers.push_back ({ [] (auto& c) { return pageOf (c) != nullptr; },
                                     [] (auto& c) { return pageOf (c) != nullptr || is<MainComp> (c) || is<VoxletAudioProcessorEditor> (c); },
                                     why });
}

struct EditorLegibility : ::testing::TestWithParam<EditorViews::View>
{
    void SetUp() override
    {
        processor.cntrState.aboutShown = true;
    }

    /** Everything a player cannot read or reach in the view, at the editor's size. */
    juce::StringArray look (juce::Component& root, const EditorViews::Size& size)
    {
        LegibilityCheck check (root);
        check.allowedCovers = intendedCovers();
        check.allowedOutside = intendedOutside();
        if (size.width < 1028 || size.height < 730)
            allowWindowCut (check);
        auto findings = check.run();
        for (auto& f : findings)
            f = juce::String (size.name) + ": " + f;
        return findings;
    }

    VoxletAudioProcessor processor;
};

/** Dialogs are laid out as they open; laying them out again on a resize is the rule that
    every dialog follows the editor's size, tested with that rule. Here they are looked at
    as they open at each size. */
bool followsResizesHere (const EditorViews::View& view)
{
    for (auto* name : { "receive", "receive-programs", "write", "write-rename", "vpt-page" })
        if (juce::String (view.name) == name)
            return false;
    return true;
}

TEST_P (EditorLegibility, EveryChildLiesInsideItsParentAndEveryTextShows)
{
    const auto& view = GetParam();
    const auto& sizes = EditorViews::sizes();
    const auto& largest = sizes[2];
    juce::StringArray findings;

    // Opened at each size; the one opened at the largest size then follows the editor to
    // the first size, the smallest and back.
    for (const auto& opened : sizes)
    {
        VoxletAudioProcessorEditor editor (processor);
        editor.setSize (opened.width, opened.height);
        auto& main = *editor.getContent();
        pumpMessages (30);
        auto* root = view.open (main, processor);
        ASSERT_NE (root, nullptr);
        pumpMessages (80);
        auto* top = root == &main ? static_cast<juce::Component*> (&editor) : root;
        findings.addArray (look (*top, opened));

        if (opened.name == largest.name && followsResizesHere (view))
            for (const auto& resized : { sizes[1], sizes[0], largest })
            {
                editor.setSize (resized.width, resized.height);
                pumpMessages (80);
                for (auto f : look (*top, resized))
                    findings.add ("resized to " + f);
            }
        main.showLibraryWindow (false);
    }

    findings.removeDuplicates (false);
    EXPECT_TRUE (findings.isEmpty()) << view.name << ":\n" << findings.joinIntoString ("\n");
}

} // namespace

namespace EditorViews
{
void PrintTo (const View& view, std::ostream* out);
void PrintTo (const View& view, std::ostream* out)
{
    *out << view.name;
}
} // namespace EditorViews

namespace
{
std::string viewName (const ::testing::TestParamInfo<EditorViews::View>& info)
{
    return juce::String (info.param.name).replaceCharacter ('-', '_').toStdString();
}

INSTANTIATE_TEST_SUITE_P (Views, EditorLegibility, ::testing::ValuesIn (EditorViews::all()), viewName);
} // namespace
