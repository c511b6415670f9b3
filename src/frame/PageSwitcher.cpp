/*
 * Pages are kept in a vector by code, each behind a SafePointer, so a deleted component makes its
 * entry absent to every lookup. show, hide and showByKey switch the shown flag and visibility
 * together. writePageCode writes through the references to the caller's current/previous pair.
 */
#include "frame/PageSwitcher.h"

PageSwitcher::PageSwitcher (int& current, int& previous) : currentPage (current), previousPage (previous)
{
}

void PageSwitcher::addPage (int code, juce::Component* page, bool belowStrip, ShowInArea showInArea)
{
    // Adding a code again replaces its entry, so codes stay unique.
    removePage (code);
    Page p;
    p.code = code;
    p.component = page;
    p.belowStrip = belowStrip;
    p.showInArea = std::move (showInArea);
    pages.push_back (std::move (p));

    if (page != nullptr)
    {
        // A new page starts hidden at 50 by 50 pixels with empty saved bounds, so showByKey fails
        // until it has been shown and hidden once.
        const auto hideAt = hidePositionFor (code);
        page->setVisible (false);
        page->setBounds (hideAt.x, hideAt.y, 50, 50);
    }
}

void PageSwitcher::removePage (int code)
{
    pages.erase (std::remove_if (pages.begin(), pages.end(), [code] (const Page& p) { return p.code == code; }), pages.end());
}

PageSwitcher::Page* PageSwitcher::find (int code)
{
    // Entries whose component is null or deleted are skipped.
    for (auto& p : pages)
        if (p.code == code && p.component != nullptr)
            return &p;
    return nullptr;
}

const PageSwitcher::Page* PageSwitcher::find (int code) const
{
    return const_cast<PageSwitcher*> (this)->find (code);
}

juce::Component* PageSwitcher::getPage (int code) const
{
    const auto* p = find (code);
    return p != nullptr ? p->component.getComponent() : nullptr;
}

juce::Point<int> PageSwitcher::hidePositionFor (int code)
{
    switch (code)
    {
        // Each listed code has its own place; unlisted codes share the default.
        case controls: return { -2000, -2000 };
        case mixer: return { -4000, 50 };
        case programSelector: return { -3600, -3000 };
        case setupSelector: return { -3800, -3000 };
        case fxChains: return { -3200, -3000 };
        case algorithms: return { -3100, -3000 };
        case keyMaps: return { -3300, -3000 };
        case intonations: return { -3400, -3000 };
        case velocityPatterns: return { -3500, -3000 };
        case shiftPatterns: return { -3900, -3000 };
        case songs: return { -3700, -3000 };
        default: return { -3000, -3000 };
    }
}

juce::Rectangle<int> PageSwitcher::areaFor (juce::Rectangle<int> content, bool belowStrip)
{
    // Pages stop 20 pixels short of the content area's bottom: the footer band.
    const auto area = content.withTrimmedBottom (20);
    // For a content area of 0,0,800x600 below the strip: 0,0,800x580, then 0,88,800x492.
    return belowStrip ? area.withTrimmedTop (88) : area;
}

void PageSwitcher::writePageCode (int code)
{
    // Writing the same code twice makes previous equal current.
    previousPage = currentPage;
    currentPage = code;
}

void PageSwitcher::place (Page& page, juce::Rectangle<int> contentArea)
{
    const auto area = areaFor (contentArea, page.belowStrip);
    // A showInArea callback replaces setBounds entirely.
    if (page.showInArea)
        page.showInArea (area);
    else
        page.component->setBounds (area);
}

bool PageSwitcher::show (int code, juce::Rectangle<int> contentArea, bool writeCode)
{
    auto* page = find (code);
    if (page == nullptr)
        return false;

    // An already shown page is placed again.
    place (*page, contentArea);
    page->shown = true;
    page->component->setVisible (true);
    if (writeCode)
        writePageCode (code);
    return true;
}

void PageSwitcher::hide (int code)
{
    auto* page = find (code);
    if (page == nullptr || ! page->shown)
        return;

    // Bounds are saved before the off-screen move so showByKey restores the shown place.
    page->savedBounds = page->component->getBounds();
    page->shown = false;
    page->component->setVisible (false);
    const auto hideAt = hidePositionFor (code);
    page->component->setBounds (hideAt.x, hideAt.y, 50, 50);
}

void PageSwitcher::closeAll()
{
    for (auto& p : pages)
        if (p.shown)
            hide (p.code);
}

bool PageSwitcher::showByKey (int code)
{
    auto* page = find (code);
    if (page == nullptr || page->savedBounds.isEmpty())
        return false;

    page->component->setBounds (page->savedBounds);
    page->shown = true;
    page->component->setVisible (true);
    writePageCode (code);
    return true;
}

void PageSwitcher::relayout (juce::Rectangle<int> contentArea)
{
    for (auto& p : pages)
        if (p.shown && p.component != nullptr)
        {
            // Only mixer and controls write their codes again. With both shown, the later one in
            // the vector ends as current.
            place (p, contentArea);
            // A shown page writes its code again on every relayout.
            if (p.code == mixer || p.code == controls)
                writePageCode (p.code);
        }
}

bool PageSwitcher::isShown (int code) const
{
    const auto* page = find (code);
    return page != nullptr && page->shown;
}

int PageSwitcher::countShown() const
{
    int n = 0;
    for (const auto& p : pages)
        if (p.shown && p.component != nullptr)
            ++n;
    return n;
}
