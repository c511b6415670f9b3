/*
 * Paints a clickable button in one of several looks chosen by a style number, from skin images
 * fetched once in the constructor or from plain rounded shapes. The mouse presses it: press shows
 * the pressed look (unless noPressedLook), repaints and tells every listener at once; release only
 * clears the look. Style 140 hosts a framework TextButton instead, whose clicks go to the same
 * listeners and whose caption is drawn over it. setLit switches colours or glow images, and
 * setButtonBounds keeps buttonBounds, which drawShadow reads, equal to the component's bounds.
 */
#include "widgets/StsBut.h"

#include "widgets/SkinImage.h"

namespace
{
// Slots of faceImages for style 6; style 23 uses the same array by plain indices 0 to 4.
enum FaceSlot
{
    face = 0,
    facePressed,
    faceEnd,
    facePressedEnd,
    ledOffSlot,
    ledOnSlot
};

// Skips an empty destination or an image that did not decode, so a missing skin image draws
// nothing; the destination rectangle comes before the source one.
void drawPart (juce::Graphics& g, const juce::Image& image, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh)
{
    if (dw > 0 && dh > 0 && image.isValid())
        g.drawImage (image, dx, dy, dw, dh, sx, sy, sw, sh);
}
} // namespace

// Style 7 is drawn as style 12, so paint and drawShadow never see 7.
StsBut::StsBut (const juce::String& t, int i, int s, bool noPressed, float fh, int faceH)
    : noPressedLook (noPressed), fontHeight (fh), text (t), id (i), style (s == 7 ? 12 : s), faceHeight (faceH)
{
    switch (style)
    {
        case 6:
            faceImages[face] = SkinImage::get ("buttonFace");
            faceImages[faceEnd] = SkinImage::get ("buttonFaceEnd");
            faceImages[facePressed] = SkinImage::get ("buttonFacePressed");
            faceImages[facePressedEnd] = SkinImage::get ("buttonFacePressedEnd");
            faceImages[ledOffSlot] = SkinImage::get ("ledOff");
            faceImages[ledOnSlot] = SkinImage::get ("ledOn");
            showLed = true;
            break;
        // Slot 0 is the frame, 1 the unlit glow, and 2 to 4 the lit glows that litVariant picks.
        case 23:
            faceImages[0] = SkinImage::get ("barFrame");
            faceImages[1] = SkinImage::get ("barGlowOff");
            faceImages[2] = SkinImage::get ("barGlowRed");
            faceImages[3] = SkinImage::get ("barGlowBlue");
            faceImages[4] = SkinImage::get ("barGlowCyan");
            litVariant = 0;
            break;
        case 24: faceImages[0] = SkinImage::get ("keyFaceDark"); break;
        case 25: faceImages[0] = SkinImage::get ("keyFaceLight"); break;
        // With both side edges connected the framework button draws square corners on its left and
        // right.
        case 140:
            textButton = std::make_unique<juce::TextButton>();
            textButton->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
            textButton->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff5a6163));
            textButton->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff000000));
            textButton->addListener (this);
            addAndMakeVisible (*textButton);
            break;
        default: break;
    }
}

// The button is a member that outlives this body, so the listener pointing at this component is
// removed first.
StsBut::~StsBut()
{
    if (textButton != nullptr)
        textButton->removeListener (this);
}

void StsBut::setButtonBounds (int x, int y, int width, int height)
{
    buttonBounds = { x, y, width, height };
    // The framework button fills the button whole, so its face is not cut at the top.
    if (textButton != nullptr)
        textButton->setBounds (0, 0, width, height);
    setBounds (buttonBounds);
}

void StsBut::addListener (stsbutListener* listener)
{
    listeners.add (listener);
}

void StsBut::sendClick()
{
    // callLastFirst calls the listener added last before the earlier ones.
    listeners.callLastFirst ([this] (stsbutListener& l) { l.buttonClicked (this, id); });
}

// The click is sent on mouse down, not on release, and is still sent when noPressedLook suppresses
// the pressed look.
void StsBut::press()
{
    if (! noPressedLook)
        pressed = true;
    repaint();
    sendClick();
}

void StsBut::release()
{
    pressed = false;
    repaint();
}

void StsBut::mouseDown (const juce::MouseEvent&) { press(); }
void StsBut::mouseUp (const juce::MouseEvent&) { release(); }

void StsBut::buttonClicked (juce::Button*)
{
    sendClick();
}

// Draws, into a parent's Graphics, a shadow under the key styles 24 and 25 only, from buttonBounds
// shifted right by dx and centred on the face: a 30-pixel-high button with faceHeight 20 starts
// its shadow 5 pixels below its top.
void StsBut::drawShadow (juce::Graphics& g, int dx, int, float spread, float cornerSize) const
{
    if (! isVisible() || (style != 24 && style != 25))
        return;

    const auto& b = buttonBounds;
    g.setColour (juce::Colour (0x55000000));
    g.fillRoundedRectangle ((float) (dx + b.getX() + 1), (float) (b.getY() + (b.getHeight() - faceHeight) / 2),
                            (float) b.getWidth() + spread - 3.0f, (float) faceHeight + spread + 1.0f, cornerSize);
}

