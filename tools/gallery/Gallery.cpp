// Renders every widget style of the skin and the whole editor to PNG files.
//
// usage: gallery <output folder>
//
// Exits with 1 when a picture could not be written, is not its component's size or
// shows a single colour.
// The processor it builds keeps its settings in a temporary folder, never the user's.

#include <juce_gui_basics/juce_gui_basics.h>

#include "core/StateNoteSender.h"
#include "core/VoxletAudioProcessor.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "gallery/GallerySupport.h"
#include "snapshot/EditorSnapshot.h"
#include "widgets/AppFoot.h"
#include "widgets/AppSetBarBut.h"
#include "widgets/BigKnob.h"
#include "widgets/EditorLookAndFeel.h"
#include "widgets/FeelAndLook.h"
#include "widgets/LCD_Comp.h"
#include "widgets/NameSlot.h"
#include "widgets/StsBut.h"
#include "widgets/StsLabel.h"
#include "widgets/SkinImage.h"
#include "widgets/StsCont.h"
#include "widgets/StsGrid.h"
#include "model/FactoryBanks.h"
#include "model/ObjectStore.h"
#include "model/ObjectType.h"
#include "widgets/StsResor.h"
#include "widgets/TlmCont.h"
#include "widgets/Vu_Meter.h"
#include "widgets/WheelCnt.h"
#include "widgets/WinMovCan.h"
#include "widgets/WoodSide.h"

