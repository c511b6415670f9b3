/*
 * Draws the slider from two cached face images plus a black cover over the unlit track, and hands
 * mouse and timer input to RateSliderLogic; the timer runs only while an arrow is held.
 */
#include "pages/midisetup/RateSlider.h"

#include "widgets/SkinImage.h"

RateSlider::RateSlider()
    : sliderFace (makeFace (false)), pressedFace (makeFace (true))
{
    setSize (200, 18);
}

namespace
{
juce::Image drawFace (bool arrowsPressed)
{
    // A transparent 200 x 18 image: the track fills x 18..182 and each arrow gets an 18-pixel
    // square at one end; the pressed face differs only in those squares' grey.
    juce::Image face (juce::Image::ARGB, 200, 18, true);
    juce::Graphics g (face);
    g.setColour (juce::Colour (0xff457089));
    g.fillRect (18, 0, 164, 18);
    for (auto left : { true, false })
    {
        const auto x = left ? 0.0f : 182.0f;
        g.setColour (arrowsPressed ? juce::Colour (0xff808080) : juce::Colour (0xff282626));
        g.fillRect (x, 0.0f, 18.0f, 18.0f);
        juce::Path arrow;
        if (left)
            arrow.addTriangle (x + 12.0f, 4.0f, x + 12.0f, 14.0f, x + 5.0f, 9.0f);
        else
            arrow.addTriangle (x + 6.0f, 4.0f, x + 6.0f, 14.0f, x + 13.0f, 9.0f);
        g.setColour (juce::Colour (0xfff3f3f3));
        g.fillPath (arrow);
    }
    return face;
}
} // namespace

juce::Image RateSlider::makeFace (bool arrowsPressed)
{
    // Drawn once per process and kept with the skin (not in the framework's image cache,
    // whose timer would be deleted off the message thread at a module's shutdown).
    return SkinImage::getOrMake (arrowsPressed ? "rateSliderFacePressed" : "rateSliderFace",
                                 [arrowsPressed] { return drawFace (arrowsPressed); });
}

void RateSlider::setValue (int value)
{
    logic.setValue (value);
    repaint();
}

void RateSlider::setValueNotify (int value)
{
    // Every step is announced, also one that leaves the value as it was: the owner
    // decides what a change is.
    logic.setValue (value);
    repaint();
    sendChangeMessage();
}

void RateSlider::mouseDown (const juce::MouseEvent& e)
{
    // Only an arrow press starts the timer, so the first step waits one 100 ms tick; a track press
    // only starts a drag and changes nothing yet.
    if (logic.press (e.x))
        startTimer (RateSliderLogic::tickMs);
    repaint();
}

void RateSlider::mouseDrag (const juce::MouseEvent& e)
{
    // A press that began on an arrow is ignored here, because the timer does the stepping.
    if (! logic.isDragging())
        return;

    logic.drag (e.x);
    repaint();
    sendChangeMessage();
}

void RateSlider::mouseUp (const juce::MouseEvent&)
{
    logic.release();
    stopTimer();
    repaint();
}

void RateSlider::timerCallback()
{
    if (logic.isStepping())
    {
        logic.tick();
        repaint();
        sendChangeMessage();
    }
}

void RateSlider::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.drawImageAt (sliderFace, 0, 0);

    // Only the pressed arrow's square is copied from the pressed face, so the other arrow keeps
    // its normal look.
    if (logic.isLeftPressed())
        g.drawImage (pressedFace, 0, 0, 18, 18, 0, 0, 18, 18);
    if (logic.isRightPressed())
        g.drawImage (pressedFace, 182, 0, 18, 18, 182, 0, 18, 18);

    // The cover starts past the lit width: at 500 ms litWidth is 82, so black covers x 100..182.
    const auto a = logic.litWidth();
    g.setColour (juce::Colours::black);
    g.fillRect (a + 18, 1, 164 - a, 16);

    g.setColour (juce::Colour (0xfffff2ff));
    g.setFont (valueFont);
    g.drawText (juce::String (logic.getValue()) + " ms", 28, 0, 140, 18, juce::Justification::centred, false);
}
