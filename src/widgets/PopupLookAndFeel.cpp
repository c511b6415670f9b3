#include "widgets/PopupLookAndFeel.h"

#include "widgets/MenuFocusKeeper.h"

juce::LookAndFeel* makePopupLookAndFeel()
{
    auto* lf = new juce::LookAndFeel_V2();
    lf->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
    lf->setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
    lf->setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
    lf->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
    lf->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
    return lf;
}

void showPopupMenuAtMouse (juce::PopupMenu& menu, std::function<void (int)> done)
{
    std::shared_ptr<juce::LookAndFeel> look (makePopupLookAndFeel());
    menu.setLookAndFeel (look.get());

    auto keeper = std::make_shared<MenuFocusKeeper>();
    auto* const modalBefore = juce::Component::getCurrentlyModalComponent();
    menu.showMenuAsync (juce::PopupMenu::Options().withMousePosition(),
                        [look, keeper, done = std::move (done)] (int result)
                        {
                            keeper->menuClosed();
                            done (result);
                        });
    // The menu's window is the modal component it has just made (an empty menu makes none).
    if (auto* const shown = juce::Component::getCurrentlyModalComponent(); shown != nullptr && shown != modalBefore)
        keeper->watch (*shown);
}
