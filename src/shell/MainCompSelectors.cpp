// MainComp's part for the object selectors: the setup selector, the FX chain selector,
// the template selectors and the virtual parameter table page.

#include "shell/MainComp.h"

#include "core/MidiCntrState.h"
#include "core/VoxletAudioProcessor.h"
#include "frame/DeferredDelete.h"
#include "pages/selectors/FxcSelClass.h"
#include "pages/selectors/ObjSelClasses.h"
#include "pages/setup/StpSelClass.h"
#include "pages/setup/StsGrid_Mlt.h"
#include "pages/vpt/VinfoPclass.h"
#include "widgets/ControlEvent.h"

namespace
{
// Joins an object kind to the page code its selector is registered under with the page switcher.
struct TemplateKind
{
    int kind;
    int pageCode;
};

// The six kinds that showSelectorForKind sends to showTemplateSelector; closeSelectorPages hides
// each code here. A kind that makeTemplateSelector can build but that has no row here is never
// opened, because its page code reads as 0.
const TemplateKind templateKinds[] = {
    { 103, PageSwitcher::intonations },      { 112, PageSwitcher::songs },
    { 133, PageSwitcher::keyMaps },          { 163, PageSwitcher::shiftPatterns },
    { 164, PageSwitcher::velocityPatterns }, { AlgSelClass::objectKind787, PageSwitcher::algorithms },
};

// Linear search; 0 means "not a template kind" to both callers, so a row whose page code were 0
// would behave as absent.
int templatePageCode (int kind)
{
    for (const auto& t : templateKinds)
        if (t.kind == kind)
            return t.pageCode;
    return 0;
}

// Its cases mirror templateKinds. The empty result for an unknown kind is not reached from
// showTemplateSelector, which returns first when templatePageCode gives 0.
std::unique_ptr<ObjSelTemplate> makeTemplateSelector (int kind, MidiCntrState* state)
{
    switch (kind)
    {
        case 103: return std::make_unique<PatInSelClass> (state);
        case 112: return std::make_unique<SngSelClass> (state);
        case 133: return std::make_unique<KmpSelClass> (state);
        case 163: return std::make_unique<PatShSelClass> (state);
        case 164: return std::make_unique<PatVlSelClass> (state);
        case AlgSelClass::objectKind787: return std::make_unique<AlgSelClass> (state);
        default: return {};
    }
}

// The same three slot numbers that routeProgramSelectorFxEvent and handleFxcEvent accept; they are
// also the offsets of the slots in a channel's block of 16 parameters.
bool isFxSlot (int code) noexcept { return code == 0 || code == 3 || code == 6; }
} // namespace

// Order of the tests: FX slots first, then the setup kind, then the template table. For example,
// kind 3 opens the FX chain selector for slot 3, and kind 112 opens the songs page. False leaves
// an unknown kind to the caller.
bool MainComp::showSelectorForKind (int kind, bool on, int channel, int value)
{
    if (isFxSlot (kind))
        showFxcSelector (on, kind, channel, value);
    else if (kind == StpSelClass::objectKind114)
        showSetupSelector (on, channel);
    else if (templatePageCode (kind) != 0)
        showTemplateSelector (kind, on, channel, value);
    else
        return false;
    return true;
}

// Hides every selector page, but only the FX chain selector is also destroyed; the setup and
// template selectors stay built for their next opening.
void MainComp::closeSelectorPages()
{
    for (const auto& t : templateKinds)
        pages.hide (t.pageCode);
    pages.hide (PageSwitcher::setupSelector);
    if (fxcSelector != nullptr)
    {
        pages.hide (PageSwitcher::fxChains);
        deleteFxcSelector();
    }
}

void MainComp::showPreviousPage (int closingCode)
{
    // A page opened twice in a row is its own previous page: closing it must not bring
    // it back.
    if (state.previousPage != closingCode)
        showPageByKey (state.previousPage);
}

//==============================================================================
void MainComp::showSetupSelector (bool on, int channel)
{
    // Built on the first call even when that call closes it, so the hide below always finds a
    // registered page.
    if (setupSelector == nullptr)
    {
        setupSelector = std::make_unique<StpSelClass> (&state);
        addChildComponent (*setupSelector);
        setupSelector->addListener (this);
        pages.addPage (PageSwitcher::setupSelector, setupSelector.get(), false, [this] (juce::Rectangle<int> a) {
            setupSelector->showInArea (a.getX(), a.getY(), a.getWidth(), a.getHeight());
        });
    }

    if (! on)
    {
        pages.hide (PageSwitcher::setupSelector);
        bringKeyboardStripToFront();
        return;
    }

    showMixerPage (false);
    // Channels outside 0..15 are clamped, e.g. 20 becomes 15.
    setupSelector->getGrid().setChannel (juce::jlimit (0, 15, channel));
    setupSelector->setListMode (4, 0);

    // Opening the page writes no PageCode: only a return to it by its code does.
    pages.show (PageSwitcher::setupSelector, getContentArea(), false);
    // The page opens on the current multi, as the edited multi holds it, rather than on
    // empty zones and an empty display.
    setupSelector->showSetup (state.model.currentMultiId);
    bringKeyboardStripToFront();
}

