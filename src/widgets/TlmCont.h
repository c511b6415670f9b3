#pragma once

#include <functional>
#include <optional>

#include <juce_gui_basics/juce_gui_basics.h>

class ParameterBlockSender;
class RN3Class;

/** A small value field of the zone editor and the virtual parameter table page: a
    value in a range, shown as the text of its display kind, in one of three looks
    (0 popup field, 50 slim drag field, 54 program field). It sends its own value to
    the instrument as a seven-controller parameter block and posts ControlEvents of
    kinds 17 (value changed), 18 (program field pressed) and 19 (bound by the page),
    which the page takes with takePendingEvents. Message thread. */
class TlmCont : public juce::Component,
                public juce::ChangeBroadcaster,
                public juce::Timer
{
public:
    enum Style
    {
        popupField = 0,
        slimField = 50,
        programField = 54
    };

    /** Picks a value of first..last by its text; nothing when dismissed. */
    using ValueChooser = std::function<std::optional<int> (int displayKind, int first, int last)>;

    /** model gives the value texts and the default popup's; sender sends the block.
        Either may be null: then values show as numbers, or nothing is sent. */
    TlmCont (RN3Class* model, ParameterBlockSender* sender);
    ~TlmCont() override;

    /** Binds the field; value = minimum. No repaint. */
    void setParameter (int parameter, const juce::String& label, int minimum, int maximum, int displayKind);
    /** Picks the look and its pictures and places the field. */
    void setStyleAndBounds (int x, int y, int w, int h, int style);
    /** 1: the program field's face and bold white value; anything else: the style's colours. */
    void setAppearance (int appearance);

    /** Shows a value (clamped); posts and sends nothing. */
    void setValue (int v);
    /** Sets a value (clamped) and, when it changed, posts kind 17 and sends the block. */
    void setValueAndNotify (int v);
    /** The next value, wrapping from the maximum to the minimum. */
    void stepUp();
    void postValueEvent();
    void postEvent (int kind, int parameter, int channel);
    /** Sends the value as one parameter block when the field has an address. */
    void sendValue();

    /** The posted event words, in order; the reader's call empties the array. */
    juce::Array<juce::int64> takePendingEvents();
    int getNumPendingEvents() const noexcept { return pendingEvents.size(); }

    /** What the mouse does (the handlers forward here). */
    void press (int x, int y);
    void dragTo (int x, int y);
    void release();
    void wheel (float deltaY);

    int getValue() const noexcept { return value; }
    int getMinimum() const noexcept { return minimum; }
    int getMaximum() const noexcept { return maximum; }
    int getStyle() const noexcept { return style; }
    const juce::String& getValueText() const noexcept { return valueText; }
    bool isPressed() const noexcept { return pressed; }
    bool isDragging() const noexcept { return dragging; }

    void mouseDown (const juce::MouseEvent& e) override { press (e.x, e.y); }
    void mouseDrag (const juce::MouseEvent& e) override { dragTo (e.x, e.y); }
    void mouseUp (const juce::MouseEvent&) override { release(); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& w) override { wheel (w.deltaY); }
    void paint (juce::Graphics& g) override;
    void timerCallback() override { stopTimer(); }

    float dragPixelsPerStep = 1.0f;
    juce::uint8 address110 = 0, address111 = 0, address112 = 0, address113 = 0, address114 = 0;
    juce::uint8 channel = 0;
    juce::uint16 sub = 0;
    juce::uint8 parameter = 0;
    bool applyToProgram = false;
    juce::String label;
    bool noLabel = true;
    float scale = 1.0f;
    juce::Colour labelColour, valueColour;
    float labelFontHeight = 13.0f, valueFontHeight = 13.0f;
    bool locked = false;
    int labelJustification = juce::Justification::centred;
    int valueJustification = juce::Justification::centred;
    /** The popup of style 0; by default the object model's value menu. */
    ValueChooser chooseValue;

private:
    void updateValueText();
    void updateFont();
    int scaled (float v) const noexcept { return (int) (v * scale); }

    RN3Class* model = nullptr;
    ParameterBlockSender* sender = nullptr;
    int value = 0;
    int minimum = 0, maximum = 0;
    int style = popupField;
    int displayKind = 0;
    juce::Rectangle<float> homeBounds;
    juce::Array<juce::int64> pendingEvents;
    int dragStartValue = 0;
    bool dragging = false, pressed = false;
    int valueFontStyle = juce::Font::plain;
    int downX = 0, downY = 0;
    juce::Image bodyImage, endImage, glossImage;
    // Kept current with the value and the font settings, so painting builds neither.
    juce::String valueText;
    juce::Font valueFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TlmCont)
};
