/*
 * Draws and drives the editor's value control. configure sets the range, style colours, fonts and
 * skin images. Each mouse, wheel and hover callback goes to the StsContLogic member, and perform
 * carries out the Action it returns: a repaint, then an event word built from kind, parameter,
 * sub, channel and value and passed to the listeners through callLastFirst. The page writes values
 * back with setValueAndText. paint lays down the cached panel piece, if there is one, and then the
 * face for the style, with positions in unscaled units multiplied by logic.scale.
 */
#include "widgets/StsCont.h"

#include "widgets/ControlEvent.h"
#include "widgets/SkinImage.h"
#include "widgets/StsResor.h"

namespace
{
juce::Font arial (float height)
{
    return juce::Font ("Arial", height, juce::Font::plain);
}
} // namespace

StsCont::StsCont (const StsResor* resor)
    : art (resor), font9 (arial (9.0f)), fontLabel9 (arial (9.0f)), font10 (arial (10.0f)), font11 (arial (11.0f)), font12 (arial (12.0f))
{
    // While minimum is still 0, -9 keeps isFed false before configure runs; configure then moves
    // the value to one below the real minimum.
    logic.value = -9;
}

StsCont::~StsCont() = default;

void StsCont::configure (int id, const juce::String& controlName, int x, int y, int width, int height, int minimum, int maximum,
                         int style)
{
    parameter = id;
    name = controlName;
    intWidth = width;
    intHeight = height;
    // There is a caption only when the name is not empty; the logic uses that flag to shift knob,
    // fader and text positions and to adjust the style-4 drag value.
    logic.configure (minimum, maximum, style, controlName.isNotEmpty());

    nameColour = juce::Colour (0xddffffff);
    valueColour = juce::Colour (0xffffffff);
    // Styles 0, 8 and 203 replace the default value colour, and 203 also replaces the caption
    // colour; a later setNameColour overrides the caption colour again.
    if (style == 0)
        valueColour = juce::Colour (0xfffcfcfc);
    else if (style == 8)
        valueColour = juce::Colour (0xffdadada);
    else if (style == 203)
    {
        // Light labels: the step plates are blue, pressed or not.
        nameColour = juce::Colour (0xffdddddd);
        valueColour = juce::Colour (0xffe8eef4);
    }

    setBounds (x, y, width, height);

    // Fonts are built once from the scale in effect now; changing logic.scale later does not
    // rebuild them. Only font9 stays unscaled, for the fitted plate text of style 202.
    const auto s = logic.scale;
    font9 = arial (9.0f);
    fontLabel9 = arial (9.0f * s);
    font10 = arial (10.0f * s);
    font11 = arial (11.0f * s);
    font12 = arial (12.0f * s);

    // Fills slots from 1 upward in list order, so the slot numbers in paintStyle follow these
    // lists: for style 0, slot 1 is the bar face, 2 its end and 3 the gloss. Slot 0 is not loaded
    // here.
    auto load = [this] (std::initializer_list<const char*> names) {
        int slot = 1;
        for (auto* n : names)
            images[slot++] = SkinImage::get (n);
    };
    switch (style)
    {
        case 0:
        case 8: load ({ "pushBarFace", "pushBarEnd", "pushBarGloss" }); break;
        case 1:
        case 101: load ({ "ledOff", "ledOn" }); break;
        case 4:
        case 10:
            images[2] = SkinImage::get ("sliderCap");
            images[3] = SkinImage::get ("sliderTrack");
            images[4] = SkinImage::get ("sliderTick");
            break;
        case 13: load ({ "switchOff", "switchOn" }); break;
        case 200: load ({ "smallKeyM", "smallKeyMLit", "smallKeyMPressed", "smallKeyMLitPressed" }); break;
        case 201: load ({ "smallKeyS", "smallKeySLit", "smallKeySPressed" }); break;
        case 202: load ({ "numberPlate" }); break;
        case 203: load ({ "stepPlate", "stepPlatePressed" }); break;
        default: break;
    }
}

// The logic clamps the value and moves the knob or fader frame; no listener is called, so writing
// back a reported value sends nothing further.
void StsCont::setValueAndText (int value, const juce::String& t)
{
    logic.setValue (value);
    displayText = t;
    repaint();
}

// The source rectangle is the control's own bounds in its parent, so the panel must be laid out in
// the parent's coordinates. A control with no size returns before anything is set.
void StsCont::setBackgroundFrom (const juce::Image& panel)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    // Declared opaque because paint covers the whole area with the copied panel.
    setOpaque (true);
    background = juce::Image (juce::Image::ARGB, getWidth(), getHeight(), true);
    {
        juce::Graphics g (background);
        g.drawImage (panel, 0, 0, getWidth(), getHeight(), getX(), getY(), getWidth(), getHeight());
    }
    backgroundSet = true;
}

