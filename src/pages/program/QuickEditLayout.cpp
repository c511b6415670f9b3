/*
 * Builds each quick-edit panel by filling slots with rectangles and then binding controls in
 * order. Each bind takes the slot at usedControls and advances it, so a slot must be set before
 * its control is bound. The fixed strip comes first, then, on the organ panel, the drawbars and
 * switches. The remaining slots are then laid out for the controller lists, which fill them until
 * all 50 controls are used.
 */
#include "pages/program/QuickEditLayout.h"

#include "core/ChannelControllerLists.h"
#include "core/ParameterTable.h"

namespace
{
struct StripEntry
{
    const char* name;
    int k;
    int style;
    juce::Rectangle<int> slot;
};

// Level, pan, the three FX chains and the two AUX sends of the channel, in build order.
const StripEntry organStrip[] = {
    { "Level", 10, 4, { 10, 200, 50, 180 } },      { "Pan", 9, 3, { 5, 400, 60, 80 } },
    { "Insert", 0, 0, { 90, 200, 140, 36 } },      { "Aux 1 FX", 3, 0, { 90, 260, 140, 36 } },
    { "Aux 2 FX", 6, 0, { 90, 320, 140, 36 } },    { "Aux 1 Send", 4, 3, { 90, 400, 60, 80 } },
    { "Aux 2 Send", 7, 3, { 170, 400, 60, 80 } },
};

const StripEntry synthStrip[] = {
    { "Level", 10, 4, { 320, 10, 50, 186 } },      { "Pan", 9, 3, { 390, 115, 60, 80 } },
    { "Insert", 0, 0, { 480, 10, 140, 36 } },      { "Aux 1 FX", 3, 0, { 480, 65, 140, 36 } },
    { "Aux 1 Send", 4, 3, { 520, 115, 60, 80 } },  { "Aux 2 FX", 6, 0, { 650, 65, 140, 36 } },
    { "Aux 2 Send", 7, 3, { 690, 115, 60, 80 } },
};

struct Drawbar
{
    int x, controller;
    QuickEditLayout::Handle handle;
};

// Brown handles for the first two bars, then white and black as listed. Each entry gives an x and
// the MIDI controller the bar is bound to.
const Drawbar drawbars[] = {
    { 360, 19, QuickEditLayout::brownHandle }, { 426, 20, QuickEditLayout::brownHandle },
    { 492, 21, QuickEditLayout::whiteHandle }, { 558, 22, QuickEditLayout::whiteHandle },
    { 624, 23, QuickEditLayout::blackHandle }, { 690, 4, QuickEditLayout::whiteHandle },
    { 756, 5, QuickEditLayout::blackHandle },  { 822, 6, QuickEditLayout::blackHandle },
    { 888, 7, QuickEditLayout::whiteHandle },
};

struct OrganSwitch
{
    int x;
    const char* name;
    int controller;
};

// The switches are 66 pixels apart.
const OrganSwitch organSwitches[] = {
    { 350, "Brake", 80 },    { 416, "On/Off", 81 },    { 482, "Chor/Vib", 82 },
    { 548, "Depth", 83 },    { 614, "On/Off", 85 },    { 680, "Loud/Soft", 86 },
    { 746, "Decay F/S", 87 }, { 812, "Pitch H/L", 89 }, { 878, "Key Click", 90 },
};

// The controller lists in the order the panels use them: the program's own parameters,
// then the Insert, AUX 1 and AUX 2 chains.
constexpr int listSections[] = { 1, 4, 2, 3 };
} // namespace

int QuickEditLayout::controllerStyle (int c) noexcept
{
    switch (c)
    {
        // Any of these controllers gets a two-state switch and every other controller a knob.
        case 29: case 64: case 66: case 80: case 81: case 82: case 83:
        case 85: case 86: case 87: case 89: case 90:
            return 13;
        default:
            return 3;
    }
}

bool QuickEditLayout::isLeftOutOnOrgan (int c) noexcept
{
    // This covers each organ switch controller in organSwitches.
    return c == 12 || c == 13 || (c >= 22 && c <= 28) || (c >= 80 && c <= 83) || (c >= 85 && c <= 87)
           || c == 89 || c == 90;
}

void QuickEditLayout::bind (const ParameterTable& table, const juce::String& name, int position, int style, int ch,
                            bool fullRange)
{
    // Uses the slot already prepared at this index.
    auto& b = controls[(size_t) usedControls];
    const auto slot = slots[(size_t) usedControls];
    const bool known = position >= 0 && position < ParameterTable::columnSize;
    b.name = name;
    b.x = slot.getX();
    b.y = slot.getY();
    b.width = slot.getWidth();
    b.height = slot.getHeight();
    // Table limits apply only to a position inside the table when fullRange is false; every other
    // control gets 0 to 127.
    b.minimum = fullRange || ! known ? 0 : table.minimum[position];
    b.maximum = fullRange || ! known ? 127 : table.maximum[position];
    b.style = style;
    b.position = position;
    b.sub = known ? table.kind[position] : 0;
    b.channel = ch;
    // buildOrgan sets a drawbar's handle after this call.
    b.handle = noHandle;
    ++usedControls;
}