namespace
{
using namespace GallerySupport;

// Each row of the table yields one line of buttons in the states OFF, LIT, PRESSED and LIT +
// PRESSED, and style 23 also gets a fifth VARIANT button. The line is centred on its caption, and
// the next line is placed below it.
bool renderButtons (const juce::File& dir)
{
    Sheet sheet (760, 420);
    struct Row
    {
        int style;
        const char* title;
        int height;
    };
    // The height is the one the button is drawn at. Style 6 appears twice so that both of its
    // heights, and so both of its caption layouts, are shown.
    const Row rows[] = {
        { 6, "Style 6: key face with LED", 30 },
        { 6, "Style 6, 40 high: caption above", 40 },
        { 11, "Style 11: application bar", 33 },
        { 12, "Style 12 (and 7)", 24 },
        { 23, "Style 23: glowing bar", 30 },
        { 24, "Style 24: dark key", 24 },
        { 25, "Style 25: light key", 24 },
        { 140, "Style 140: text button", 24 },
    };

    int y = 10;
    std::vector<StsBut*> shadowed;
    for (const auto& row : rows)
    {
        sheet.caption (10, y, row.title);
        const juce::StringArray captions { "OFF", "LIT", "PRESSED", "LIT + PRESSED", "VARIANT" };
        // The bound is 4 for most rows and 5 for style 23. That way only the glowing bar reaches
        // captions[4], the VARIANT column.
        for (int i = 0; i < 4 + (row.style == 23 ? 1 : 0); ++i)
        {
            auto* b = sheet.own (new StsBut (captions[i], i, row.style, false, 12.0f, 20));
            // Subtracting (height - 16) / 2 centres the button on the caption line. For example, a
            // 40-high button starts 12 pixels above y, and a 24-high one starts 4 above.
            b->setButtonBounds (210 + i * 108, y - (row.height - 16) / 2, 100, row.height);
            // Columns 1, 3 and 4 are lit. The variant is 1 for LIT + PRESSED and 2 for VARIANT, so
            // each lit column shows a different lit look.
            b->lit = (i == 1 || i == 3 || i == 4);
            b->litVariant = i == 4 ? 2 : (i == 3 ? 1 : 0);
            // Only columns 2 and 3 are pressed, which pairs PRESSED with unlit and LIT + PRESSED
            // with lit.
            if (i >= 2 && i < 4)
                b->press();
            if (row.style == 24 || row.style == 25)
                shadowed.push_back (b);
        }
        // The row pitch is never below 48. A 30-high row advances y by 54, and a 40-high row by
        // 64.
        y += juce::jmax (row.height, 24) + 24;
    }

    // The key styles' shadows are the parent's to draw, under the buttons.
    sheet.paintFn = [shadowed] (juce::Graphics& g) {
        for (auto* b : shadowed)
            b->drawShadow (g, 2, 0, 2.0f, 3.0f);
    };
    return save (sheet, dir, "widgets-buttons");
}

// Saves two pictures: the panel fills, frame, titled panel and backdrop on one sheet, and the full
// mixer background on a sheet of exactly the mixer's size.
bool renderSkin (const juce::File& dir, MidiCntrState& state)
{
    auto& skin = state.feelAndLook;
    // The paint lambda holds the skin by reference. This is only valid because both sheets are
    // saved before the function returns and the state outlives the call.
    Sheet sheet (900, 560, [&skin] (juce::Graphics& g) {
        const struct
        {
            SkinColour colour;
            const char* name;
        } fills[] = {
            { SkinColours::blueGreyTexture, "texture 202328" },
            { SkinColours::nearBlackTexture, "texture 191a1e" },
            { SkinColours::slateTexture, "texture 424450" },
            { 0xff2a2a2a, "panel (bevel)" },
            { 0xff191919, "bar (bevel)" },
        };
        // Five columns, one for each entry in fills. Each is 155 wide on a 175 pitch, so the last
        // ends at x 875, inside the 900-wide sheet.
        for (int i = 0; i < 5; ++i)
        {
            const auto x = 20 + i * 175;
            skin.fillSkinRect (g, x, 40, 155, 110, fills[i].colour, true);
            skin.drawFrame (g, x, 40, 155, 110);
            g.setColour (juce::Colours::white);
            g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
            // The name sits 2 pixels under the swatch, which ends at y 150 (40 + 110).
            g.drawText (fills[i].name, x, 152, 155, 16, juce::Justification::centred, false);
        }
        skin.drawTitledPanel (g, 20, 200, 260, "TITLED PANEL");
        skin.fillSkinRect (g, 320, 200, 540, 210, skin.texturedPanelColour, true);
        skin.drawFrame (g, 320, 200, 540, 210);
        FeelAndLook::drawBackdrop (g, 590, 305, 280, 150, 260, 130);
    });
    sheet.caption (20, 10, "fillSkinRect with every skin colour, drawFrame, drawTitledPanel, drawBackdrop");
    auto ok = save (sheet, dir, "skin-panels");

    Sheet mixer (FeelAndLook::mixerWidth, FeelAndLook::mixerHeight, [&skin] (juce::Graphics& g) { skin.drawMixerBackground (g); });
    // save is called before the && so that the mixer picture is still written when the first save
    // failed.
    ok = save (mixer, dir, "skin-mixer-background") && ok;
    return ok;
}

bool renderResor (const juce::File& dir, MidiCntrState& state)
{
    auto& art = state.stsResor;
    Sheet sheet (900, 420, [&art] (juce::Graphics& g) {
        // Frame i * 13 / 2 runs through 0, 6, 13, 19, ... 58, 65 for i = 0 to 10. This gives
        // eleven evenly spread frames between the first and last named in the caption.
        for (int i = 0; i < 11; ++i)
            art.drawKnob (g, 20 + i * 78, 60, i * 13 / 2, 1.0f);
        for (int v = 0; v < 3; ++v)
            art.drawFaderCap (g, 40 + v * 80, 160, false, 1.5f, v);
        g.setColour (juce::Colours::black);
        for (int i = 0; i < 14; ++i)
            g.drawImageAt (i % 5 == 2 ? art.whiteKeyDown() : art.whiteKeyUp(), 320 + i * 25, 250);
        // Black keys are skipped after white keys 2, 6, 9 and 13, which gives the piano's groups
        // of two and three. Each is offset 17 pixels into its white key, and key 4 is drawn
        // pressed.
        for (int i : { 0, 1, 3, 4, 5, 7, 8, 10, 11, 12 })
            g.drawImageAt (i == 4 ? art.blackKeyDown() : art.blackKeyUp(), 320 + i * 25 + 17, 250);
        g.drawImageAt (art.channelStripBackground(), 20, 300);
        for (int i = 0; i < 8; ++i)
            g.drawImage (art.miniKnobStrip(), 20 + i * 30, 390, 25, 25, 25 * (i * 9), 0, 25, 25);
    });
    sheet.caption (20, 10, "drawKnob frames 0 .. 65");
    sheet.caption (20, 200, "drawFaderCap at scale 1.5: black, silver, wood");
    sheet.caption (320, 230, "piano keys");
    return save (sheet, dir, "widgets-resor");
}

/** A drawbar handle picture of the kind the organ page puts in a drawbar's first slot. */
juce::Image drawbarHandle (juce::Colour colour)
{
    // A 32 by 151 transparent image. The rod is the top 112 rows, and the coloured handle overlaps
    // its foot from y 108 to 148.
    juce::Image image (juce::Image::ARGB, 32, 151, true);
    juce::Graphics g (image);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8c8c8c), 0.0f, 0.0f, juce::Colour (0xff3a3a3a), 32.0f, 0.0f, false));
    g.fillRect (13, 0, 6, 112);
    // The body gradient runs from a lighter to a darker shade of the given colour across the
    // width. The plain colour is pinned at 35 percent, so the highlight sits left of centre.
    juce::ColourGradient body (colour.brighter (0.4f), 0.0f, 0.0f, colour.darker (0.6f), 32.0f, 0.0f, false);
    body.addColour (0.35, colour);
    g.setGradientFill (body);
    g.fillRoundedRectangle (2.0f, 108.0f, 28.0f, 40.0f, 5.0f);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.drawRoundedRectangle (2.5f, 108.5f, 27.0f, 39.0f, 5.0f, 1.0f);
    // The mark uses the colour's contrasting shade, so it shows on both the light and the dark
    // handle.
    g.setColour (colour.contrasting (0.6f).withAlpha (0.7f));
    g.fillRect (6, 126, 20, 2);
    return image;
}

