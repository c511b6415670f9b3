#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/keys/OctaveKeyClass.h"
#include "pages/keys/PianoPad.h"
#include "pages/keys/VelIndClass.h"
#include "widgets/WheelCnt.h"

class MidiCntrState;

/** The on-screen performance keyboard at the bottom of the editor: the piano, the
    note-velocity control, the octave map and the pitch and modulation wheels. It can
    be dragged by its top bar. MainComp owns, places and shows it, and turns wheel
    moves and octave choices into state and MIDI. Message thread. */
class KeyBrd : public juce::Component,
               public juce::ChangeBroadcaster
{
public:
    static constexpr int barHeight = 20;

    explicit KeyBrd (MidiCntrState& state);
    ~KeyBrd() override;

    static constexpr int fullHeight = 172;

    /** x 16, the given y, width and height; centres the octave map and lays the piano
        into the width left of the wheels. */
    void place (int y, int width, int height);
    void setScale (float s);
    /** The whole strip drawn smaller, for an editor too low to show it at full height
        below the bar: x 16, the given y and width, the height fullHeight times s. */
    void placeAtScale (int y, int width, float s);

    /** Note off for every key that sounds (the strip closes or hides). */
    void releaseAllNotes();

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The y a drag of the bar moves the strip to, from the strip's y and the drag. */
    static int draggedY (int stripY, int mouseY, int pressY) noexcept;

    MidiCntrState& state;
    float scale = 1.0f;
    OctaveKeyClass octaveStrip;
    WheelCnt modWheel { 0, false };
    WheelCnt pitchWheel { WheelCnt::centre, true };
    VelIndClass velocityControl;
    PianoPad pianoPad;

private:
    float x = 16.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    juce::Image barImage, wheelFrameImage;
    bool dragging = false;
    int dragStartY = 0, dragStartX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