void QuickEditLayout::addControllers (const ParameterTable& table, const ChannelControllerLists& lists, int ch)
{
    for (auto section : listSections)
    {
        const auto count = lists.getCount (section, ch);
        for (int i = 0; i < count; ++i)
        {
            const auto c = lists.getController (section, ch, i);
            // These are skipped before the capacity check, so they take no slot.
            if (organ && isLeftOutOnOrgan (c))
                continue;
            if (usedControls >= maxControls)
                return;

            const auto style = controllerStyle (c);
            // A switch's slot is cut to 50 pixels high, down from 80.
            if (style == 13)
                slots[(size_t) usedControls].setHeight (50);

            const auto position = ParameterTable::controller (ch, c);
            bind (table, table.name[position], position, style, ch, true);
        }
    }
}

QuickEditLayout QuickEditLayout::buildOrgan (const ParameterTable& table, const ChannelControllerLists& lists, int ch)
{
    QuickEditLayout page;
    page.organ = true;

    for (size_t i = 0; i < std::size (organStrip); ++i)
        page.slots[i] = organStrip[i].slot;
    for (const auto& s : organStrip)
        page.bind (table, s.name, ParameterTable::channelBlock (ch, s.k), s.style, ch, false);
    // Indices 2 to 4 are the Insert, Aux 1 FX and Aux 2 FX entries of organStrip.
    page.insertControl = 2;
    page.aux1Control = 3;
    page.aux2Control = 4;

    for (const auto& d : drawbars)
    {
        page.slots[(size_t) page.usedControls] = { d.x, 212, 35, 178 };
        // Drawbars have no caption and use style 77, and their range is the full 0 to 127.
        page.bind (table, {}, ParameterTable::controller (ch, d.controller), 77, ch, true);
        page.controls[(size_t) page.usedControls - 1].handle = d.handle;
    }

    // After the seven strip controls and nine drawbars, this is 16.
    page.organSwitchStart = page.usedControls;
    for (const auto& s : organSwitches)
    {
        // Tall enough for the switch's caption above its bar.
        page.slots[(size_t) page.usedControls] = { s.x, 116, 52, 50 };
        // The switches carry channel field 0 whatever channel is shown.
        page.bind (table, s.name, ParameterTable::controller (ch, s.controller), 13, 0, true);
    }

    // Six slots along the top, then rows of seven under the drawbars.
    int index = page.usedControls;
    // Slots 25 to 30.
    for (auto x : { 372, 464, 556, 648, 740, 832 })
        if (index < maxControls)
            page.slots[(size_t) index++] = { x, 36, 74, 80 };
    for (int x = 312, y = 416; index < maxControls; ++index)
    {
        page.slots[(size_t) index] = { x, y, 74, 80 };
        // Wraps after x 864, since 864 + 92 = 956 passes 924. That gives columns at 312, 404, ...
        // 864, with rows 86 apart.
        if (x + 92 > 924)
        {
            x = 312;
            y += 86;
        }
        else
        {
            x += 92;
        }
    }

    page.addControllers (table, lists, ch);
    return page;
}

QuickEditLayout QuickEditLayout::buildSynth (const ParameterTable& table, const ChannelControllerLists& lists, int ch,
                                             int pageWidth)
{
    QuickEditLayout page;

    for (size_t i = 0; i < std::size (synthStrip); ++i)
        page.slots[i] = synthStrip[i].slot;
    for (const auto& s : synthStrip)
        page.bind (table, s.name, ParameterTable::channelBlock (ch, s.k), s.style, ch, false);
    page.insertControl = 2;
    page.aux1Control = 3;
    // Aux 2 FX is the sixth entry of synthStrip, unlike on the organ panel.
    page.aux2Control = 5;

    const auto limit = synthRowLimit (pageWidth);
    for (int index = page.usedControls, x = 10, y = 230; index < maxControls; ++index)
    {
        page.slots[(size_t) index] = { x, y, 88, 80 };
        x += 88;
        // With limit (pageWidth - 20) / 90 * 88 + 9, each row holds (pageWidth - 20) / 90 slots.
        // For example, pageWidth 1000 gives a limit of 889: the tenth slot at x 802 moves x to
        // 890, which passes the limit and wraps.
        if (x > limit)
        {
            x = 10;
            y += 90;
        }
    }

    page.addControllers (table, lists, ch);
    return page;
}
