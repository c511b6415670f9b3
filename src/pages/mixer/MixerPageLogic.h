#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <juce_graphics/juce_graphics.h>

class MidiCntrState;

/** One value control of a mixer strip: its channel parameter number, caption, place in
    the strip, range and style. */
struct MixerControlSpec
{
    int number;
    const char* name;
    int x, y, width, height;
    int minimum, maximum;
    int style;
};

/** What the mixer page decides without a window: the strips' geometry, which strip
    control shows a parameter and with what text, what the header plates show, and
    what a control's event means. ChMixerComp paints and forwards to it; tests drive it
    directly. Message thread. */
class MixerPageLogic
{
public:
    static constexpr int stripWidth = 58;
    static constexpr int stripHeight = 582;
    static constexpr int stripPitch = 61;
    static constexpr int headerHeight = 88;
    static constexpr int stripCount = 16;
    static constexpr int controlCount = 11;
    static constexpr int programNumber = 11;
    static constexpr int allocationNumber = 2;
    /** The width the strips are centred in. */
    static constexpr int centredWidth = 974;

    static const std::array<MixerControlSpec, controlCount>& controlSpecs() noexcept;
    /** Captions of the three output step plates, one per value. */
    static juce::StringArray outputLabels();
    static bool isOutputPlate (int number) noexcept { return number == 1 || number == 5 || number == 8; }
    static bool isFxChainPlate (int number) noexcept { return number == 0 || number == 3 || number == 6; }

    /** The left edge of the strips in a page of that width: centred, never left of 0. */
    static int areaXFor (int pageWidth) noexcept;
    /** A strip in a page of that height: as much of it as the page shows below the
        header, so nothing lies beyond the page's edge (0 high in the program mode's band). */
    static juce::Rectangle<int> stripBounds (int areaX, int strip, int pageHeight = headerHeight + stripHeight) noexcept;
    /** The header over the strips' columns, as wide as the page leaves between its margins. */
    static juce::Rectangle<int> headerBounds (int areaX, int pageWidth) noexcept;
    /** The strip's category plate, at its foot. */
    static juce::Rectangle<int> categoryPlateBounds() noexcept { return { 0, stripHeight - 18, stripWidth, 18 }; }
    static juce::Rectangle<int> headerPlateBounds (int plate) noexcept;

    /** A program number as the header plate shows it: at least four digits. */
    static juce::String programNumberText (int value);

    /** The event a change on an FX chain plate passes on to the shell. */
    static int64_t fxPlateEvent (int number, int channel) noexcept;

    explicit MixerPageLogic (MidiCntrState& state);

    /** Whether a channel plays a program the plug-in holds; until then its strip's
        controls change and send nothing. */
    bool isChannelLoaded (int channel) const;

    /** A position's current value; 0 past the value array. */
    int currentValue (int position) const noexcept;

    /** What one strip control shows for a position's value: the value limited to the
        control's range and the text of that limited value. Nothing for positions that
        no strip control shows. */
    struct ControlValue
    {
        int channel = 0, control = 0, value = 0;
        juce::String text;
    };
    std::optional<ControlValue> controlValueFor (int position, int value);

    /** What the two name plates of a channel show for a program number. */
    struct ProgramPlates
    {
        juce::String idText, name, categoryText;
        int category = 0, subcategory = 0;
    };
    ProgramPlates programPlatesFor (int channel, int value) const;

    /** The position and value a control event changes, or nothing: only changes the
        user made (kinds 1 and 7, and the allocation LED's toggle) on a loaded channel,
        and only when they are sent. */
    struct Change
    {
        int position = 0, value = 0;
    };
    std::optional<Change> changeFor (int64_t event, bool send) const;

private:
    MidiCntrState& state;
};
