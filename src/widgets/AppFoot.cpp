/*
 * Lays out and paints the editor's footer: a status text, notices drawn in orange after it, and
 * the key player at the right. It listens to an optional cover component and repaints whenever
 * that cover moves or changes visibility, and paint draws nothing at all while the cover lies over
 * the text band.
 */
#include "widgets/AppFoot.h"

#include "widgets/KeyPlayClass.h"

AppFoot::AppFoot (std::unique_ptr<NoteSender> keySender)
    : keyPlayer (std::make_unique<KeyPlayClass> (std::move (keySender)))
{
    addAndMakeVisible (*keyPlayer);
    keyPlayer->backgroundColour = juce::Colour (0x000a0a0a);
    keyPlayer->textColour = juce::Colour (0xffffffff);
    keyPlayer->setBounds (400, 0, 200, 20);
}

AppFoot::~AppFoot()
{
    // Drops the listener from the cover before the footer is destroyed.
    setCover (nullptr);
}

void AppFoot::setCover (juce::Component* component)
{
    // The old cover stops reporting to the footer, so only one cover is ever listened to.
    if (cover != nullptr)
        cover->removeComponentListener (this);
    cover = component;
    if (cover != nullptr)
        cover->addComponentListener (this);
    repaint();
}

bool AppFoot::areTextsCovered() const
{
    if (cover == nullptr || ! cover->isVisible())
        return false;
    // The band spans the footer's whole width at the text rows, so a cover over the notice area
    // counts too.
    const juce::Rectangle<int> band (0, textArea().getY(), getWidth(), textArea().getHeight());
    return getLocalArea (cover, cover->getLocalBounds()).intersects (band);
}

void AppFoot::setStatusText (const juce::String& text)
{
    statusText = text;
    // The text box reaches below the band a narrower repaint would cover; repainting
    // the whole box leaves no half-erased letters.
    repaint (textArea());
}

void AppFoot::addNoticeText (const juce::String& text)
{
    // Notices are joined by three spaces and are never removed.
    noticeText = noticeText.isEmpty() ? text : noticeText + "   " + text;
    repaint();
}

void AppFoot::resized()
{
    // Keeps the key player 200 wide at x = width - 200, held to 0..400: a width of 500 puts it at
    // 300, a width of 150 at 0.
    keyPlayer->setBounds (juce::jlimit (0, 400, getWidth() - 200), 0, 200, 20);
}

void AppFoot::paint (juce::Graphics& g)
{
    if (areTextsCovered())
        return;

    // textSize 10 gives an 11-point font.
    const juce::Font font ("Arial", (float) (textSize + 1), juce::Font::plain);
    g.setFont (font);

    if (statusText.isNotEmpty())
    {
        g.setColour (juce::Colours::white);
        g.drawText (statusText, textArea(), juce::Justification::centredLeft, false);
    }

    if (noticeText.isNotEmpty())
    {
        // After the status text, as far as the footer reaches; a longer text ends in "...".
        const auto area = textArea();
        // Starts at least 120 pixels into the text area and 24 pixels past the status text: a
        // 60-pixel status puts the notice at 10 + 120 = 130.
        const auto left = area.getX() + juce::jmax (minNoticeX, font.getStringWidth (statusText) + noticeGap);
        g.setColour (juce::Colours::orange);
        // The width runs to 10 pixels short of the right edge; the last argument asks for "..."
        // when the text does not fit.
        g.drawText (noticeText, left, area.getY(), getWidth() - textX - left, area.getHeight(),
                    juce::Justification::centredLeft, true);
    }
}
