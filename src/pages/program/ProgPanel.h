#pragma once

#include <array>
#include <memory>
#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class StsBut;
class StsGrid;

/** The program browser of the program selector: while open it covers the page with
    the program list, the FACTORY, USER and ALL bank filters, the category filters, a
    numeric keypad and EXIT. It only lays out and paints; the selector listens to its
    buttons and list and carries out what they mean. Message thread. */
class ProgPanel : public juce::Component
{
public:
    static constexpr int numCategoryButtons = 15;
    static constexpr int numKeypadButtons = 14;
    /** EXIT's distance from the browser's right and lower edges. */
    static constexpr int exitFromRight = 158, exitFromBottom = 40;

    explicit ProgPanel (MidiCntrState& state);
    ~ProgPanel() override;

    /** Opens the browser over a page of width x height. */
    void showForChannel (int channel, int width, int height);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Lights one bank button or one category button as the logic says, repainting only
        the buttons whose state changes. */
    void showLit (bool bankLit, int bank, bool categoryLit, int category);

    MidiCntrState& state;
    bool shown = false;
    std::array<std::unique_ptr<StsBut>, 3> bankButtons;
    std::array<std::unique_ptr<StsBut>, numCategoryButtons> categoryButtons;
    std::array<std::unique_ptr<StsBut>, numKeypadButtons> keypadButtons;
    std::unique_ptr<StsGrid> list;
    std::unique_ptr<StsBut> exitButton;
    int offsetX = 0, offsetY = 0;
    juce::Rectangle<int> listBounds;

private:
    struct Home
    {
        StsBut* button;
        int x, y, w, h;
    };

    void layout();

    /** The list's bounds as resized last recorded them. */
    juce::Rectangle<int> recordedListBounds;
    std::vector<Home> homes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgPanel)
};