/** Every style of the value control at its minimum, middle and maximum value, and its
    pressed or dragged state where it has one. */
bool renderValueControls (const juce::File& dir, MidiCntrState& state)
{
    auto& skin = state.feelAndLook;
    Sheet sheet (1000, 900, [&skin] (juce::Graphics& g) {
        skin.fillSkinRect (g, 10, 30, 980, 310, skin.texturedPanelColour, true);
        skin.fillSkinRect (g, 10, 370, 980, 250, skin.titledPanelColour, true);
        skin.fillSkinRect (g, 10, 650, 980, 240, 0xff191a1e, true);
    });

    // Every control is built by this lambda: it is configured first and then given its value and
    // displayed text. The controls at the end of the function skip the second step.
    auto add = [&] (int style, const juce::String& name, int x, int y, int w, int h, int minimum, int maximum, int value,
                    const juce::String& text) {
        auto* c = sheet.own (new StsCont (&state.stsResor));
        c->configure (1, name, x, y, w, h, minimum, maximum, style);
        c->setValueAndText (value, text);
        return c;
    };
    auto level = [] (int v) { return juce::String (v) + " dB"; };

    sheet.caption (20, 10, "Knobs (3): min, middle, max");
    for (int i = 0; i < 3; ++i)
    {
        // Gives 0, 64 and 127. The middle case adds 1 because 127 / 2 truncates to 63.
        const int v = i * 127 / 2 + (i == 1 ? 1 : 0);
        add (3, "CUTOFF", 20 + i * 70, 40, 66, 80, 0, 127, v, juce::String (v));
        // The second row shows the same positions on a signed -64 .. 63 range, that is -64, 0 and
        // 63.
        add (3, "", 20 + i * 70, 130, 66, 60, -64, 63, v - 64, juce::String (v - 64));
    }
    sheet.caption (240, 10, "Faders (4): min, mid, max, dragged, silver, wood; plain");
    for (int i = 0; i < 6; ++i)
    {
        // The first three faders take -96, -36 and 24, the minimum, middle and maximum of -96 ..
        // 24. The other three take -8, -4 and 0.
        const int v = i < 3 ? -96 + i * 60 : -20 + i * 4;
        auto* f = add (4, "LEVEL", 240 + i * 54, 40, 50, 200, -96, 24, v, level (v));
        if (i == 3)
            f->press (5, 100);
        // Faders 4 and 5 get cap variants 1 and 2 (silver and wood in the caption). All the others
        // keep variant 0.
        f->capVariant = i >= 4 ? i - 3 : 0;
    }
    for (int i = 0; i < 2; ++i)
        add (4, "", 570 + i * 54, 60, 50, 180, 0, 127, i == 0 ? 20 : 110, juce::String (i == 0 ? 20 : 110));

    sheet.caption (690, 10, "Sliders (10): cap where configured; dragged");
    for (int i = 0; i < 4; ++i)
    {
        // The third value is 128, one past the range, so the calls below clamp it to 127. The
        // dragged fourth slider sits at 90.
        const int v = i < 3 ? i * 64 : 90;
        auto* c = add (10, "PAN", 690 + i * 70, 40, 60, 190, 0, 127, std::min (v, 127), juce::String (std::min (v, 127)));
        // Each slider is given the track image, the case the caption calls "cap where configured".
        c->images[1] = SkinImage::get ("sliderTrack");
        if (i == 3)
            c->press (5, 50);
    }

    sheet.caption (20, 350, "Drawbars (77): 0..8 and 0..127 at min, mid, max");
    const juce::Colour handles[] = { juce::Colour (0xff7a4a22), juce::Colour (0xffeeeeea), juce::Colour (0xff1c1c1c) };
    for (int i = 0; i < 6; ++i)
    {
        const auto maximum = i < 3 ? 8 : 127;
        // Gives 0, 4, 8 for the 0 .. 8 drawbars and 0, 63, 127 for the 0 .. 127 ones. The handle
        // colours repeat every three.
        const auto v = (i % 3) * maximum / 2;
        auto* d = add (77, "", 20 + i * 50, 390, 35, 178, 0, maximum, v, juce::String (v));
        d->images[1] = drawbarHandle (handles[i % 3]);
    }

    sheet.caption (340, 380, "LEDs (1, 101): off, on, pressed");
    for (int i = 0; i < 3; ++i)
    {
        auto* led = add (1, "CHORUS", 340 + i * 110, 396, 100, 34, 0, 1, i == 0 ? 0 : 1, {});
        if (i == 2)
            led->press (5, 5);
        auto* b = add (101, "MUTE", 340 + i * 110, 436, 60, 30, 0, 1, i == 0 ? 0 : 1, {});
        if (i == 2)
            b->press (30, 5);
    }

    sheet.caption (690, 380, "Switches (13): min, max, pressed");
    for (int i = 0; i < 3; ++i)
    {
        auto* sw = add (13, "BRAKE", 690 + i * 95, 400, 80, 48, 0, 127, i == 0 ? 0 : 127, {});
        sw->barText = i == 0 ? "OFF" : "ON";
        if (i == 2)
            sw->press (5, 30);
    }

    sheet.caption (340, 480, "Push (0) and step (8) plates: min, mid, max, pressed");
    for (int i = 0; i < 4; ++i)
    {
        // Values 0, 2 and 4 cover min, middle and max of 0 .. 4. The fourth, pressed plate repeats
        // 2, and its text counts from A1.
        const int v = i < 3 ? i * 2 : 2;
        auto* p = add (0, "PROGRAM", 340 + i * 110, 500, 100, 34, 0, 4, v, "A" + juce::String (v + 1));
        if (i == 3)
            p->press (5, 20);
        auto* st = add (8, "SPLIT", 340 + i * 110, 550, 100, 34, 0, 4, v, juce::String (v + 1) + " / 5");
        if (i == 3)
            st->press (5, 20);
    }

    sheet.caption (20, 630, "Keys (200, 201): off, on; number plates (202)");
    for (int i = 0; i < 3; ++i)
    {
        // Only the first two columns have keys, off and on. The number plate gets all three.
        if (i < 2)
            add (200, "", 20 + i * 30, 670, 17, 11, 0, 1, i == 0 ? 0 : 1, {});
        if (i < 2)
            add (201, "", 20 + i * 30, 690, 17, 11, 0, 1, i == 0 ? 0 : 1, {});
        // Gives 1, 8 and 16 on the 1 .. 16 range.
        const int v = 1 + i * 15 / 2;
        add (202, "CH", 100 + i * 70, 665, 60, 30, 1, 16, v, juce::String (v));
    }
    sheet.caption (360, 630, "Step plates (203): min, mid, max, pressed, no label; not yet fed");
    for (int i = 0; i < 5; ++i)
    {
        // Values 0, 1, 2, then 1 again for the pressed plate and 3 for the last. Value 3 has no
        // entry among the three labels, which gives the no-label case.
        const int v = i < 3 ? i : (i == 3 ? 1 : 3);
        auto* p = add (203, "", 360 + i * 44, 670, 34, 11, 0, 3, v, {});
        p->labels = { "OFF", "ON", "AUTO" };
        if (i == 3)
            p->press (5, 5);
    }
    // These three are configured but never given a value or text, which shows how a control looks
    // before any data reaches it.
    auto* unfedKnob = sheet.own (new StsCont (&state.stsResor));
    unfedKnob->configure (1, "RESO", 360, 720, 66, 80, 0, 127, 3);
    auto* unfedFader = sheet.own (new StsCont (&state.stsResor));
    unfedFader->configure (1, "LEVEL", 440, 716, 50, 170, 0, 127, 4);
    auto* unfedLed = sheet.own (new StsCont (&state.stsResor));
    unfedLed->configure (1, "LOCAL", 510, 730, 100, 34, 0, 1, 1);

    return save (sheet, dir, "widgets-value-controls");
}