void StsCont::addListener (StsContListener* listener)
{
    listeners.add (listener);
}

void StsCont::sendEvent (int kind, int value)
{
    const auto word = ControlEvent::pack (kind, parameter, sub, channel, value);
    listeners.callLastFirst ([this, word] (StsContListener& l) { l.controlEvent (this, word); });
}

void StsCont::perform (const StsContLogic::Action& action)
{
    // The repaint is queued before the listeners run, so a listener that writes a value back
    // through setValueAndText only adds another repaint request.
    if (action.repaint)
        repaint();
    if (action.event.has_value())
        sendEvent (action.event->kind, action.event->value);
}

void StsCont::press (float x, float y) { perform (logic.mouseDown (x, y, intWidth)); }
void StsCont::drag (float x, float y) { perform (logic.mouseDrag (x, y)); }
void StsCont::release (float x, float y) { perform (logic.mouseUp (x, y)); }
void StsCont::wheelMoved (float deltaY) { perform (logic.wheel (deltaY)); }
void StsCont::enter()
{
    // hoverEvents is copied on every enter and exit, so changes to the public flag take effect on
    // the next hover.
    logic.hoverEvents = hoverEvents;
    perform (logic.mouseEnter());
}
void StsCont::exit()
{
    logic.hoverEvents = hoverEvents;
    perform (logic.mouseExit());
}

void StsCont::mouseDown (const juce::MouseEvent& e) { press (e.position.x, e.position.y); }
void StsCont::mouseDrag (const juce::MouseEvent& e) { drag (e.position.x, e.position.y); }
void StsCont::mouseUp (const juce::MouseEvent& e) { release (e.position.x, e.position.y); }
void StsCont::mouseEnter (const juce::MouseEvent&) { enter(); }
void StsCont::mouseExit (const juce::MouseEvent&) { exit(); }
void StsCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel) { wheelMoved (wheel.deltaY); }

// Empty text and empty areas draw nothing; text that does not fit is cut off, with no ellipsis.
void StsCont::text (juce::Graphics& g, const juce::String& t, juce::Colour colour, const juce::Font& font, float x, float y, float w,
                    float h, juce::Justification just) const
{
    if (t.isEmpty() || w <= 0.0f || h <= 0.0f)
        return;
    g.setColour (colour);
    g.setFont (font);
    g.drawText (t, juce::Rectangle<float> (x, y, w, h), just, false);
}

// Source coordinates are image pixels and stay unscaled; the destination is in units multiplied by
// the scale. An invalid slot, or a size that truncates to zero, draws nothing. For example, scale
// 1.5 and dw 19 give a target 28 pixels wide.
void StsCont::image (juce::Graphics& g, int slot, int sx, int sy, int sw, int sh, float dx, float dy, float dw, float dh) const
{
    const auto s = logic.scale;
    const auto w = (int) (dw * s), h = (int) (dh * s);
    const auto& img = images[slot];
    if (w > 0 && h > 0 && img.isValid())
        g.drawImage (img, (int) (dx * s), (int) (dy * s), w, h, sx, sy, sw, sh);
}

void StsCont::paint (juce::Graphics& g)
{
    if (backgroundSet)
        g.drawImageAt (background, 0, 0);
    paintStyle (g);
}

