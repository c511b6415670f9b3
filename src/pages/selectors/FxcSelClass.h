#pragma once

#include <map>

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"

class LCD_Comp;
class MidiCntrState;
class StsBut;
class StsGrid;

/** The page on which the user picks the FX chain of one of a channel's slots (Insert 0,
    AUX 1 3, AUX 2 6): the FX chain store's list, filtered by FX category, the selector
    keypad, "EXIT" and "SELECT NONE", and an LCD with the current chain. Like the other
    selectors it only posts its list's events and its close request (pendingEvents and a
    change message); its owner applies them and calls showChannelSlot. Message thread. */
class FxcSelClass : public juce::Component,
                    public juce::ChangeListener,
                    public stsbutListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int subAreaWidthFixed = 1010;
    static constexpr int subAreaHeightFixed = 640;
    static constexpr int pageCode = 'u';
    static constexpr int64_t exitWord = (int64_t) 13 << 48;
    static constexpr int categoryCount = 18;

    explicit FxcSelClass (MidiCntrState* owner);
    ~FxcSelClass() override;

    /** A new list over the FX chain store for a slot code (the old one deleted). */
    void setChainList (int slotCode);
    /** What an owner does after setChainList: the list's channel, every non-empty chain. */
    void prepareList (int channel);

    void showInArea (int channel, int slot, int x, int y, int width, int height, int chain);
    /** Lays the children out again for a new area, without writing the PageCode. */
    void layoutInArea (int x, int y, int width, int height);
    void showChannelSlot (int channel, int slot, int chain);
    /** Shows a chain's row selected in the list without choosing it: the slot's chain
        when the page opens. */
    void markChain (int chain);

    /** The panel the children are laid out on, in a page of that size. */
    static juce::Rectangle<int> subAreaFor (int width, int height) noexcept;
    /** The list on that panel: whole rows above its lower edge. */
    static juce::Rectangle<int> listBoundsFor (juce::Rectangle<int> subArea) noexcept;
    /** EXIT, near the panel's lower right corner. */
    static juce::Rectangle<int> exitBoundsFor (juce::Rectangle<int> subArea) noexcept;
    void hidePanel();

    /** "Ch. 2   AUX 1": the channel (0-15) shown from 1 and the slot's name. */
    static juce::String slotTitle (int channel, int slot);

    void buttonClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void visibilityChanged() override { shown = isVisible(); }

    StsGrid* getList() const noexcept { return objectList; }
    LCD_Comp& getLcd() const noexcept { return *lcd; }
    int getMaxTypedId() const noexcept;

    int channel = 0;
    int slot = 0;
    int objectKind = 0;
    int currentChain = 0;
    int selectedFilter = 0;
    bool shown = false;
    juce::Array<juce::int64> pendingEvents;
    int listMode = 0, listArgument = 0;
    juce::Rectangle<int> listFrame;
    juce::Point<int> lcdFrame;
    juce::Array<StsBut*> keypadButtons;
    juce::Array<StsBut*> actionButtons;
    juce::Array<StsBut*> categoryButtons;
    int subAreaX = 0, subAreaY = 0, subAreaWidth = subAreaWidthFixed, subAreaHeight = subAreaHeightFixed;

    StsBut* exitButton = nullptr;
    StsBut* selectNoneButton = nullptr;

private:
    StsBut* makeButton (const juce::String& text, int id, int style, float fontHeight, juce::Rectangle<int> layout,
                        bool listen = true);
    void handleKeypadKey (int id);
    void applyCategoryFilter (int n);
    void setListModeLocked (int mode, int argument);
    void post (juce::int64 word);

    MidiCntrState* owner = nullptr;
    LCD_Comp* lcd = nullptr;
    StsGrid* objectList = nullptr;
    std::map<StsBut*, juce::Rectangle<int>> layoutOf;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxcSelClass)
};