bool renderChrome (const juce::File& dir, MidiCntrState& state)
{
    Sheet sheet (700, 300);
    sheet.caption (20, 10, "WinMovCan (three buttons, hover on close) and single close");
    auto* bar = sheet.own (new WinMovCan (true, true, 0, false));
    bar->setTopLeftPosition (20, 34);
    // The chrome uses unexplained constructor values. Only its position is set here, besides the
    // hover at 45.
    bar->hoverAt (45);
    auto* single = sheet.own (new WinMovCan (false, false, 0, false));
    single->setTopLeftPosition (100, 34);

    sheet.caption (20, 70, "AppSetBarBut");
    sheet.own (new AppSetBarBut (nullptr))->setTopLeftPosition (20, 90);

    sheet.caption (200, 70, "WoodSide");
    sheet.own (new WoodSide (0))->setBounds (200, 90, 16, 200);
    sheet.own (new WoodSide (1))->setBounds (230, 90, 22, 200);

    sheet.caption (300, 70, "AppFoot");
    // Each footer gets its own StateNoteSender on the shared state, and ownership of the sender is
    // moved into the footer.
    auto* foot = sheet.own (new AppFoot (std::make_unique<StateNoteSender> (&state)));
    foot->setBounds (300, 90, 380, 20);
    foot->setStatusText ("ZQ 6: ON-LINE");
    auto* off = sheet.own (new AppFoot (std::make_unique<StateNoteSender> (&state)));
    off->setBounds (300, 120, 380, 20);
    off->setStatusText ("OFF-LINE");

    sheet.caption (300, 160, "AppBar");
    auto* appBar = sheet.own (new AppBar (&state));
    appBar->setBounds (300, 180, 700, 64);
    // Lights the program button, so the bar is not drawn with every button unlit.
    appBar->setLit (appBar->programIndex, true);
    return save (sheet, dir, "widgets-chrome");
}

