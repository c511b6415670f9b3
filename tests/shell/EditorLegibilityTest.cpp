// Every page, dialog and window at the editor's smallest, first and largest sizes, opened
// at each size and followed through resizes: every visible child lies inside its parent
// and the editor, and every text that a component draws shows in the editor's picture.

#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/dialogs/RecTrn.h"
#include "pages/dialogs/WriteSnd.h"
#include "pages/keys/KeyBrd.h"
#include "pages/midisetup/MIDI_Setup.h"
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

/** What the Parts lay over what, at every size. */
std::vector<LegibilityCheck::AllowedCover> intendedCovers()
{
    return {
        { [] (auto& c) { return pageOf (c) != nullptr; }, is<KeyBrd>,
          "the keyboard strip lies over the bottom of the page while it is open" },
        { anything, is<AboutPanel>, "the About panel lies over the whole editor while it shows" },
        { [] (auto& c) { return pageOf (c) != nullptr && ! within<MIDI_Setup> (c); }, is<MIDI_Setup>,
          "the MIDI setup window lies over the pages while it is open" },
        { [] (auto& c) { return pageOf (c) != nullptr && ! within<RecTrn> (c); }, is<RecTrn>,
          "the receive dialog lies over the pages while it is open" },
        { [] (auto& c) { return pageOf (c) != nullptr && ! within<WriteSnd> (c); }, is<WriteSnd>,
          "the write dialog lies over the pages while it is open" },
        { [] (auto& c) { return pageOf (c) != nullptr && ! within<VinfoPclass> (c); }, is<VinfoPclass>,
          "the virtual parameter table opens over whatever page is shown" },
        { [] (auto& c) { return within<StpSelClass> (c) && is<StsBut> (c); }, is<ZonesArray>,
          "the setup selector's zone editor lies over its three filter buttons" },
    };
}

std::vector<LegibilityCheck::AllowedOutside> intendedOutside()
{
    return {
        { is<AppBar>, "the bar reaches 16 pixels past the editor's right edge, under the right side panel" },
        { [] (auto& c) { return c.getX() < -500 && c.getParentComponent() != nullptr && is<ObjSelTemplate> (*c.getParentComponent()); },
          "the template selectors' LIBRARY button lies far outside the page, where no player sees it" },
    };
}

/** Below its first size the editor shows each page and window as a view onto its top
    left corner: what lies beyond the page's right or bottom edge is cut there. */
void allowWindowCut (LegibilityCheck& check)
{
    check.allowedOutside.push_back ({ [] (auto& c) {
                                         return pageOf (c) != nullptr && pageOf (c) != &c && c.getX() >= 0 && c.getY() >= 0;
                                     },
                                      "below the first size a page is cut at its right and bottom edge" });
    check.allowedCovers.push_back ({ [] (auto& c) { return pageOf (c) != nullptr; },
                                     [] (auto& c) { return pageOf (c) == &c || is<MainComp> (c) || is<VoxletAudioProcessorEditor> (c); },
                                     "below the first size a page is cut at its right and bottom edge" });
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

TEST_P (EditorLegibility, EveryChildLiesInsideItsParentAndEveryTextShows)
{
    const auto& view = GetParam();
    juce::StringArray findings;

    for (const auto& opened : EditorViews::sizes())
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

        // The view follows the editor through every other size and back.
        for (const auto& resized : EditorViews::sizes())
        {
            if (&resized == &opened)
                continue;
            editor.setSize (resized.width, resized.height);
            pumpMessages (80);
            for (auto f : look (*top, resized))
                findings.add ("after " + juce::String (opened.name) + ", " + f);
        }
        editor.setSize (opened.width, opened.height);
        pumpMessages (80);
        for (auto f : look (*top, opened))
            findings.add ("back to " + f);
        main.showLibraryWindow (false);
    }

    findings.removeDuplicates (false);
    EXPECT_TRUE (findings.isEmpty()) << view.name << ":\n" << findings.joinIntoString ("\n");
}

} // namespace

namespace EditorViews
{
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
