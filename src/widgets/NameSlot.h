#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

/** The mixer's plate that names a channel's program: the header plate (type 0, 58 x 70)
    with the ID text, the name over two lines and the category icon, or the strip plate
    (type 1, 58 x 18) with the category name. Every release posts a ControlEvent of kind 12
    to pendingEvents and sends a change message. Message thread only. */
class NameSlot : public juce::Component, public juce::ChangeBroadcaster
{
public:
    NameSlot (int type, int channel);
    ~NameSlot() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Splits the name over the two lines; does not repaint. */
    void setProgramName (const juce::String& name);
    void setProgram (const juce::String& id, const juce::String& name, int category, int subcategory);
    void setCategoryText (const juce::String& text);

    void press();
    void release();

    /** Top-left of the icon sheet cell the header plate draws now. */
    juce::Point<int> iconCell() const noexcept;

    const int channel;
    juce::String categoryText { "Piano" };
    juce::String idText { "BS1:0001" };
    uint8_t category = 0;
    uint8_t subcategory = 0;
    juce::Array<int64_t> pendingEvents;
    const int type;
    bool pressed = false;
    juce::Colour idColour { 0xffffffff };
    juce::Colour nameColour { 0xffd3ecf0 };
    juce::Colour categoryTextColour { 0xffd3ecf0 };
    juce::String nameLine1, nameLine2;
    juce::Image stripImage, plateImage, categoryIconSheet;

private:
    juce::Font idFont { "Arial", 10.0f, juce::Font::plain };
    juce::Font nameFont { "Arial", 11.0f, juce::Font::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameSlot)
};