bool renderKnobWheelsMeters (const juce::File& dir)
{
    Sheet sheet (820, 420);
    sheet.caption (20, 10, "BigKnob (data-entry knob)");
    sheet.own (new BigKnob())->setTopLeftPosition (20, 34);

    sheet.caption (180, 10, "WheelCnt: pitch (spring-back) and modulation at 0, 64, 127; x1.25");
    int x = 180;
    for (const bool pitch : { true, false })
        for (const int position : { 0, 64, 127 })
        {
            // Pitch wheels are built around 64 and modulation wheels around 0. Each wheel is then
            // moved to 0, 64 or 127 on a 45-pixel pitch.
            auto* wheel = sheet.own (new WheelCnt (pitch ? 64 : 0, pitch));
            wheel->setPosition (position, false);
            wheel->setBoundsUnscaled (x, 34, 33, 130);
            x += 45;
        }
    // This wheel starts to the right of the six, at the x the loop leaves. It is drawn at 1.25
    // times its unscaled 33 by 130 bounds.
    auto* scaled = sheet.own (new WheelCnt (96, false));
    scaled->setBoundsUnscaled (x, 28, 33, 130);
    scaled->setScale (1.25f);

    sheet.caption (20, 200, "Vu_Meter at 0, 32, 64, 100, 127");
    for (int i = 0; i < 5; ++i)
    {
        auto* meter = sheet.own (new Vu_Meter());
        meter->setMeterBounds (30 + i * 20, 226, 5, 109);
        // The level for i = 4 works out to 128, so jmin holds it at the 127 top.
        meter->setLevel (juce::jmin (127, i * 32 - (i == 3 ? 28 : 0)));
    }

    sheet.caption (180, 200, "StsLabel: plain, bold, framed");
    auto* plain = sheet.own (new StsLabel());
    plain->setTextAndFont ("ZQ 6 found on port 2", "Arial", 13.0f, juce::Colour (0xffd0d6dc));
    plain->setBounds (180, 226, 220, 20);
    auto* bold = sheet.own (new StsLabel());
    bold->setTextAndFont ("Turn the knob to choose", "Arial", 15.0f, juce::Colour (0xff00b4e6));
    bold->setFontStyle (juce::Font::bold);
    bold->setBounds (180, 256, 220, 22);
    auto* framed = sheet.own (new StsLabel());
    framed->setTextAndFont ("12.5 ms", "Arial", 13.0f, juce::Colours::white);
    framed->setFramed();
    framed->setBounds (180, 290, 90, 22);
    return save (sheet, dir, "widgets-knob-wheels-meters");
}