// Ignored while the page is hidden; the next showSetupSelector opens on the current multi anyway.
void MainComp::showSetupInSelector (int multiId)
{
    if (setupSelector != nullptr && pages.isShown (PageSwitcher::setupSelector))
        setupSelector->showSetup (multiId);
}

//==============================================================================
void MainComp::deleteFxcSelector()
{
    // The page is unregistered before the selector is handed over for deletion, and its listener
    // comes off, so neither the switcher nor a later change message reaches it.
    pages.removePage (PageSwitcher::fxChains);
    if (fxcSelector != nullptr)
        fxcSelector->removeChangeListener (this);
    // It may be closing from inside its own change message.
    deleteAfterCallback (fxcSelector);
}

// Unlike the template selectors, this one is destroyed on each close and rebuilt on the next
// opening. Closing always returns to the previous page, even when no selector was open.
void MainComp::showFxcSelector (bool on, int slot, int channel, int chain)
{
    if (! on)
    {
        if (fxcSelector != nullptr)
        {
            pages.hide (PageSwitcher::fxChains);
            fxcSelector->hidePanel();
            deleteFxcSelector();
        }
        showPreviousPage (PageSwitcher::fxChains);
        bringKeyboardStripToFront();
        return;
    }

    // An opening for a slot other than 0, 3 or 6 changes nothing, not even the shown page.
    if (! isFxSlot (slot))
        return;

    if (fxcSelector == nullptr)
    {
        fxcSelector = std::make_unique<FxcSelClass> (&state);
        addChildComponent (*fxcSelector);
        fxcSelector->addChangeListener (this);
        pages.addPage (PageSwitcher::fxChains, fxcSelector.get(), false, [this] (juce::Rectangle<int> a) {
            fxcSelector->layoutInArea (a.getX(), a.getY(), a.getWidth(), a.getHeight());
        });
    }

    const auto ch = juce::jlimit (0, 15, channel);
    // The chain list for the slot is chosen before it is filled for the clamped channel; the
    // selector's channel, slot and chain are set before the page is shown and the chain is marked.
    fxcSelector->setChainList (slot);
    fxcSelector->prepareList (ch);
    fxcSelector->channel = ch;
    fxcSelector->slot = slot;
    fxcSelector->currentChain = chain;
    pages.show (PageSwitcher::fxChains, getContentArea());
    fxcSelector->markChain (chain);
    bringKeyboardStripToFront();
}

// The parameter position is channel * 16 + slot, e.g. channel 2, slot 3 gives 35. Kind 15 only
// hides the selector's panel; kind 13 closes it with the event's slot, channel and value.
void MainComp::handleFxcEvent (int64_t event)
{
    const auto kind = ControlEvent::kind (event);
    const auto slot = ControlEvent::sub (event);
    const auto channel = ControlEvent::channel (event);
    const auto value = ControlEvent::value (event);

    if (kind == 7 || kind == 14)
    {
        if (isFxSlot (slot))
        {
            const auto position = channel * 16 + slot;
            // The user's choice becomes the channel's chain; a row set by the program
            // only updates what the mixer shows.
            if (kind == 7)
            {
                const VoxletAudioProcessor::ScopedEdit edit (voxletProcessor);
                voxletProcessor.setParameterValue (position, value);
            }
            if (pages.isShown (PageSwitcher::mixer))
                updatePageParameter (PageSwitcher::mixer, position, value);
        }
        // This runs for any slot, including a non-FX one, whenever the selector is shown.
        if (fxcSelector != nullptr && fxcSelector->shown)
            fxcSelector->showChannelSlot (channel, slot, value);
    }
    else if (kind == 15)
    {
        if (fxcSelector != nullptr)
            fxcSelector->hidePanel();
    }
    else if (kind == 13)
    {
        showFxcSelector (false, slot, channel, value);
    }
}

//==============================================================================
ObjSelTemplate* MainComp::getTemplateSelector (int kind) const
{
    // find rather than operator[], so a lookup never adds an empty entry.
    const auto it = templateSelectors.find (kind);
    return it != templateSelectors.end() ? it->second.get() : nullptr;
}

void MainComp::showTemplateSelector (int kind, bool on, int channel, int value)
{
    const auto code = templatePageCode (kind);
    if (code == 0)
        return;

    if (! on)
    {
        pages.hide (code);
        showPreviousPage (code);
        bringKeyboardStripToFront();
        return;
    }

    // operator[] adds an empty entry on the first opening, filled right below. Nothing in this
    // file removes an entry, so a closed template selector is reused as it was left.
    auto& selector = templateSelectors[kind];
    if (selector == nullptr)
    {
        selector = makeTemplateSelector (kind, &state);
        addChildComponent (*selector);
        selector->addChangeListener (this);
        auto* page = selector.get();
        // The page pointer is captured raw; it stays valid while the map entry owns the selector.
        pages.addPage (code, page, true, [page] (juce::Rectangle<int> a) {
            page->layoutInArea (a.getX(), a.getY(), a.getWidth(), a.getHeight());
        });
    }

    // Prepared before show, so the page lays out for the clamped channel and the given value.
    selector->prepareToOpen (juce::jlimit (0, 15, channel), value);
    pages.show (code, getContentArea());
    bringKeyboardStripToFront();
}

