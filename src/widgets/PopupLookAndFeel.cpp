/*
 * Builds the popup menus' look-and-feel and shows a menu asynchronously with a look-and-feel of
 * its own.
 */
#include "widgets/PopupLookAndFeel.h"

#include "widgets/FocusReturn.h"

juce::LookAndFeel* makePopupLookAndFeel()
{
    auto* lf = new MenusReturnFocus<juce::LookAndFeel_V2>();
    lf->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
    lf->setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
    lf->setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
    lf->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
    lf->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
    return lf;
}

void showPopupMenuAtMouse (juce::PopupMenu& menu, std::function<void (int)> done)
{
    // The completion lambda holds the shared pointer, so the look-and-feel lives until the lambda
    // is destroyed after the menu finishes.
    std::shared_ptr<juce::LookAndFeel> look (makePopupLookAndFeel());
    menu.setLookAndFeel (look.get());
    menu.showMenuAsync (juce::PopupMenu::Options().withMousePosition(),
                        [look, done = std::move (done)] (int result) { done (result); });
}