bool renderZoneFields (const juce::File& dir, MidiCntrState& state)
{
    Sheet sheet (560, 200);
    const struct
    {
        int style, minimum, maximum, displayKind, appearance;
        const char* title;
    } rows[] = {
        { 0, -1, 127, 783, 99, "Style 0: popup field (\"NONE\", 0 .. 127)" },
        { 50, 0, 127, 1, 99, "Style 50: slim drag field" },
        { 50, 0, 3, 1, 99, "Style 50, small range: steps on a press" },
        { 54, 0, 127, 1, 1, "Style 54: program field" },
    };
    int y = 10;
    for (const auto& row : rows)
    {
        sheet.caption (10, y + 3, row.title);
        // The three fields show minimum, middle and maximum. For the first row that is -1, 63 and
        // 127, where -1 is the NONE entry.
        const int values[] = { row.minimum, (row.minimum + row.maximum) / 2, row.maximum };
        for (int i = 0; i < 3; ++i)
        {
            auto* field = sheet.own (new TlmCont (&state.model, &state));
            field->setParameter (15, "Key Zone Low", row.minimum, row.maximum, row.displayKind);
            // Style 50 fields are 18 high, style 54 fields 24 and the rest 22.
            field->setStyleAndBounds (300 + i * 86, y, 80, row.style == 50 ? 18 : (row.style == 54 ? 24 : 22), row.style);
            // Only the program-field row sets an appearance. The others keep the field's default.
            if (row.appearance == 1)
                field->setAppearance (1);
            field->setValue (values[i]);
        }
        y += 44;
    }
    return save (sheet, dir, "widgets-zone-fields");
}

bool renderEditor (const juce::File& dir)
{
    // The processor's tables are large: it lives on the heap, built by the plug-in
    // entry as in a host, which gives it its editor window.
    std::unique_ptr<VoxletAudioProcessor> owner (static_cast<VoxletAudioProcessor*> (createPluginFilter()));
    // Every picture in this function comes from this one processor instance.
    auto& processor = *owner;
    bool ok = true;
    {
        // The first window of an instance opens with the About panel.
        auto editor = EditorSnapshot::createEditorAtSize (processor, 1028, 730);
        // Lets queued messages run before the snapshot, so what was posted during construction
        // shows in the picture.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        // This editor is destroyed at the end of its block, so the next one is a second window of
        // the same instance.
        ok = save (*editor, dir, "editor-first-opening") && ok;
    }

    auto editor = EditorSnapshot::createEditorAtSize (processor, 1028, 730);
    processor.cntrState.deviceName = "ZQ 6";
    // The device name and the on-line state code are set before the dispatch loop runs. This lets
    // the editor show a connected device in the main picture.
    processor.cntrState.postStateCode (MidiCntrState::makeStateCode (MidiCntrState::deviceOnLine, 0, 0, 0));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    ok = save (*editor, dir, "editor") && ok;

    // Resized in place to 452 by 150 and then 1233 by 1092, one snapshot at each size.
    editor->setSize (452, 150);
    ok = save (*editor, dir, "editor-smallest") && ok;
    editor->setSize (1233, 1092);
    ok = save (*editor, dir, "editor-largest") && ok;

    // The About panel is built on its own at the editor's default size, so the panel appears
    // without the editor around it.
    AboutPanel about (&processor.cntrState, 0);
    about.setBounds (0, 0, 1028, 730);
    ok = save (about, dir, "about-panel") && ok;
    // Drops the editor while the processor it was made from still exists.
    editor.reset();
    return ok;
}

