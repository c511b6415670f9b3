#include <gtest/gtest.h>

#include <vector>

#include "frame/DialogShield.h"

// Its owners lay it over the whole parent; laid over a part, it still asks its owner about
// points of the parent, and finds beneath it the deepest child that a press would reach.
TEST (DialogShield, AsksAboutPointsOfTheParentAndFindsTheDeepestChildBeneath)
{
    juce::Component parent, page, box, field;
    std::vector<juce::Point<int>> asked;
    DialogShield shield ([&asked] (juce::Point<int> point)
                         {
                             asked.push_back (point);
                             return true;
                         });
    parent.setBounds (0, 0, 300, 200);
    parent.setVisible (true);
    parent.addAndMakeVisible (page);
    parent.addAndMakeVisible (box);
    box.addAndMakeVisible (field);
    parent.addAndMakeVisible (shield);
    page.setBounds (parent.getLocalBounds());
    box.setBounds (100, 50, 100, 100);
    field.setBounds (10, 10, 50, 20);
    shield.setBounds (100, 50, 150, 100);

    EXPECT_EQ (parent.getComponentAt (juce::Point<int> (120, 65)), &shield);
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_EQ (asked[0], juce::Point<int> (120, 65));

    struct Case { juce::Point<int> at; juce::Component* beneath; };
    const Case cases[] = {
        { { 120, 65 }, &field },  // inside the box's child
        { { 180, 120 }, &box },
        { { 20, 20 }, &page },    // outside the shield too
        { { 350, 20 }, nullptr }, // outside the parent
    };
    for (const auto& c : cases)
        EXPECT_EQ (shield.findBeneath (c.at), c.beneath) << c.at.toString();
}
