#include "shell/AppBar.h"

#include "core/MidiCntrState.h"
#include "widgets/AppSetBarBut.h"
#include "widgets/StsBut.h"
#include "widgets/WinMovCan.h"

namespace
{
struct PageButton
{
    const char* text;
    int id, x, width;
};

// In the order the bar keeps them: PROGRAM and MULTI first, which the shell lights.
const PageButton pageButtons[] = {
    { "PROGRAM", AppBar::program, 42, 96 },
    { "MULTI", AppBar::multi, 143, 96 },
    { "MIDI", AppBar::midi, 477, 60 },
    { "KEYS", AppBar::keys, 542, 60 },
    { "MIXER", AppBar::mixer, 252, 90 },
    { "CONTROLS", AppBar::controlsPage, 347, 90 },
    { "ABOUT", AppBar::about, 607, 60 },
};
} // namespace

AppBar::AppBar (MidiCntrState* state) : controllerState (state)
{
    menuButton = std::make_unique<AppSetBarBut> (state);
    addAndMakeVisible (*menuButton);
    menuButton->setBounds (0, 20, 36, 36);
    menuButton->addChangeListener (this);

    for (const auto& b : pageButtons)
        addChildComponent (buttons.add (new StsBut (b.text, b.id, 11, true, 12.0f, 20)));

    for (auto* b : buttons)
    {
        b->textColour = juce::Colour (0xffeeeeee);
        b->fontHeight = 12.0f;
        b->setVisible (true);
        b->addListener (this);
    }

    buttons[multiIndex]->setVisible (false);

    windowButtons = std::make_unique<WinMovCan> (true, true, 0, true);
    addAndMakeVisible (*windowButtons);
    windowButtons->setVisible (false);

    setSize (1024, 64);
}

AppBar::~AppBar()
{
    menuButton->removeChangeListener (this);
}

void AppBar::paint (juce::Graphics& g)
{
    if (controllerState != nullptr)
        controllerState->feelAndLook.fillSkinRect (g, 0, 0, getWidth(), getHeight(), controllerState->feelAndLook.barColour, true);

    // In a narrow editor the logo's place falls on the page buttons: it is left out
    // rather than drawn under them.
    if (logo.isValid() && ! logoMeetsAVisibleChild())
    {
        const auto area = getLogoBounds();
        g.setColour (juce::Colours::black);
        g.drawImage (logo, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, logo.getWidth(), logo.getHeight());
    }
}

juce::Rectangle<int> AppBar::getLogoBounds() const
{
    // Half size, 36 pixels from the editor's right edge; the bar starts 16 pixels into
    // the editor and is as wide as the editor.
    const auto width = logo.getWidth() / 2, height = logo.getHeight() / 2;
    return { getWidth() - width - 36 - 16, 18, width, height };
}

bool AppBar::logoMeetsAVisibleChild() const
{
    const auto area = getLogoBounds();
    for (auto* child : getChildren())
        if (child->isVisible() && child->getBounds().intersects (area))
            return true;
    return false;
}

juce::Rectangle<int> AppBar::pageButtonBounds (int index, int barWidth)
{
    if (! juce::isPositiveAndBelow (index, (int) std::size (pageButtons)))
        return {};

    // The part of the bar that shows: it reaches past the editor's edge and under the
    // right side panel. Less a small margin.
    constexpr int hiddenRight = 32, margin = 4, gap = 3;
    const auto& own = pageButtons[index];
    const auto usualRight = pageButtons[6].x + pageButtons[6].width;
    const auto room = barWidth - hiddenRight - margin;
    if (usualRight <= room)
        return { own.x, 12, own.width, 33 };

    // Left to right as the bar shows them (MULTI, never shown, keeps its place).
    static const int order[] = { 0, 4, 5, 2, 3, 6 };
    const auto first = pageButtons[0].x;
    int widths = 0;
    for (auto i : order)
        widths += pageButtons[i].width;
    const auto fit = juce::jmin (1.0f, (float) (room - first - gap * 5) / (float) widths);

    int x = first;
    for (auto i : order)
    {
        const auto w = (int) ((float) pageButtons[i].width * fit);
        if (i == index)
            return { x, 12, w, 33 };
        x += w + gap;
    }
    return { own.x, 12, own.width, 33 };
}

void AppBar::resized()
{
    for (int i = 0; i < buttons.size(); ++i)
    {
        const auto b = pageButtonBounds (i, getWidth());
        buttons[i]->setButtonBounds (b.getX(), b.getY(), b.getWidth(), b.getHeight());
    }
    windowButtons->setBounds (getWidth() - 76, 4, 54, 22);
}

void AppBar::announce (int command)
{
    lastCommand = command;
    sendChangeMessage();
}

void AppBar::buttonClicked (StsBut* button, int buttonId)
{
    if (buttons.contains (button))
        announce (buttonId);
}

void AppBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == menuButton.get())
        announce (menuButton->commandCode);
}

void AppBar::mouseDown (const juce::MouseEvent& e)
{
    pressPosition = e.getPosition();
}

void AppBar::mouseDrag (const juce::MouseEvent&)
{
    announce (drag);
}

void AppBar::setLit (int index, bool lit)
{
    if (auto* b = buttons[index])
        b->setLit (lit);
}