bool renderLcdAndNamePlates (const juce::File& dir)
{
    std::vector<LCD_Comp*> lcds;
    Sheet sheet (1000, 720, [&lcds] (juce::Graphics& g) {
        for (auto* lcd : lcds)
        {
            // Plates (type -1) get a fixed 320 by 84 bezel times their scale, 480 by 126 at scale
            // 1.5. Other displays get a bezel 20 pixels larger than the component.
            const auto plate = lcd->type == -1;
            drawLcdBezel (*lcd, g, lcd->getX(), lcd->getY(), plate ? (int) (320 * lcd->scale) : lcd->getWidth() + 20,
                          plate ? (int) (84 * lcd->scale) : lcd->getHeight() + 20, lcd->getWidth(), lcd->getHeight());
        }
    });
    // Every LCD is recorded in lcds so that the sheet's paint lambda can draw its bezel
    // underneath. That lambda holds lcds by reference, so the vector must live until the save
    // below.
    auto addLcd = [&sheet, &lcds] (int type, int w, int h, int x, int y, float scale) {
        auto* lcd = sheet.own (new LCD_Comp (type, w, h));
        lcd->setPositionAndScale (x, y, scale);
        lcds.push_back (lcd);
        return lcd;
    };

    sheet.caption (20, 10, "LCD plate: an object, typed keypad digits; at scale 1.5 below right");
    addLcd (-1, 212, 104, 72, 78, 1.0f)->showObject (4097, 1, 2, "Concert Grand", "PIANO", "", "USER");
    auto* typing = addLcd (-1, 212, 104, 392, 78, 1.0f);
    typing->showObject (12, 2, 1, "Stage Tines", "E. PIANO", "", "FACTORY");
    // The typed number is set after the object, so the keypad digits are shown over an object
    // already on the display.
    typing->showTypedNumber (1234);
    addLcd (-1, 212, 104, 600, 600, 1.5f)->showObject (5, 4, 3, "Drawbar Full Stops", "ORGAN", "", "FACTORY");

    sheet.caption (20, 150, "Program displays, multi display, FX chain display");
    addLcd (0, 280, 150, 30, 200, 1.0f)->showObject (33, 2, 1, "Velvet Tines", "", "Bright and warm", "FACTORY");
    addLcd (0, 280, 150, 350, 200, 1.0f)->showObject (4100, 5, 3, "Silk Strings", "", "Slow attack", "USER");
    addLcd (0, 280, 150, 670, 200, 1.0f)->showObject (501, 11, 2, "Glass Bells", "", "", "FACTORY");
    addLcd (1, 280, 150, 30, 380, 1.0f)->showObject (7, 0, 0, "Split Bass Piano", "", "", "");
    addLcd (2, 212, 104, 360, 400, 1.0f)->showObject (4200, 0, 0, "Hall and Chorus", "", "", "");
    auto* keyed = addLcd (0, 280, 150, 670, 380, 1.0f);
    keyed->showObject (9, 1, 2, "Bright Grand", "", "", "FACTORY");
    keyed->showTypedNumber (42);

    sheet.caption (20, 550, "Name plates: header (third pressed) and strip");
    const struct
    {
        const char* id;
        const char* name;
        int category, sub;
    } programs[] = {
        { "BS1:0001", "Standard Grand      ", 1, 0 }, { "BS1:0033", "Velvet Tines        ", 2, 1 },
        { "BS2:0210", "Soft Bright Pad     ", 5, 2 }, { "USR:4097", "Full Stops          ", 4, 3 },
        { "BS3:0400", "Fat Saw Lead        ", 8, 0 }, { "USR:4200", "Kit Room            ", 10, 0 },
    };
    // Six header plates on a 61-pixel pitch. The third (i == 2) is pressed.
    for (int i = 0; i < 6; ++i)
    {
        auto* plate = sheet.own (new NameSlot (0, i));
        plate->setBounds (20 + i * 61, 575, 58, 70);
        plate->setProgram (programs[i].id, programs[i].name, programs[i].category, programs[i].sub);
        if (i == 2)
            plate->press();
    }
    const char* strips[] = { "Piano", "E.Piano", "Str/Pads", "Organ", "Leads", "Drums" };
    for (int i = 0; i < 6; ++i)
    {
        // Strips are built with the other first constructor argument and show only a category
        // text.
        auto* strip = sheet.own (new NameSlot (1, 0));
        strip->setBounds (20 + i * 61, 660, 58, 18);
        strip->setCategoryText (strips[i]);
    }
    return save (sheet, dir, "widgets-lcd-nameplates");
}

