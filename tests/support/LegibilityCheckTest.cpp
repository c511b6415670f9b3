// The legibility check that guards every view of the editor finds each fault it is
// there for, planted in a small tree, and passes what a player can read.

#include <gtest/gtest.h>

#include "support/LegibilityCheck.h"
#include "widgets/EditorLookAndFeel.h"

namespace
{
/** Text in white on its own dark ground, as a label draws it; area empty: its bounds. */
struct TextBox : juce::Component
{
    TextBox (float h, juce::Rectangle<int> a = {}) : height (h), area (a) {}

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff202020));
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font ("Arial", height, juce::Font::plain));
        g.drawText ("Velocity", area.isEmpty() ? getLocalBounds() : area, juce::Justification::centredLeft, false);
    }

    float height;
    juce::Rectangle<int> area;
};

/** A panel that paints all of its area. */
struct Panel : juce::Component
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff3050a0)); }
};

/** A layer that takes input and paints nothing. */
struct InputLayer : juce::Component
{
};

/** A tree of a 200 x 100 root; each case plants its parts in it. */
struct Tree
{
    template <typename T>
    T& add (juce::Component& parent, std::unique_ptr<T> part, juce::Rectangle<int> bounds)
    {
        auto& c = *part;
        c.setBounds (bounds);
        parent.addAndMakeVisible (c);
        parts.add (part.release());
        return c;
    }

    TextBox& text (juce::Rectangle<int> bounds, float height = 12.0f, juce::Rectangle<int> area = {})
    {
        return add (root, std::make_unique<TextBox> (height, area), bounds);
    }

    juce::Component root;
    juce::OwnedArray<juce::Component> parts;
};

struct Planted
{
    const char* what;
    std::function<void (Tree&, LegibilityCheck&)> plant;
    const char* finding; // a part of the one finding expected; empty: none
};
} // namespace

TEST (LegibilityCheck, ReportsEachPlantedFaultAndPassesWhatReads)
{
    const Planted cases[] = {
        { "a text that reads", [] (Tree& t, LegibilityCheck&) { t.text ({ 10, 10, 120, 20 }); }, "" },
        { "a text that reads on an opaque root",
          [] (Tree& t, LegibilityCheck&) {
              t.root.setOpaque (true);
              t.text ({ 10, 10, 120, 20 });
          },
          "" },
        { "a child outside its parent",
          [] (Tree& t, LegibilityCheck&) { t.add (t.root, std::make_unique<Panel>(), { 150, 80, 80, 40 }); },
          "Panel at 150 80 80 40 lies outside its parent (200 x 100)" },
        { "a text covered by a sibling",
          [] (Tree& t, LegibilityCheck&) {
              t.text ({ 10, 10, 120, 20 });
              t.add (t.root, std::make_unique<Panel>(), { 0, 0, 200, 40 });
          },
          "glyphs covered by (anonymous namespace)::Panel" },
        { "a text that a sibling covers as the table allows",
          [] (Tree& t, LegibilityCheck& check) {
              t.text ({ 10, 10, 120, 20 });
              t.add (t.root, std::make_unique<Panel>(), { 0, 0, 200, 40 });
              check.allowedCovers.push_back ({ [] (auto& c) { return dynamic_cast<const TextBox*> (&c) != nullptr; },
                                               [] (auto& c) { return dynamic_cast<const Panel*> (&c) != nullptr; },
                                               "the panel opens over the text" });
          },
          "" },
        { "a text under a layer that paints nothing",
          [] (Tree& t, LegibilityCheck&) {
              t.text ({ 10, 10, 120, 20 });
              t.add (t.root, std::make_unique<InputLayer>(), { 0, 0, 200, 100 });
          },
          "" },
        { "a text cut at its own edge", [] (Tree& t, LegibilityCheck&) { t.text ({ 10, 10, 30, 20 }, 12.0f, { 0, 0, 120, 20 }); },
          "glyphs cut at its own edge" },
        // A view onto the top left corner of a larger page, as below the editor's first size.
        { "a text cut at the root's edge",
          [] (Tree& t, LegibilityCheck& check) {
              t.text ({ 10, 90, 120, 20 });
              check.allowedOutside.push_back ({ [] (auto&) { return true; }, "the root shows the page's corner" });
          },
          "glyphs cut at the edge of juce::Component" },
        { "a text too small to read", [] (Tree& t, LegibilityCheck&) { t.text ({ 10, 10, 120, 20 }, 5.0f); },
          "glyphs too small to read (below 8 px)" },
        { "a text of specks", [] (Tree& t, LegibilityCheck&) { t.text ({ 10, 10, 120, 20 }, 2.0f); },
          "glyphs too small to read (below 8 px)" },
        { "a text just large enough", [] (Tree& t, LegibilityCheck&) { t.text ({ 10, 10, 120, 20 }, 8.0f); }, "" },
    };

    const EditorLookAndFeel::ScopedDefault lf;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Tree tree;
        tree.root.setBounds (0, 0, 200, 100);
        LegibilityCheck check (tree.root);
        c.plant (tree, check);
        const auto findings = check.run();

        if (juce::String (c.finding).isEmpty())
            EXPECT_TRUE (findings.isEmpty()) << findings.joinIntoString ("\n");
        else
        {
            ASSERT_EQ (findings.size(), 1) << findings.joinIntoString ("\n");
            EXPECT_TRUE (findings[0].contains (c.finding)) << findings[0];
        }
    }
}
