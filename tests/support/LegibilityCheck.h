#pragma once

#include <functional>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Looks at a shown component tree as a player does and lists what cannot be read or
    reached:
    - a visible child that does not lie inside its parent (so it is cut, or out of reach);
    - text that does not show in the tree's picture as its component drew it: cut at the
      component's own edge or an ancestor's, painted over by the component itself, by one
      of its children or by a sibling;
    - text that shows in a font smaller than a player can read (minimumTextHeight).
    Text is found by painting each component alone through a renderer that records every
    glyph it draws; the tree's picture is then compared with those glyphs' pixels, so
    siblings may share pixels as long as neither hides the other's text.
    Message thread. */
class LegibilityCheck
{
public:
    using Match = std::function<bool (const juce::Component&)>;

    /** A child that may lie outside its parent, and why. */
    struct AllowedOutside
    {
        Match child;
        juce::String why;
    };

    /** Text of one component that another may hide, and why. "upper" also matches an
        ancestor whose edge cuts the text. */
    struct AllowedCover
    {
        Match lower, upper;
        juce::String why;
    };

    explicit LegibilityCheck (juce::Component& root);

    std::vector<AllowedOutside> allowedOutside;
    std::vector<AllowedCover> allowedCovers;
    /** The smallest font height on the screen, in pixels, that counts as readable. */
    int minimumTextHeight = 8;

    /** One line per finding; empty when everything can be read and reached. */
    juce::StringArray run();

    /** The class name of a component, for findings and tables. */
    static juce::String nameOf (const juce::Component& c);
    /** The class names from the root down to a component. */
    static juce::String pathOf (const juce::Component& c, const juce::Component* root);

    /** What one component's own painting drew as text. */
    struct Glyph
    {
        juce::Rectangle<int> box;              // in the component's coordinates
        float height = 0.0f;                   // the font's height there, in pixels
        std::vector<juce::Point<int>> ink;     // pixels the glyph coloured
        std::vector<juce::PixelARGB> colours;  // their colours when the painting ends
        bool overChildren = false;             // drawn by paintOverChildren
        int overText = 0;                      // ink pixels its own later text landed on
        int overpainted = 0;                   // ink pixels its own other painting covered later
    };

    /** Paints a component alone (its paint and paintOverChildren, no children) and
        returns the glyphs it drew. */
    static std::vector<Glyph> recordGlyphs (juce::Component& c);

private:
    void checkPlaces (juce::Component& parent, juce::StringArray& findings);
    void checkText (juce::Component& c, const juce::Image& picture, juce::StringArray& findings);
    /** What hides a root pixel of a component's text: a later sibling of the component
        or of an ancestor, one of its children, or an ancestor whose edge cuts it. */
    const juce::Component* findCover (const juce::Component& c, juce::Point<int> rootPixel, bool overChildren,
                                      juce::String& how) const;
    bool isShowing (const juce::Component& c) const;

    juce::Component& root;
};