//==============================================================================
void MainComp::showVptPage (bool show, int channel)
{
    // The flag is set first, even for a hide before the page was ever built; the page is built
    // lazily in both cases.
    vptPageShown = show;
    if (vptPage == nullptr)
    {
        vptPage = std::make_unique<VinfoPclass> (&state);
        addChildComponent (*vptPage);
        vptPage->addChangeListener (this);
    }

    if (show)
    {
        // Above the footer band, as every page, so the on-line text stays in view.
        const auto area = PageSwitcher::areaFor (getContentArea(), false);
        vptPage->showInArea (channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
        // It opens over whatever is shown and stays there, in the content area, until EXIT.
        dialogs.open (*vptPage, [] (int w, int h) { return PageSwitcher::areaFor ({ 16, 64, w - 32, h - 64 }, false); });
    }
    else
    {
        dialogs.close (*vptPage);
        // The bounds are kept before the page is parked off-screen at (-4000, -3000) with a 50 by
        // 50 size.
        vptPage->savedBounds = vptPage->getBounds();
        vptPage->shown = false;
        vptPage->setVisible (false);
        vptPage->setBounds (-4000, -3000, 50, 50);
    }
}

//==============================================================================
bool MainComp::handleSelectorChange (juce::ChangeBroadcaster* source)
{
    // A template selector's events are dropped only while its page is shown; otherwise they stay
    // pending. Either way the message counts as handled.
    for (auto& [kind, selector] : templateSelectors)
    {
        if (source != selector.get())
            continue;
        // The template selectors' choices are not applied by this editor.
        if (pages.isShown (templatePageCode (kind)))
            selector->pendingEvents.clearQuick();
        return true;
    }

    if (fxcSelector != nullptr && source == fxcSelector.get())
    {
        if (pages.isShown (PageSwitcher::fxChains))
        {
            // Copied and cleared before handling, because a kind-13 event closes and deletes the
            // selector while the loop runs; the loop never touches the selector's own array.
            const auto events = fxcSelector->pendingEvents;
            fxcSelector->pendingEvents.clearQuick();
            for (const auto e : events)
                handleFxcEvent (e);
        }
        return true;
    }

    if (vptPage != nullptr && source == vptPage.get())
    {
        // Same copy-then-clear as above. Kinds 20 and 21 first close the page, then open the write
        // dialog with sub as the edit kind.
        const auto events = vptPage->pendingEvents;
        vptPage->pendingEvents.clearQuick();
        for (const auto e : events)
        {
            const auto kind = ControlEvent::kind (e);
            if (kind == 13 || kind == 20 || kind == 21)
                showVptPage (false, vptPage->channel);
            // A store (20) or a write into the channel (21) of the edit kind in sub.
            if (kind == 20 || kind == 21)
                showWriteDialog (true, ControlEvent::sub (e), ControlEvent::channel (e), ControlEvent::value (e), kind);
        }
        return true;
    }

    return false;
}

//==============================================================================
// A hook for the test host's real-window scenarios: pages that no control of the
// running editor opens are opened through it, so their behaviour in a real window can
// be played. Nothing in the plug-in calls it.

namespace
{
// Depth-first search; returns the first MainComp found, the component itself before its children.
MainComp* findOpenEditor (juce::Component& c)
{
    if (auto* main = dynamic_cast<MainComp*> (&c))
        return main;
    for (auto* child : c.getChildren())
        if (auto* main = findOpenEditor (*child))
            return main;
    return nullptr;
}
} // namespace

// Declared with default visibility and C linkage, so the test host can find the symbol by its
// plain name.
extern "C" __attribute__ ((visibility ("default"))) int voxletTestHostEditor (const char* command);

extern "C" __attribute__ ((visibility ("default"))) int voxletTestHostEditor (const char* command)
{
    juce::StringArray words;
    // A null command counts as empty. Splitting on single spaces and dropping empty tokens lets
    // repeated spaces pass, e.g. "vpt  4" gives two words.
    words.addTokens (juce::String::fromUTF8 (command != nullptr ? command : ""), " ", {});
    words.removeEmptyStrings();

    auto& desktop = juce::Desktop::getInstance();
    MainComp* editor = nullptr;
    // Stops at the first desktop window that holds an editor.
    for (int i = 0; i < desktop.getNumComponents() && editor == nullptr; ++i)
        if (auto* window = desktop.getComponent (i))
            editor = findOpenEditor (*window);

    // Only "vpt N" is accepted; 0 means no editor was open or the command was not understood.
    if (editor == nullptr || words.size() != 2 || words[0] != "vpt")
        return 0;

    // Channels are 1-based in the command and 0-based in the editor: "vpt 3" opens channel 2. A
    // non-numeric word gives 0 and is refused.
    const auto channel = words[1].getIntValue();
    if (channel < 1 || channel > 16)
        return 0;
    editor->showVptPage (true, channel - 1);
    return 1;
}