void StsCont::paintStyle (juce::Graphics& g)
{
    const auto s = logic.scale;
    const auto w = intWidth, h = intHeight;
    const auto fw = (float) w, fh = (float) h;
    const auto value = logic.value;
    const auto fed = logic.isFed();
    // A control not yet fed shows no value text.
    const juce::String noText;
    const auto& shown = fed ? displayText : noText;
    // Dividing by the scale turns the live component width back into the units that sc multiplies;
    // styles 13 and 77 centre on this width instead of intWidth.
    const auto cw = (float) getWidth() / s; // the component width in unscaled units
    auto sc = [s] (float v) { return v * s; };

    g.setColour (juce::Colours::black);
    switch (logic.style)
    {
        case 0:
        case 8:
            // The face fills a 16-unit row under the caption: slot 1 over 200 units, slot 2 as a
            // 14-unit end at the right edge, and the gloss across the whole width.
            image (g, 1, 0, 0, 200, 18, 0, 16, 200, 16);
            image (g, 2, 0, 0, 14, 18, fw - 14, 16, 14, 16);
            image (g, 3, 0, 0, 100, 18, 0, 16, fw, 18);
            text (g, name, nameColour, font12, 0, 0, sc (fw), sc (12));
            text (g, shown, valueColour, font12, 0, sc (16), sc (fw), sc (16));
            break;

        case 1:
        case 101:
        {
            // An unfed control draws unlit even when its placeholder value is nonzero; the colour
            // only sets the opacity of the LED image.
            const auto lit = fed && value != 0;
            g.setColour (juce::Colour (lit ? 0xe6000000 : 0x66000000));
            if (logic.style == 1)
            {
                // The LED is centred with integer division: a 60-wide control puts the 19-wide LED
                // at (60 - 19) / 2 = 20.
                image (g, lit ? 2 : 1, 0, 0, 19, 12, (float) ((w - 19) / 2), (float) ((h - 12) / 2), 19, 12);
                text (g, name, nameColour, font12, sc (36), 0, sc (fw), sc (fh), juce::Justification::topLeft);
            }
            else
            {
                image (g, lit ? 2 : 1, 0, 0, 19, 12, (float) ((w - 19) / 2), 0, w < 19 ? fw : 19.0f, 12);
                text (g, name, nameColour, font12, 0, sc (10), sc (fw), sc (16));
            }
            break;
        }

        case 3:
        {
            // A caption moves the knob down 16 units, and the value text moves with it, from 42 to
            // 60.
            const auto top = logic.hasCaption ? 30 : 14;
            if (art != nullptr)
                art->drawKnob (g, w / 2 - 27, top, juce::jlimit (0, StsResor::knobFrames - 1, logic.knobFrame), s);
            if (logic.hasCaption)
                text (g, name, nameColour, font12, 0, 0, sc (fw), sc (14));
            text (g, shown, valueColour, font11, 0, sc (logic.hasCaption ? 60.0f : 42.0f), sc (fw), sc (14));
            break;
        }

        case 4:
        {
            const auto captionShift = logic.hasCaption ? 14.0f : 0.0f;
            // Ticks are placed from a base 16 units above the top, which drops 14 units when there
            // is a caption. Without one, the long ticks at 24, 90 and 156 land at 8, 74 and 140.
            const auto y0 = -16.0f + captionShift;
            g.setColour (juce::Colour (0xffbbbbbb));
            for (auto m : { 24.0f, 90.0f, 156.0f })
                g.fillRect (sc (36), sc (y0 + m), sc (10), sc (2));
            for (auto m : { 40.0f, 56.0f, 72.0f, 106.0f, 122.0f, 138.0f })
                g.fillRect (sc (36), sc (y0 + m), sc (6.5f), sc (1));

            const juce::Rectangle<float> slot (sc (15), sc (logic.hasCaption ? 18.0f : 4.0f), sc (4), sc (140));
            g.setColour (juce::Colours::black);
            g.fillRoundedRectangle (slot, sc (3));
            g.setColour (juce::Colour (0xff434242));
            g.drawRoundedRectangle (slot, sc (3), 1.0f);

            if (art != nullptr)
                art->drawFaderCap (g, 0, logic.faderFrame + (int) captionShift, logic.dragging, s, capVariant);
            if (logic.hasCaption)
                text (g, name, nameColour, font12, 0, 0, sc (fw), sc (12));
            text (g, shown, valueColour, font11, 0, sc (fh - 14), sc (fw - 6), sc (12));
            break;
        }

        case 10:
        {
            // The 28-wide track is centred and then moved 7 right: for w = 42 that is (42 - 28) /
            // 2 + 7 = 14. While dragging, the cap is drawn one unit further right.
            const auto x = (float) ((w - 28) / 2 + 7);
            const auto capX = logic.dragging ? x + 1.0f : x;
            const auto top = logic.hasCaption ? 12.0f : 0.0f;
            image (g, 1, 0, 0, 28, 154, x, top, 28, 154);
            image (g, 2, 0, 0, 19, 41, capX, (float) logic.faderFrame + top, 19, 41);
            if (logic.hasCaption)
                text (g, name, nameColour, font12, sc (2), 0, sc (fw), sc (12));
            text (g, shown, valueColour, font11, sc (2), sc (logic.hasCaption ? 170.0f : 158.0f), sc (fw), sc (12));
            break;
        }

        case 13:
        {
            const auto W = (float) getWidth(), H = (float) getHeight();
            if (name.isNotEmpty())
                text (g, name, nameColour, font12, 0, 0, W, sc (14));
            // The bar is at most 60 units wide and starts on a whole unit. For an 80-unit control,
            // e = 60 and x = 10, and the glow spans 12 to 68.
            const auto e = juce::jmin (cw, 60.0f);
            const auto x = (float) (int) ((cw - e) / 2.0f);
            const auto y = H / s - 28.0f;
            // Values below 1 show the off glow; with no art the glow is an invalid image, which
            // draw skips.
            const auto& glow = (art == nullptr) ? juce::Image() : (value < 1 ? art->barGlowOff() : art->barGlowCyan());
            auto draw = [&] (const juce::Image& img, int sx, int sw, float dx, float dw) {
                const auto dwi = (int) (dw * s), dh = (int) (25.0f * s);
                if (img.isValid() && dwi > 0 && dh > 0)
                    g.drawImage (img, (int) (dx * s), (int) (y * s), dwi, dh, sx, 0, sw, 50);
            };
            g.setColour (juce::Colours::black);
            draw (glow, 0, 196, x + 2, e - 4);
            if (art != nullptr)
            {
                // The frame is drawn in two pieces: its body, squeezed from a source twice the
                // target width, and a 25-pixel end taken from x 192 and drawn 12 units wide at the
                // right.
                draw (art->barFrame(), 0, 2 * (int) (e - 4), x, e - 4);
                draw (art->barFrame(), 192, 25, x + e - 4, 12);
            }
            g.setColour (juce::Colour (0xff191922));
            g.drawRect (sc (x), sc (y), sc (e), sc (25), 1.0f);
            text (g, barText, juce::Colours::white, font12, 0, sc (y), W, sc (30));
            break;
        }

        case 77:
        {
            // An unfed drawbar draws at its minimum. For maximum 127 and value 100 the offset is
            // -75, so the art sits 75 units higher.
            const auto b = (float) StsContLogic::drawbarOffset (fed ? value : logic.minimum, logic.maximum);
            const auto x = (float) (int) ((cw - 32.0f) / 2.0f);
            // The shadows under the bar and beside its stem move with the offset; the bands drawn
            // after the art stay fixed at the top.
            g.setColour (juce::Colour (0x44000000));
            g.fillRect (sc (x + 5), sc (b + 101), sc (32), sc (54));
            g.fillRect (sc (x + 26), sc (b), sc (8), sc (100));
            g.setColour (juce::Colours::black);
            image (g, 1, 0, 0, 32, 151, x, b, 32, 151);
            text (g, shown, valueColour, font11, 0, sc (150), sc (cw), sc (12));
            g.setColour (juce::Colour (0x44000000));
            g.fillRect (sc (x), 0.0f, sc (32), sc (7));
            g.setColour (juce::Colour (0x33000000));
            g.fillRect (sc (x), sc (7), sc (32), sc (2));
            g.setColour (juce::Colour (0x22000000));
            g.fillRect (sc (x), sc (9), sc (32), sc (1));
            break;
        }

        case 200:
        case 201:
        {
            const auto on = fed && value != 0;
            // Slot 1 is off, 2 on and 3 pressed; style 200 alone uses 4 when it is pressed while
            // on.
            int slot = on ? 2 : 1;
            if (logic.pressed)
                slot = (logic.style == 200 && on) ? 4 : 3;
            image (g, slot, 0, 0, 17, 11, 0, 0, 17, 11);
            break;
        }

        case 202:
            image (g, 1, 0, 0, 54, 13, (float) ((w - 54) / 2), fh - 13, 54, 13);
            text (g, name, nameColour, font12, 0, 0, sc (fw), sc (12));
            // A long object name is narrowed to fit the plate, and shortened visibly
            // rather than cut mid-word.
            if (shown.isNotEmpty())
            {
                g.setColour (valueColour);
                g.setFont (font9);
                g.drawFittedText (shown, juce::Rectangle<float> (0, sc (fh - 13), sc (54), sc (13)).toNearestInt(),
                                  juce::Justification::centred, 1, 0.75f);
            }
            break;

        case 203:
        {
            // The value indexes labels; an unfed value, or one past the end of the list, shows no
            // label.
            const auto label = fed && value < labels.size() ? labels[value] : juce::String();
            // A pressed plate uses the caption colour and font10; a released one uses the value
            // colour and fontLabel9, one unit lower.
            if (logic.pressed)
            {
                image (g, 2, 0, 0, 34, 11, 0, 0, 34, 11);
                text (g, label, nameColour, font10, 0, 0, sc (34), sc (11));
            }
            else
            {
                image (g, 1, 0, 0, 34, 11, 0, 0, 34, 11);
                text (g, label, valueColour, fontLabel9, 0, sc (1), sc (34), sc (11));
            }
            break;
        }

        default:
            break;
    }
}
