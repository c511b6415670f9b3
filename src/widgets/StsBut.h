#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"

/** The editor's push button. Its style code picks the face: 6 key face with LED,
    11 and 12 drawn outlines (7 is drawn as 12), 23 glowing bar, 24 dark and 25 light
    key, 140 a framework text button. A press calls its stsbutListeners at once (on
    mouse-down), last registered first, with its id. Message thread. */
class StsBut : public juce::Component,
               public juce::Button::Listener
{
public:
    StsBut (const juce::String& text, int id, int style, bool noPressedLook, float fontHeight, int faceHeight);
    ~StsBut() override;

    /** Remembers the bounds for the shadow and sets them. */
    void setButtonBounds (int x, int y, int width, int height);
    /** Registers a listener once, under the button's lock. */
    void addListener (stsbutListener* listener);
    /** The shadow of styles 24 and 25, drawn by the parent from its own paint. */
    void drawShadow (juce::Graphics& g, int dx, int dy, float spread, float cornerSize) const;

    /** Calls every listener with this button and its id, last registered first. */
    void sendClick();
    /** What the mouse does: press shows the pressed face and clicks; release only
        restores the face. */
    void press();
    void release();
    /** Lights the button or puts its light out, repainting only when that changes. */
    void setLit (bool on);

    int getId() const noexcept { return id; }
    int getStyle() const noexcept { return style; }
    const juce::String& getText() const noexcept { return text; }
    bool isPressed() const noexcept { return pressed; }
    const ListenerArray<stsbutListener>& getListeners() const noexcept { return listeners; }
    int getNumListeners() const noexcept { return listeners.size(); }

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void buttonClicked (juce::Button*) override;

    bool noPressedLook = false;
    bool lit = false;
    int litVariant = 0;
    bool showLed = false;
    juce::Colour textColour { 0xffffffff };
    float fontHeight = 12.0f;

private:
    void paintOutlineFace (juce::Graphics& g, int faceY, int faceHeight, bool outlinePressed);
    void drawCaption (juce::Graphics& g, juce::Colour colour, juce::Rectangle<int> area) const;

    juce::String text;
    int id = 0;
    int style = 0;
    int faceHeight = 20;
    bool pressed = false;
    juce::Rectangle<int> buttonBounds;
    juce::Image faceImages[6];
    std::unique_ptr<juce::TextButton> textButton;
    ListenerArray<stsbutListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsBut)
};
