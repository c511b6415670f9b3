#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

/** Which page of the editor's content area is shown. Each page registers under its
    PageCode with the place it hides at; showing places it in the content area (or the
    area below the mixer strip), makes it visible and writes its PageCode; hiding saves
    its bounds, makes it invisible and moves it off-screen to its own place. Pages not
    registered are simply absent. Message thread. */
class PageSwitcher
{
public:
    /** page codes: the character of each page. */
    enum PageCode
    {
        controls = 'o',
        mixer = 'q',
        algorithms = 't',
        fxChains = 'u',
        keyMaps = 'v',
        intonations = 'w',
        shiftPatterns = 'x',
        velocityPatterns = 'y',
        programSelector = 'z',
        setupSelector = '{',
        songs = '|'
    };

    /** Where a page places itself in an area; the default sets its bounds. */
    using ShowInArea = std::function<void (juce::Rectangle<int>)>;

    /** currentPage and previousPage: the controller state's PageCode pair. */
    PageSwitcher (int& currentPage, int& previousPage);

    /** Adds a page; a page shown below the 88-pixel mixer strip takes the content area
        moved down and shortened by 88. */
    void addPage (int code, juce::Component* page, bool belowStrip = false, ShowInArea showInArea = {});
    void removePage (int code);
    juce::Component* getPage (int code) const;

    /** Shows a page in the content area and writes its PageCode (unless writeCode is
        false); false (and nothing changes) when it is absent. */
    bool show (int code, juce::Rectangle<int> contentArea, bool writeCode = true);
    /** Hides a shown page; nothing for an absent or hidden page. */
    void hide (int code);
    /** Hides every shown page. */
    void closeAll();
    /** Shows a hidden page again at its saved bounds. */
    bool showByKey (int code);
    /** Places every shown page in a new content area. */
    void relayout (juce::Rectangle<int> contentArea);

    bool isShown (int code) const;
    int countShown() const;

    /** The previous page becomes the current one's, the current page the code. */
    void writePageCode (int code);

    /** The off-screen place of a hidden page. */
    static juce::Point<int> hidePositionFor (int code);
    /** The area a page is shown in, for the content area. */
    static juce::Rectangle<int> areaFor (juce::Rectangle<int> contentArea, bool belowStrip);

private:
    struct Page
    {
        int code = 0;
        juce::Component::SafePointer<juce::Component> component;
        bool belowStrip = false;
        ShowInArea showInArea;
        bool shown = false;
        juce::Rectangle<int> savedBounds;
    };

    Page* find (int code);
    const Page* find (int code) const;
    void place (Page& page, juce::Rectangle<int> contentArea);

    int& currentPage;
    int& previousPage;
    std::vector<Page> pages;
};
