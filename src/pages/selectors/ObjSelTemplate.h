#pragma once

#include <map>

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/ListenerInterfaces.h"

class BigKnob;
class LCD_Comp;
class MidiCntrState;
class ObjectStore;
class StsBut;
class StsGrid;

/** The selector page on which the user picks one object of one object type: a list of
    the store's objects, a numeric keypad with Enter and step keys, a data-entry knob, an
    LCD header, bank filter buttons and "OK". It never applies a choice itself: it copies
    its list's events and its close request into pendingEvents and announces them with a
    change message to its owner (MainComp). The velocity-pattern, shift-pattern,
    intonation, key-map, song and algorithm selectors are this page with their own
    constants (ObjSelClasses.h). Message thread only. */
class ObjSelTemplate : public juce::Component,
                       public stsbutListener,
                       public juce::ChangeListener,
                       public juce::ChangeBroadcaster
{
public:
    /** What differs between the selectors. */
    struct Config
    {
        int objectType = 0;
        int pageCode = 0;
        int hiddenX = -3000;
        /** False for the algorithm selector, which has no list: every list step is skipped. */
        bool hasList = true;
    };

    static constexpr int subAreaWidthFixed = 950;
    static constexpr int subAreaHeightFixed = 572;
    static constexpr int64_t okWord = (int64_t) 13 << 48;
    static constexpr int listRowHeight = 34;

    /** The panel the children are laid out on, in a page of that size. */
    static juce::Rectangle<int> subAreaFor (int width, int height) noexcept;
    /** The list on that panel: as many whole rows as fit above its lower edge. */
    static juce::Rectangle<int> listBoundsFor (juce::Rectangle<int> subArea) noexcept;

    ObjSelTemplate (MidiCntrState* owner, const Config& config);
    ~ObjSelTemplate() override;

    /** A new list over the class's store (the old one deleted), then its controls. */
    void rebuildList();
    void buildListControls();

    /** What MainComp does to open the page for a channel with an object selected: a new
        list, its channel and list id, every non-empty object, the object selected
        without notification. */
    void prepareToOpen (int channel, int objectId);

    /** Shows the page in an area and writes its PageCode. */
    void showInArea (int x, int y, int width, int height);
    /** The same without the PageCode: what a new size of the editor asks. */
    void layoutInArea (int x, int y, int width, int height);
    void hidePanel();
    void reshow();

    void handleKeypadKey (int id);

    void buttonClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void resized() override {}
    void visibilityChanged() override { shown = isVisible(); }

    const Config& getConfig() const noexcept { return config; }
    StsGrid* getList() const noexcept { return objectList; }
    LCD_Comp& getLcd() const noexcept { return *lcd; }
    BigKnob& getKnob() const noexcept { return *knob; }
    ObjectStore* getStore() const noexcept;
    /** The highest ID that the keypad may type. */
    int getMaxTypedId() const noexcept;

    int objectKind = 0;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    juce::Rectangle<int> listFrame, lcdFrame;
    juce::Array<StsBut*> filterButtons;
    int selectedFilter = 0;
    juce::Array<StsBut*> keypadButtons;
    int listMode = 0, listArgument = 0;
    juce::Array<juce::int64> pendingEvents;
    int subAreaX = 0, subAreaY = 0, subAreaWidth = subAreaWidthFixed, subAreaHeight = subAreaHeightFixed;

    StsBut* okButton = nullptr;
    StsBut* editButton = nullptr;
    StsBut* libraryButton = nullptr;
    StsBut* allButton = nullptr;

private:
    StsBut* makeButton (const juce::String& text, int id, int x, int y, int w, int h, float fontHeight);
    void buildKeypad();
    void placeButton (StsBut& b, juce::Rectangle<int> layout);
    void setListModeLocked (int mode, int argument);
    void post (juce::int64 word);

    MidiCntrState* owner = nullptr;
    const Config config;
    BigKnob* knob = nullptr;
    StsGrid* objectList = nullptr;
    LCD_Comp* lcd = nullptr;
    /** Each button's place in the sub-area; moved right by subAreaX when shown. */
    std::map<StsBut*, juce::Rectangle<int>> layoutOf;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjSelTemplate)
};
