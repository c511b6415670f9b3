#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"
#include "widgets/StsContLogic.h"

class StsResor;

/** The editor's generic value control: knob, fader, drawbar, LED toggle, switch, push
    and step plates, by its style code. It never changes its value on the mouse: it
    reports the clamped new value to its StsContListeners, and the page writes the
    value back with setValueAndText. Message thread. */
class StsCont : public juce::Component
{
public:
    /** For a control drawn with the given art, the shared knob and cap art that the page
        hands it (none: knobs and caps are not drawn). */
    explicit StsCont (const StsResor* art);
    ~StsCont() override;

    /** Called once by the page right after construction. */
    void configure (int id, const juce::String& name, int x, int y, int width, int height, int minimum, int maximum, int style);
    /** Clamps and shows a value with its text; sends nothing. */
    void setValueAndText (int value, const juce::String& text);
    /** Caches the part of the page's panel under the control and paints it first. */
    void setBackgroundFrom (const juce::Image& panel);

    void addListener (StsContListener* listener);
    /** Calls every listener with the event word, last registered first. */
    void sendEvent (int kind, int value);

    int getValue() const noexcept { return logic.value; }
    int getNewValue() const noexcept { return logic.newValue; }
    int getMinimum() const noexcept { return logic.minimum; }
    int getMaximum() const noexcept { return logic.maximum; }
    int getStyle() const noexcept { return logic.style; }
    int getKnobFrame() const noexcept { return logic.knobFrame; }
    int getFaderFrame() const noexcept { return logic.faderFrame; }
    bool isPressed() const noexcept { return logic.pressed; }
    bool isDragging() const noexcept { return logic.dragging; }
    const juce::String& getName() const noexcept { return name; }
    const juce::String& getDisplayText() const noexcept { return displayText; }
    bool hasBackground() const noexcept { return backgroundSet; }
    int getNumListeners() const noexcept { return listeners.size(); }
    juce::Colour getNameColour() const noexcept { return nameColour; }
    /** A page's own caption colour, set after configure. */
    void setNameColour (juce::Colour c) { nameColour = c; repaint(); }
    juce::Colour getValueColour() const noexcept { return valueColour; }

    /** The mouse and wheel actions, relative to the control. */
    void press (float x, float y);
    void drag (float x, float y);
    void release (float x, float y);
    void wheelMoved (float deltaY);
    void enter();
    void exit();

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    int parameter = 0;
    int sub = 0;
    int channel = 0;
    /** Reports mouse enter and exit (kinds 2 and 3). */
    bool hoverEvents = false;
    juce::String barText;
    juce::StringArray labels;
    juce::Image images[6];
    int capVariant = 0;

private:
    void perform (const StsContLogic::Action& action);
    void paintStyle (juce::Graphics& g);
    void text (juce::Graphics& g, const juce::String& t, juce::Colour colour, const juce::Font& font, float x, float y, float w, float h,
               juce::Justification just = juce::Justification::centred) const;
    void image (juce::Graphics& g, int slot, int sx, int sy, int sw, int sh, float dx, float dy, float dw, float dh) const;

    const StsResor* art = nullptr;
    StsContLogic logic;
    juce::String name, displayText;
    juce::Colour nameColour { 0xddffffff }, valueColour { 0xffffffff };
    int intWidth = 0, intHeight = 0;
    juce::Font font9, fontLabel9, font10, font11, font12;
    juce::Image background;
    bool backgroundSet = false;
    ListenerArray<StsContListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsCont)
};
