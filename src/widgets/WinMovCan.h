#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"

/** The window buttons of a custom title bar: minimise, full screen and close
    (54 x 30), or a single close button (17 x 30). A release in the zone of the press
    sends its WinToolCode to the winToolListeners, last registered first (the single
    button's zone is the button itself, so a press slid off it and let go elsewhere
    closes nothing); a close of a bar built to quit on close tells nobody. Message
    thread. */
class WinMovCan : public juce::Component
{
public:
    enum WinToolCode
    {
        minimise = 120,
        fullScreen = 121,
        closeWindow = 122
    };

    WinMovCan (bool threeButtons, bool threeButtonsToo, int unused, bool quitOnClose);

    void addListener (winToolListener* listener);

    /** The zone code under x on the three-button bar. */
    static int zoneAt (int x) noexcept { return x < 20 ? minimise : (x > 37 ? closeWindow : fullScreen); }

    /** What a press and a release at (x, y) do (the mouse handlers forward here). */
    void pressAt (int x);
    void releaseAt (int x, int y);
    void hoverAt (int x);
    void clearHover();

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override { hoverAt (e.x); }
    void mouseExit (const juce::MouseEvent&) override { clearHover(); }
    void mouseDown (const juce::MouseEvent& e) override { pressAt (e.x); }
    void mouseUp (const juce::MouseEvent& e) override { releaseAt (e.x, e.y); }

private:
    const bool threeButtons;
    const bool quitOnClose;
    juce::Image buttonsImage;
    int hoverCode = 0;
    int pressedCode = 0;
    int releasedCode = 0;
    ListenerArray<winToolListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
