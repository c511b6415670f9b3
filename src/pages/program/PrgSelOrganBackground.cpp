/*
 * Paints the organ-mode panel's background in three layers: the page picture, a footage caption
 * under each of the nine drawbars, and the two titled brackets over the switch groups. The
 * captions and brackets are placed from layout's controls, with the drawbars taken as the nine
 * controls just before organSwitchStart. A panel with no organ switches gets only the picture.
 */
#include "core/MidiCntrState.h"
#include "pages/program/PrgSelClass.h"

// The organ-mode panel's background: the organ picture with its drawbar footage texts
// and the two brackets over the chorus/vibrato and percussion switches.
void PrgSelClass::paintOrganBackground (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff131313));

    if (pageImage.isValid())
    {
        g.setOpacity (1.0f);
        g.drawImage (pageImage, 0, 12, 100, 221, 0, 0, 100, 221);
        // The second copy starts again at source column 0, so the picture's first 100 columns
        // appear twice.
        g.drawImage (pageImage, 100, 12, 976, 221, 0, 0, 976, 221);
        // On wider pages, source columns 956 to 965 are stretched over the extra width. For
        // example, areaWidth 1100 gives a 124-pixel strip at x 1076.
        if (areaWidth > 976)
            g.drawImage (pageImage, 1076, 12, areaWidth - 976, 221, 956, 0, 10, 221);
    }

    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xff2cadd3));

    static const char* const footages[] = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };
    // With organSwitchStart at -1 this is -10, so the loop never runs.
    const auto firstDrawbar = layout.organSwitchStart - 9;
    for (int i = 0; i < 9 && firstDrawbar >= 0; ++i)
    {
        const auto& d = layout.controls[(size_t) (firstDrawbar + i)];
        // 178 is the drawbar slot height, so each caption sits just under its bar.
        g.drawText (footages[i], d.x - 2, d.y + 178, d.width, 12, juce::Justification::centred, false);
    }

    if (layout.organSwitchStart < 0)
        return;

    const auto drawbarY = layout.controls[(size_t) firstDrawbar].y;
    // The switch number n is 1-based; this returns the centre x of that switch's slot.
    auto centreOf = [this] (int n) {
        const auto& s = layout.controls[(size_t) (layout.organSwitchStart + n - 1)];
        return s.x + s.width / 2;
    };
    // Draws two uprights from top down to 16 pixels above the drawbars, with arms pointing inward
    // along that bottom and the title centred above it. With drawbarY 212, the bottom is 196.
    auto bracket = [&] (const juce::String& title, int left, int right, int top, int arm) {
        const auto bottom = drawbarY - 16;
        g.drawVerticalLine (left, (float) top, (float) bottom);
        g.drawVerticalLine (right, (float) top, (float) bottom);
        g.drawHorizontalLine (bottom, (float) left, (float) (left + arm));
        g.drawHorizontalLine (bottom, (float) (right - arm), (float) right);
        g.drawText (title, left, drawbarY - 24, right - left, 12, juce::Justification::centred, false);
    };
    // Switches 2 to 4 and 5 to 8 are the chorus/vibrato and percussion groups.
    bracket ("Chorus / Vibrato", centreOf (2), centreOf (4), drawbarY - 30, 16);
    bracket ("Percussion", centreOf (5), centreOf (8), drawbarY - 26, 54);
}
