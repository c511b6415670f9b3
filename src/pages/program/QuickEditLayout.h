#pragma once

#include <array>
#include <juce_graphics/juce_graphics.h>

class ParameterTable;
class ChannelControllerLists;

/** The two quick-edit panels of the program selector as plain data: which of the 50
    value controls a panel uses, where each sits, its range, style and the parameter
    position it is bound to. The organ-mode panel serves organ programs, the synthesis
    panel every other program. The selector configures its controls from it; tests
    read it directly. Message thread (the caller holds the controller state's lock
    while the controller lists are read). */
class QuickEditLayout
{
public:
    static constexpr int maxControls = 50;
    static constexpr int organPageKind = 99;

    /** The handle picture of a drawbar. */
    enum Handle
    {
        noHandle = 0,
        brownHandle,
        whiteHandle,
        blackHandle
    };

    /** One bound control. */
    struct Binding
    {
        juce::String name;
        int x = 0, y = 0, width = 0, height = 0;
        int minimum = 0, maximum = 127;
        int style = 3;
        int position = 0;
        int sub = 0;
        int channel = 0;
        Handle handle = noHandle;
    };

    /** Builds the organ-mode panel for MIDI channel ch (0-15). */
    static QuickEditLayout buildOrgan (const ParameterTable& table, const ChannelControllerLists& lists, int ch);
    /** Builds the synthesis panel for MIDI channel ch and the page's width. */
    static QuickEditLayout buildSynth (const ParameterTable& table, const ChannelControllerLists& lists, int ch, int pageWidth);

    /** The style of a control bound to MIDI controller c: 13 (a two-state switch) for
        the switch controllers, 3 (a knob) for the others. */
    static int controllerStyle (int c) noexcept;
    /** The organ panel's own drawbars and switches take these controllers, so the
        panel gives them no controller control of their own. */
    static bool isLeftOutOnOrgan (int c) noexcept;
    /** The right edge that a synthesis row may reach before a new row starts. */
    static int synthRowLimit (int pageWidth) noexcept { return (pageWidth - 20) / 90 * 88 + 9; }

    std::array<Binding, maxControls> controls;
    int usedControls = 0;
    int insertControl = 2, aux1Control = 3, aux2Control = 4;
    /** Index of the first organ switch; -1 on the synthesis panel. */
    int organSwitchStart = -1;
    bool organ = false;

private:
    void bind (const ParameterTable& table, const juce::String& name, int position, int style, int ch,
               bool fullRange);
    void addControllers (const ParameterTable& table, const ChannelControllerLists& lists, int ch);

    /** The layout slots of the controllers, from index usedControls on. */
    std::array<juce::Rectangle<int>, maxControls> slots;
};
