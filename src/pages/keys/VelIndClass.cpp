/*
 * Keeps the velocity bar's value in step with the controller state's keyboardVelocity. A drag that
 * starts on the bar sets the value from the pointer height, and paint draws the bar, the value box
 * and the caption at the component's scale.
 */
#include "pages/keys/VelIndClass.h"

#include "core/MidiCntrState.h"
#include "pages/keys/KeysArt.h"

VelIndClass::VelIndClass (MidiCntrState& s)
    : state (s), valueBoxImage (KeysArt::valueBox())
{
}

void VelIndClass::setValue (int v)
{
    v = juce::jlimit (0, 127, v);
    // value starts at -1, so the first call always stores and repaints.
    if (v == value)
        return;
    value = v;
    state.keyboardVelocity = v;
    repaint (juce::Rectangle<int> (0, 16, 60, 102) * scale);
}

juce::String VelIndClass::valueText (int v)
{
    return v < 5 ? juce::String ("KBD") : juce::String (v);
}

void VelIndClass::mouseDown (const juce::MouseEvent& e)
{
    dragging = e.x < 40;
}

void VelIndClass::mouseDrag (const juce::MouseEvent& e)
{
    // The pointer height maps inversely: y 27 gives 100, and y 127 or below gives 0 after
    // clamping.
    if (dragging)
        setValue (127 - e.y);
}

void VelIndClass::paint (juce::Graphics& g)
{
    constexpr float valueHeight = 11.0f, captionHeight = 10.0f;
    const auto reads = [this] (float height) { return height * scale >= smallestTextHeight; };

    g.addTransform (juce::AffineTransform::scale (scale));
    if (reads (valueHeight))
        g.drawImage (valueBoxImage, 26, 16, 27, 13, 0, 0, 27, 13);

    const juce::Rectangle<float> bar (0.0f, 16.0f, 15.0f, 103.0f);
    g.setColour (juce::Colour (0x66374c53));
    g.fillRoundedRectangle (bar, 3.0f);
    g.setColour (juce::Colour (0xff101010));
    // The dark part covers the bar from the top and shrinks as the value rises: 127 leaves none, 0
    // covers all 103 pixels, and the initial -1 draws as 0.
    g.fillRoundedRectangle (bar.withHeight ((float) (127 - juce::jmax (0, value)) * 103.0f / 127.0f), 3.0f);
    g.setColour (juce::Colour (0xff4d5051));
    g.drawRoundedRectangle (bar, 3.0f, 1.6f);

    if (reads (valueHeight))
    {
        g.setColour (juce::Colour (0xff76bdd2));
        g.setFont (juce::Font ("Arial", valueHeight, juce::Font::plain));
        g.drawText (valueText (value), 26, 16, 27, 13, juce::Justification::centred, false);
    }

    if (reads (captionHeight))
    {
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font ("Arial", captionHeight, juce::Font::plain));
        g.drawText ("Note Velocity", 0, 0, 80, 13, juce::Justification::centredLeft, false);
    }
}