void StsBut::drawCaption (juce::Graphics& g, juce::Colour colour, juce::Rectangle<int> area) const
{
    if (text.isEmpty())
        return;
    g.setColour (colour);
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    g.drawText (text, area, juce::Justification::centred, false);
}

void StsBut::paintOutlineFace (juce::Graphics& g, int faceY, int faceH, bool outlinePressed)
{
    const auto w = getWidth();
    // Each side is inset 2 pixels, so a button 4 or fewer pixels wide has no face.
    if (w <= 4 || faceH <= 0)
        return;

    const juce::Rectangle<float> r (2.0f, (float) faceY, (float) (w - 4), (float) faceH);
    g.setColour (juce::Colour (0xff292929));
    g.fillRoundedRectangle (r, 2.0f);
    g.setColour (lit ? juce::Colour (pressed ? 0xff0096d7 : 0xff0063e8) : juce::Colour (0xff7e7e7e));
    g.drawRoundedRectangle (r, 2.0f, 2.0f);
    if (outlinePressed && pressed)
    {
        g.setColour (juce::Colour (0xff363636));
        g.drawRoundedRectangle (r, 1.0f, 1.0f);
    }
}

void StsBut::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    // Styles 23, 24 and 25 move their face 1 pixel down while pressed.
    const auto y0 = pressed ? 1 : 0;
    g.setColour (juce::Colours::black);

    switch (style)
    {
        case 6:
        {
            const auto& body = faceImages[pressed ? facePressed : face];
            const auto& end = faceImages[pressed ? facePressedEnd : faceEnd];
            // Source images are at twice the drawn size: 200 by 40 source pixels fill 100 by 20,
            // and the 10-pixel end cap fills the last 5 pixels.
            drawPart (g, body, 0, 0, 200, 40, 0, h - 20, 100, 20);
            drawPart (g, end, 0, 0, 10, 40, w - 5, h - 20, 5, 20);
            if (showLed)
            {
                if (lit)
                    drawPart (g, faceImages[ledOnSlot], 0, 0, 19, 12, w - 16, h - 14, 12, 8);
                else
                {
                    g.setColour (juce::Colour (0x66000000));
                    drawPart (g, faceImages[ledOffSlot], 0, 0, 19, 12, w - 13, h - 13, 9, 6);
                }
            }
            // A button under 34 pixels high has its caption over the face at its bottom; a taller
            // one has it in the top 14 pixels.
            drawCaption (g, textColour, h < 34 ? juce::Rectangle<int> (0, h - 20, w, 20) : juce::Rectangle<int> (0, 0, w, 14));
            break;
        }
        case 11:
            paintOutlineFace (g, h - 20, 19, false);
            drawCaption (g, textColour, { 0, h - 20, w, 19 });
            break;
        case 12:
            paintOutlineFace (g, (h - faceHeight) / 2, faceHeight, true);
            drawCaption (g, lit ? juce::Colour (0xff71adff) : juce::Colour (0xffc8c8c8), { 0, (h - faceHeight) / 2, w, faceHeight });
            break;
        case 23:
        {
            const auto y = y0 + (h - 25) / 2;
            // litVariant is clamped to 0 to 2, so only slots 2 to 4 are read when lit.
            const auto& glow = lit ? faceImages[2 + juce::jlimit (0, 2, litVariant)] : faceImages[1];
            drawPart (g, glow, 0, 0, 196, 50, 2, y, w - 4, 25);
            // Source pixels are twice the drawn width: at w = 100 the body takes source columns 0
            // to 191, and the end piece below starts at column 192.
            drawPart (g, faceImages[0], 0, 0, 2 * (w - 4), 50, 0, y, w - 4, 25);
            drawPart (g, faceImages[0], 192, 0, 25, 50, w - 4, y, 12, 25);
            g.setColour (juce::Colour (0xff191922));
            g.drawRect (0, y, w, 25, 1);
            drawCaption (g, textColour, { 0, y, w, 30 });
            break;
        }
        case 24:
        case 25:
        {
            const auto y = y0 + (h - 20) / 2;
            drawPart (g, faceImages[0], 0, 0, 2 * (w - 4), 40, 0, y, w - 4, 20);
            drawPart (g, faceImages[0], 192, 0, 20, 40, w - 4, y, 12, 20);
            if (style == 24)
            {
                g.setColour (juce::Colour (0xff090911));
                g.drawRect (0, y, w, 20, 1);
            }
            // White caption on the dark key (24), black on the light one (25).
            drawCaption (g, style == 24 ? juce::Colours::white : juce::Colours::black, { 0, y, w, 20 });
            break;
        }
        default:
            break;
    }
}

// The TextButton child covers what paint draws, so style 140 draws its caption here, over the
// child.
void StsBut::paintOverChildren (juce::Graphics& g)
{
    if (style != 140)
        return;
    g.setColour (textColour);
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
}

// Repaints only when the state changes.
void StsBut::setLit (bool on)
{
    if (lit == on)
        return;
    lit = on;
    repaint();
}