bool renderGrids (const juce::File& dir)
{
    // The factory banks, as the lists show them in the selectors and the browser.
    ObjectStore programs, chains;
    // Both stores are filled from the built-in factory bank images before any list is built, since
    // each grid reads its store.
    for (auto [store, type] : { std::pair<ObjectStore*, int> { &programs, ObjectType::programs },
                                std::pair<ObjectStore*, int> { &chains, ObjectType::fxChains } })
    {
        const auto image = FactoryBanks::getImage (type);
        store->parseBank (type, image.data, image.size, image.parseCount);
    }

    Sheet sheet (1230, 560);
    auto addList = [&sheet] (ObjectStore& store, bool icons, int x, const juce::String& caption, int mode, int argument)
    {
        auto* grid = sheet.own (new StsGrid (&store, icons));
        juce::Array<int> widths;
        // Only the first two column widths are set. The remaining two are zero, so only number and
        // name columns take space.
        widths.addArray (icons ? juce::Array<int> { 40, 232, 0, 0 } : juce::Array<int> { 50, 180, 0, 0 });
        grid->setColumnWidths (widths);
        grid->setRowHeight (icons ? 58 : 34);
        grid->setDefaultColours();
        if (icons)
            grid->listWidth = 290;
        // The icon list is 8 * 58 = 464 high, exactly eight rows.
        grid->setBounds (x, 40, icons ? 320 : 274, icons ? 8 * 58 : 476);
        grid->setListMode (mode, argument);
        sheet.caption (x, 14, caption);
        return grid;
    };

    addList (programs, false, 10, "programs, top", 4, 0)->selectRow (2);
    auto* scrolled = addList (programs, false, 300, "programs, scrolled", 4, 0);
    // The object at row 400 is selected and the list is then scrolled to 394. The selection
    // therefore shows as the seventh visible row.
    scrolled->selectObject (scrolled->getRowId (400), false);
    scrolled->scrollTo (394);
    auto* chainList = addList (chains, false, 590, "FX chains, last rows", 4, 0);
    // getMaxTop gives the last scroll position, which shows the list's final rows.
    chainList->scrollTo (chainList->getMaxTop());
    addList (programs, true, 890, "browser: organs", 2, 4)->selectRow (1);
    return save (sheet, dir, "object-lists");
}
} // namespace

int main (int argc, char** argv)
{
    // A missing argument exits with 2, apart from the 1 used for picture failures.
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: gallery <output folder>\n");
        return 2;
    }

    const auto outDir = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    outDir.createDirectory();

    const auto settings = juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getNonexistentChildFile ("voxlet-gallery-", {}, false);
    // The variable is set before any state or processor is built, so each of them finds the
    // temporary folder and not the user's.
    settings.getChildFile ("AppData").createDirectory();
    setenv ("VOXLET_APPDATA_DIR", settings.getChildFile ("AppData").getFullPathName().toRawUTF8(), 1);

    bool ok = true;
    {
        // JUCE must be initialised for the whole run, because every component and the message
        // manager need it. It is shut down only after DeletedAtShutdown objects are gone.
        const juce::ScopedJuceInitialiser_GUI juce;
        {
            // The look-and-feel and the shared state are scoped inside the initialiser. They are
            // destroyed before deleteAll and JUCE's shutdown.
            const EditorLookAndFeel::ScopedDefault lookAndFeel;
            auto state = std::make_unique<MidiCntrState>();
            // Each result is written as render() && ok, so every render still runs after an
            // earlier one fails.
            ok = renderButtons (outDir) && ok;
            ok = renderSkin (outDir, *state) && ok;
            ok = renderResor (outDir, *state) && ok;
            ok = renderChrome (outDir, *state) && ok;
            ok = renderLcdAndNamePlates (outDir) && ok;
            ok = renderKnobWheelsMeters (outDir) && ok;
            ok = renderZoneFields (outDir, *state) && ok;
            ok = renderValueControls (outDir, *state) && ok;
            ok = renderEditor (outDir) && ok;
            ok = renderGrids (outDir) && ok;
            // The renders that other files register run after the built-in ones, all sharing the
            // same state.
            for (const auto& entry : GallerySupport::sortedEntries())
                ok = entry.render (outDir, *state) && ok;
            // Gives pending messages a last chance to run while the components they refer to still
            // exist.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }
        juce::DeletedAtShutdown::deleteAll();
    }

    // The temporary settings folder is removed only after JUCE and every object that used it are
    // gone.
    settings.deleteRecursively();
    return ok ? 0 : 1;
}
