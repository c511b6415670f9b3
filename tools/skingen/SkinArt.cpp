/*
 * Paints the skin's images in code. findPainter looks a name up in a map that buildPainters fills
 * on the first call, and returns a Painter that fills an Image the caller supplies, or an empty
 * Painter for an unknown name. The painters share one palette, an integer hash noise with a smooth
 * value noise built on it, and helpers that set single pixels or fill vertical gradients. All
 * noise is seeded, so a painter gives the same texture on every run. Text is drawn with the faces
 * passed to setTypefaces once they are set, and with a default font of the same style until then.
 */
#include "SkinArt.h"

#include <cmath>
#include <map>

using namespace juce;

namespace SkinArt
{
namespace
{
// Null until setTypefaces is called. sans reads them each time it runs, so faces set later still
// reach painters that were already built.
Typeface::Ptr regularFace, boldFace;

// Uses the stored face for the requested weight at the given height. When that face is null it
// falls back to a default font with a bold or plain style flag.
Font sans (float height, bool bold = false)
{
    auto face = bold ? boldFace : regularFace;
    if (face != nullptr)
        return Font (face).withHeight (height);
    return Font (height, bold ? Font::bold : Font::plain);
}

// The palette of the skin.
const Colour cyan (0xff00b4e6), blue (0xff1f6fe8), red (0xffe8432f), amber (0xffd0a304),
    steel (0xff424450), ink (0xff0b0e12), text (0xffeeeeee);

// Keeps fractions such as band positions and alpha factors within 0..1.
float clamp01 (float v) { return jlimit (0.0f, 1.0f, v); }

/** A deterministic hash noise in -1..1 for integer coordinates. */
float hashNoise (int x, int y, int seed)
{
    // The three coordinates are multiplied by odd constants and mixed with shifts and xors in
    // wrapping 32-bit arithmetic. The same (x, y, seed) therefore always gives the same value, and
    // neighbouring pixels look unrelated.
    uint32 h = (uint32) x * 374761393u + (uint32) y * 668265263u + (uint32) seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits (0..65535) are scaled to -1..1: 0 gives -1, 65535 gives +1.
    return (float) (h & 0xffff) / 32767.5f - 1.0f;
}

/** Smooth value noise with the given cell size, tiling every period cells. */
float valueNoise (float x, float y, float cell, int period, int seed)
{
    // Moves into cell units. With cell 50, x = 75 gives fx 1.5, ix 1 and tx 0.5. floor rather than
    // a cast keeps negative coordinates in the cell to their left.
    const auto fx = x / cell, fy = y / cell;
    const auto ix = (int) std::floor (fx), iy = (int) std::floor (fy);
    const auto tx = fx - (float) ix, ty = fy - (float) iy;
    auto at = [&] (int cx, int cy)
    {
        if (period > 0)
        {
            // The double modulo keeps negative cells in range: with period 4, cell -1 becomes 3
            // and cell 4 becomes 0, so the noise repeats every period × cell pixels. A period of 0
            // turns wrapping off.
            cx = ((cx % period) + period) % period;
            cy = ((cy % period) + period) % period;
        }
        return hashNoise (cx, cy, seed);
    };
    // Smoothstep, 3t² − 2t³. It keeps 0 and 1 where they are and flattens the slope there, so cell
    // borders show no creases. tx 0.5 stays 0.5, and tx 0.25 becomes about 0.16.
    const auto sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
    // Blends the hash values at the four cell corners: first along x on the top and bottom edges,
    // then between those two results along y.
    const auto a = at (ix, iy) + (at (ix + 1, iy) - at (ix, iy)) * sx;
    const auto b = at (ix, iy + 1) + (at (ix + 1, iy + 1) - at (ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

Colour shade (Colour c, float amount)
{
    return amount >= 0 ? c.interpolatedWith (Colours::white, amount) : c.interpolatedWith (Colours::black, -amount);
}

// Takes one read-write BitmapData for the whole image and sets every pixel, row by row, to the
// colour fn returns for (x, y).
template <typename Fn>
void forEachPixel (Image& img, Fn&& fn)
{
    Image::BitmapData data (img, Image::BitmapData::readWrite);
    for (int y = 0; y < img.getHeight(); ++y)
        for (int x = 0; x < img.getWidth(); ++x)
            data.setPixelColour (x, y, fn (x, y));
}

void verticalGradient (Graphics& g, Rectangle<float> r, Colour top, Colour bottom)
{
    // The gradient runs straight down from r's top edge to its bottom edge, so every row has a
    // single colour.
    g.setGradientFill (ColourGradient (top, r.getX(), r.getY(), bottom, r.getX(), r.getBottom(), false));
    g.fillRect (r);
}

void verticalGradientRounded (Graphics& g, Rectangle<float> r, float corner, Colour top, Colour bottom)
{
    g.setGradientFill (ColourGradient (top, r.getX(), r.getY(), bottom, r.getX(), r.getBottom(), false));
    g.fillRoundedRectangle (r, corner);
}

//==============================================================================
// Textures and frames

Painter meshTexture (Colour base, int seed)
{
    // The Painter keeps base and seed by value, so it stays usable after buildPainters returns.
    return [base, seed] (Image& img)
    {
        forEachPixel (img, [&] (int x, int y)
        {
            // A woven mesh of period 4 (divides the 200-pixel tile, so it repeats seamlessly).
            float v = 0.0f;
            // Grid lines every 4 pixels, with a diagonal weave between them. The value noise below
            // has 50-pixel cells and period 4, which also repeats every 200 pixels.
            if (x % 4 == 0 || y % 4 == 0)
                v -= 0.10f;
            if ((x + y) % 4 == 2)
                v += 0.05f;
            v += 0.02f * hashNoise (x, y, seed);
            v += 0.012f * valueNoise ((float) x, (float) y, 50.0f, 4, seed + 7);
            return shade (base, v);
        });
    };
}

/** Colour of a bevelled band across its thickness t (0 outside .. 1 inside). */
Colour frameBand (float t)
{
    // Four fixed colours across the band. t × 4 picks the row: t 0.3 gives row 1, and t 1.0 gives
    // 4, which jlimit clamps to 3.
    static const Colour rows[] = { Colour (0xff050608), Colour (0xff4d5560), Colour (0xff2a3038), Colour (0xff101317) };
    auto i = jlimit (0, 3, (int) (t * 4.0f));
    return rows[i];
}

/** A rounded band corner: quadrant (qx, qy) of -1/+1 says which corner. */
Painter bandCorner (int size, float radius, float thickness, int qx, int qy, std::function<Colour (float)> band)
{
    // Captures size, radius, thickness, quadrant and band by value. The resulting corner tile is
    // size × size pixels, with its arc centre radius pixels in from the outside corner.
    return [=] (Image& img)
    {
        forEachPixel (img, [&] (int x, int y)
        {
            // Distance from the arc centre, measured towards the outside corner only.
            const auto px = (float) (qx < 0 ? x : size - 1 - x) + 0.5f;
            const auto py = (float) (qy < 0 ? y : size - 1 - y) + 0.5f;
            // Only the part of a pixel beyond the arc centre, towards the outer edges, counts.
            // Pixels inward of the centre on one axis measure their distance along the other axis
            // only, so the band there runs straight.
            const auto dx = jmin (0.0f, px - radius), dy = jmin (0.0f, py - radius);
            const auto d = std::sqrt (dx * dx + dy * dy);
            const auto t = (radius - d) / thickness; // 0 at the outer rim
            // Pixels more than half a pixel outside the arc, and pixels past the inner side of the
            // band (t ≥ 1), are left transparent. With radius 8 and thickness 4, pixel (0, 0) of
            // the top-left tile has d ≈ 10.6 and t ≈ -0.65, so it stays clear.
            if (t < -0.5f / thickness || t >= 1.0f)
                return Colours::transparentBlack;
            auto c = band (clamp01 (t));
            // Anti-aliases both edges of the rim. Outside the arc, alpha falls from 1 to 0 over
            // half a pixel: radius − d = -0.25 gives 0.5. Just inside, alpha grows with radius − d
            // + 0.5.
            if (t < 0.0f)
                c = c.withMultipliedAlpha (clamp01 (1.0f + t * thickness * 2.0f));
            else if (radius - d < 1.0f)
                c = c.withMultipliedAlpha (clamp01 (radius - d + 0.5f));
            return c;
        });
    };
}

/** A straight band edge; horizontal edges run along x, vertical along y. outsideFirst says
    whether the band's outer side is at coordinate 0. */
Painter bandEdge (bool horizontal, bool outsideFirst, float thickness, std::function<Colour (float)> band, int seed)
{
    // Every pixel with the same distance across the band gets the same band colour. t runs from 0
    // at the outer side to 1 inside, and outsideFirst decides which end of the image is outer.
    return [=] (Image& img)
    {
        forEachPixel (img, [&] (int x, int y)
        {
            const auto across = (float) (horizontal ? y : x);
            const auto along = horizontal ? x : y;
            // For an edge whose outer side is last, with thickness 4, across 3 gives t 0 and
            // across 0 gives t 0.75.
            auto t = (outsideFirst ? across : thickness - 1.0f - across) / thickness;
            // The noise depends only on the position along the edge. Each line across the band
            // gets one small brightness change, which reads as streaks running along the edge.
            return shade (band (clamp01 (t)), 0.02f * hashNoise (along, 0, seed));
        });
    };
}

Colour mixerBand (float t)
{
    // Raised metal rim: dark outside, a light ridge, then dark into the page.
    const auto ridge = 1.0f - std::abs (t - 0.4f) * 2.2f;
    return shade (Colour (0xff1a1e24), 0.35f * clamp01 (ridge) - 0.2f * (t < 0.12f ? 1.0f : 0.0f));
}

// streak sets the strength of the brushing. The two value noises use period 0, so they do not
// wrap.
void brushedMetal (Image& img, Colour base, int seed, float streak)
{
    forEachPixel (img, [&] (int x, int y)
    {
        // Brushing: each row has its own brightness, fading in and out along long runs.
        const auto row = hashNoise (y, 0, seed);
        // y is stretched by 37 before a 120-pixel cell, so neighbouring rows sample well apart and
        // their runs start and end at different x.
        const auto run = 0.5f + 0.5f * valueNoise ((float) x, (float) y * 37.0f, 120.0f, 0, seed + 3);
        auto v = streak * row * run;
        v += 0.3f * streak * valueNoise ((float) x, (float) y, 300.0f, 0, seed + 4);
        v += 0.01f * hashNoise (x, y, seed + 5);
        return shade (base, v);
    });
}

void mixerHeaderStrip (Image& img)
{
    // Seed 11 and streak 0.06 give a faint brushing. The lines drawn afterwards go on top of it.
    brushedMetal (img, Colour (0xff14171b), 11, 0.06f);
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    // Each band ends in a thin groove, so stacked bands read as separate rows.
    g.setColour (Colour (0x30ffffff));
    g.fillRect (0.0f, 0.0f, w, 1.0f);
    g.setColour (Colour (0x50000000));
    g.fillRect (0.0f, h - 2.0f, w, 2.0f);
    g.setGradientFill (ColourGradient (Colour (0x14ffffff), 0, 0, Colour (0x00ffffff), 0, h * 0.5f, false));
    g.fillRect (0.0f, 0.0f, w, h * 0.5f);
}

// A vertical gradient with a 3-pixel light border and a 1-pixel dark line just inside that border.
void mixerOverlay (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    verticalGradient (g, r, Colour (0xff4d5f75), Colour (0xff2b3646));
    g.setColour (Colour (0xffa9bbd0));
    g.drawRect (r, 3.0f);
    g.setColour (Colour (0xff1a222c));
    g.drawRect (r.reduced (3.0f), 1.0f);
}

//==============================================================================
// Knobs and faders

void drawKnobFace (Graphics& g, Rectangle<float> area, float position, bool withArc)
{
    // Maps position 0..1 to an angle from -135° to +135°. 0 points straight up, because x uses sin
    // and y uses -cos. Position 0.5 points up, and 0 points to the lower left.
    const auto c = area.getCentre();
    const auto size = area.getWidth();
    const auto arcRadius = size * 0.455f;
    const auto bodyRadius = size * 0.36f;
    const auto start = -MathConstants<float>::pi * 0.75f;
    const auto angle = start + position * MathConstants<float>::pi * 1.5f;

    if (withArc)
    {
        Path track;
        // The track spans the full sweep, from start to -start.
        track.addCentredArc (c.x, c.y, arcRadius, arcRadius, 0.0f, start, -start, true);
        g.setColour (Colour (0xff0a0c0f));
        g.strokePath (track, PathStrokeType (size * 0.055f, PathStrokeType::curved, PathStrokeType::rounded));

        // A position of 0.001 or less draws no value arc. Above that a wide translucent stroke
        // goes under a narrow solid cyan stroke.
        if (position > 0.001f)
        {
            Path value;
            value.addCentredArc (c.x, c.y, arcRadius, arcRadius, 0.0f, start, angle, true);
            g.setColour (cyan.withAlpha (0.35f));
            g.strokePath (value, PathStrokeType (size * 0.09f, PathStrokeType::curved, PathStrokeType::rounded));
            g.setColour (cyan);
            g.strokePath (value, PathStrokeType (size * 0.035f, PathStrokeType::curved, PathStrokeType::rounded));
        }
    }

    // Knurled skirt.
    const auto skirt = bodyRadius * 1.12f;
    g.setGradientFill (ColourGradient (Colour (0xff3a3f47), c.x, c.y - skirt, Colour (0xff0d0f12), c.x, c.y + skirt, false));
    g.fillEllipse (c.x - skirt, c.y - skirt, skirt * 2, skirt * 2);
    g.setColour (Colour (0x55000000));
    // Forty-eight radial strokes between the body and the skirt radius give the knurled edge.
    for (int i = 0; i < 48; ++i)
    {
        const auto a = (float) i * MathConstants<float>::twoPi / 48.0f;
        g.drawLine (c.x + std::sin (a) * bodyRadius, c.y - std::cos (a) * bodyRadius,
                    c.x + std::sin (a) * skirt, c.y - std::cos (a) * skirt, size * 0.012f);
    }

    // Body: brushed dark metal with a soft top light.
    ColourGradient body (Colour (0xff5a606a), c.x - bodyRadius * 0.4f, c.y - bodyRadius * 0.8f,
                         Colour (0xff17191d), c.x + bodyRadius * 0.5f, c.y + bodyRadius, true);
    g.setGradientFill (body);
    g.fillEllipse (c.x - bodyRadius, c.y - bodyRadius, bodyRadius * 2, bodyRadius * 2);
    g.setColour (Colour (0xff070809));
    g.drawEllipse (c.x - bodyRadius, c.y - bodyRadius, bodyRadius * 2, bodyRadius * 2, size * 0.012f);
    // The cap is 78 % of the body's size. Its vertical gradient and faint rim sit on top of the
    // radial body gradient.
    const auto capRadius = bodyRadius * 0.78f;
    g.setGradientFill (ColourGradient (Colour (0xff3c4048), c.x, c.y - capRadius, Colour (0xff1c1f24), c.x, c.y + capRadius, false));
    g.fillEllipse (c.x - capRadius, c.y - capRadius, capRadius * 2, capRadius * 2);
    g.setColour (Colour (0x22ffffff));
    g.drawEllipse (c.x - capRadius, c.y - capRadius, capRadius * 2, capRadius * 2, size * 0.01f);

    // Pointer.
    const auto inner = bodyRadius * 0.3f, outer = bodyRadius * 0.92f;
    const auto sx = std::sin (angle), sy = -std::cos (angle);
    g.setColour (Colour (0xfff2f2f2));
    g.drawLine (c.x + sx * inner, c.y + sy * inner, c.x + sx * outer, c.y + sy * outer, size * 0.045f);
}

void knobStrip (Image& img)
{
    Graphics g (img);
    // Sixty-six 108-pixel frames laid left to right, frame n at position n / 65, which runs from 0
    // to 1. Parts past the image's width are clipped.
    const int frames = 66;
    for (int n = 0; n < frames; ++n)
        drawKnobFace (g, Rectangle<float> ((float) (108 * n), 0.0f, 108.0f, 108.0f), (float) n / (float) (frames - 1), true);
}

void miniKnobStrip (Image& img)
{
    Graphics g (img);
    // The frame count comes from the image width in 25-pixel frames. A 1625-pixel strip gives 65
    // frames, with positions n / 64.
    const int frames = img.getWidth() / 25;
    for (int n = 0; n < frames; ++n)
        drawKnobFace (g, Rectangle<float> ((float) (25 * n), 0.0f, 25.0f, 25.0f), (float) n / (float) (frames - 1), true);
}

void knobShadow (Image& img)
{
    Graphics g (img);
    // Fixed to a 47-pixel circle centred at 23.5. Darkest in the middle, it is 0x60 alpha at 60 %
    // of the radius and clear at the rim.
    const auto c = Rectangle<float> (0, 0, 47, 47).getCentre();
    ColourGradient shadow (Colour (0xa0000000), c.x, c.y, Colour (0x00000000), c.x + 23.5f, c.y, true);
    shadow.addColour (0.6, Colour (0x60000000));
    g.setGradientFill (shadow);
    g.fillEllipse (0, 0, 47, 47);
}

// Draws in this order: a shadow 2 pixels lower, the body gradient, wood grain if asked for, then
// the groove and the rims. Later layers cover earlier ones.
void faderCap (Graphics& g, Rectangle<float> r, Colour light, Colour dark, bool wood)
{
    g.setColour (Colour (0x80000000));
    g.fillRoundedRectangle (r.translated (0, 2), 6.0f);
    verticalGradientRounded (g, r, 6.0f, light, dark);
    if (wood)
    {
        // Seeded with 5, so the 26 grain lines land in the same places each time.
        Random rnd (5);
        for (int i = 0; i < 26; ++i)
        {
            const auto y = r.getY() + 3.0f + rnd.nextFloat() * (r.getHeight() - 6.0f);
            g.setColour (Colour (0x26000000));
            g.drawLine (r.getX() + 4, y, r.getRight() - 4, y + rnd.nextFloat() * 2.0f - 1.0f, 0.6f + rnd.nextFloat());
        }
    }
    // Centre groove and ridges.
    const auto cy = r.getCentreY();
    g.setColour (Colour (0xcc000000));
    // A 3-pixel dark groove across the middle, 5 pixels in from each side, with a 1-pixel
    // highlight just below it.
    g.fillRect (r.getX() + 5, cy - 1.5f, r.getWidth() - 10, 3.0f);
    g.setColour (light.brighter (0.4f).withAlpha (0.8f));
    g.fillRect (r.getX() + 5, cy + 1.5f, r.getWidth() - 10, 1.0f);
    g.setColour (Colour (0x30ffffff));
    g.drawRoundedRectangle (r.reduced (1.0f), 5.0f, 1.0f);
    g.setColour (Colour (0xff050505));
    g.drawRoundedRectangle (r, 6.0f, 1.0f);
}

// Three 86 × 44 caps, 100 pixels apart: grained at x 0, light at x 100 and dark at x 200.
void faderCapSheet (Image& img)
{
    Graphics g (img);
    faderCap (g, { 200, 0, 86, 44 }, Colour (0xff3d4148), Colour (0xff0d0e10), false);
    faderCap (g, { 100, 0, 86, 44 }, Colour (0xffe6e8ec), Colour (0xff8a8f97), false);
    faderCap (g, { 0, 0, 86, 44 }, Colour (0xff8a5a34), Colour (0xff4a2c16), true);
}

void sliderCap (Image& img)
{
    Graphics g (img);
    // The half-pixel inset keeps the outline strokes inside the image.
    faderCap (g, img.getBounds().toFloat().reduced (0.5f), Colour (0xff50555e), Colour (0xff16181b), false);
}

void sliderTrack (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    g.setColour (Colour (0xff07080a));
    // A 6-pixel slot centred in the image, 4 pixels shorter than the image height.
    g.fillRoundedRectangle (r.withSizeKeepingCentre (6, r.getHeight() - 4), 3.0f);
    g.setColour (Colour (0xff3a3f46));
    g.drawRoundedRectangle (r.withSizeKeepingCentre (6, r.getHeight() - 4), 3.0f, 1.0f);
}

void sliderTick (Image& img)
{
    Graphics g (img);
    g.setColour (Colour (0xffbbbbbb));
    g.fillRect (0, 5, 6, 2);
}

void dataEntryKnob (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    const auto c = r.getCentre();
    // A radial shadow centred 6 pixels below the middle, fading out over 124 pixels, drawn before
    // the disc.
    ColourGradient shadow (Colour (0x90000000), c.x, c.y + 6, Colour (0x00000000), c.x + 124, c.y + 6, true);
    g.setGradientFill (shadow);
    g.fillEllipse (r);
    // The knob shows the picture from (20, 20) on: the disc lies wholly inside that part.
    const auto disc = r.reduced (26.0f).translated (0, -2);
    g.setGradientFill (ColourGradient (Colour (0xffe4e6ea), disc.getCentreX() - 40, disc.getY(),
                                       Colour (0xff8c9098), disc.getCentreX() + 50, disc.getBottom(), true));
    g.fillEllipse (disc);
    g.setGradientFill (ColourGradient (Colour (0xffc9ccd2), disc.getCentreX(), disc.getY() + 20,
                                       Colour (0xffaeb2b9), disc.getCentreX(), disc.getBottom() - 20, false));
    g.fillEllipse (disc.reduced (14.0f));
    g.setColour (Colour (0x40000000));
    g.drawEllipse (disc, 1.5f);
    g.setColour (Colour (0x60ffffff));
    g.drawEllipse (disc.reduced (14.0f), 1.0f);
}

//==============================================================================
// Buttons, bars and plates

void keyFace (Image& img, bool pressed, bool endOnly)
{
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    // The end piece is the right end of the same face: draw the face wider and shifted.
    const auto face = endOnly ? Rectangle<float> (-200.0f + w, 0, 200.0f, h) : Rectangle<float> (0, 0, w + 20.0f, h);
    g.setColour (Colours::black);
    g.fillRoundedRectangle (endOnly ? face : face.withWidth (w + 20.0f), 6.0f);
    const auto inner = face.reduced (2.0f);
    if (pressed)
        verticalGradientRounded (g, inner, 5.0f, Colour (0xff16181c), Colour (0xff2a2d33));
    else
        verticalGradientRounded (g, inner, 5.0f, Colour (0xff454950), Colour (0xff1d1f23));
    // The top highlight is dimmer on the pressed face, which also has a darker, reversed gradient.
    g.setColour (Colour (pressed ? 0x18ffffff : 0x40ffffff));
    g.drawLine (inner.getX() + 4, inner.getY() + 1, inner.getRight() - 4, inner.getY() + 1, 1.5f);
}

void led (Image& img, bool on)
{
    Graphics g (img);
    // The body is inset 1.5 pixels. A dark rim 1 pixel wider goes under it, and a 2-pixel
    // highlight bar goes on top, brighter when on.
    const auto r = img.getBounds().toFloat().reduced (1.5f, 1.5f);
    g.setColour (Colour (0xff050607));
    g.fillRoundedRectangle (r.expanded (1.0f), 3.0f);
    if (on)
    {
        g.setGradientFill (ColourGradient (Colour (0xffd8f6ff), r.getCentreX(), r.getCentreY() - 1,
                                           cyan.withAlpha (0.9f), r.getRight(), r.getCentreY(), true));
        g.fillRoundedRectangle (r, 2.5f);
    }
    else
    {
        verticalGradientRounded (g, r, 2.5f, Colour (0xff2c3a40), Colour (0xff141b1f));
    }
    g.setColour (Colour (on ? 0x90ffffff : 0x30ffffff));
    g.fillRoundedRectangle (r.withHeight (2.0f).reduced (2.0f, 0).translated (0, 1), 1.0f);
}

void barGlow (Image& img, Colour glow, bool lit)
{
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    g.fillAll (Colour (0xff141619));
    // The glow shows in rows 4 to 23. A lit bar adds a white hotspot centred at half the width and
    // y 8, which fades out over 70 pixels.
    const auto band = Rectangle<float> (0, 4, w, 20);
    if (lit)
    {
        verticalGradient (g, band, glow.brighter (0.5f), glow.darker (0.5f));
        g.setGradientFill (ColourGradient (Colours::white.withAlpha (0.55f), w * 0.5f, 8, glow.withAlpha (0.0f), w * 0.5f + 70, 8, true));
        g.fillRect (band);
    }
    else
    {
        verticalGradient (g, band, glow.brighter (0.1f), glow.darker (0.6f));
    }
    // Everything from row 24 down gets a dark gradient, lit or not.
    verticalGradient (g, { 0, 24, w, h - 24 }, Colour (0xff202328), Colour (0xff0e1013));
}

void barFrame (Image& img)
{
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    // The image is made opaque first. Only the window cut out below becomes transparent again.
    g.fillAll (Colour (0xff1b1d21));
    // The window through which the glow shows.
    {
        // Rows 6 to 21 are cleared except for the last 4 columns. This BitmapData is scoped so
        // that it is released before g draws again.
        Image::BitmapData data (img, Image::BitmapData::readWrite);
        for (int y = 6; y < 22; ++y)
            for (int x = 0; x < img.getWidth() - 4; ++x)
                data.setPixelColour (x, y, Colours::transparentBlack);
    }
    // From the top: 2 light rows, 4 dark rows over the window's upper edge, a highlight at row 22
    // and a gradient from row 23. The right-hand 4 columns stay dark, with a 1-pixel line at w −
    // 5.
    g.setColour (Colour (0xff7a818c));
    g.fillRect (0.0f, 0.0f, w, 2.0f);
    g.setColour (Colour (0xff2e3238));
    g.fillRect (0.0f, 2.0f, w, 4.0f);
    g.setColour (Colour (0x50ffffff));
    g.fillRect (0.0f, 22.0f, w - 4, 1.0f);
    verticalGradient (g, { 0, 23, w - 4, h - 23 }, Colour (0xff25282e), Colour (0xff0c0d10));
    g.setColour (Colour (0xff08090b));
    g.fillRect (w - 4, 0.0f, 4.0f, h);
    g.setColour (Colour (0xff3a3f46));
    g.fillRect (w - 5, 0.0f, 1.0f, h);
}

void switchFace (Image& img, bool on)
{
    // Off uses a grey glow, unlit. On uses cyan, lit. Both get the light 2-pixel top line drawn
    // afterwards.
    barGlow (img, on ? cyan : Colour (0xff4a4e55), on);
    Graphics g (img);
    g.setColour (Colour (0xff7a818c));
    g.fillRect (0, 0, img.getWidth(), 2);
}

void keyFacePlain (Image& img, bool light)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    g.setColour (light ? Colour (0xff2a2c30) : Colour (0xff000000));
    g.fillRoundedRectangle (r, 5.0f);
    const auto inner = r.reduced (2.0f);
    if (light)
        verticalGradientRounded (g, inner, 4.0f, Colour (0xffe9eaec), Colour (0xffaeb1b6));
    else
    {
        verticalGradientRounded (g, inner, 4.0f, Colour (0xff2f3238), Colour (0xff15171a));
        // Writes pixels after the gradient, so the stipple darkens it. Every third diagonal inside
        // a 3-pixel margin is made 25 % darker.
        Image::BitmapData data (img, Image::BitmapData::readWrite);
        for (int y = 3; y < img.getHeight() - 3; ++y)
            for (int x = 3; x < img.getWidth() - 3; ++x)
                if ((x + y) % 3 == 0)
                    data.setPixelColour (x, y, data.getPixelColour (x, y).darker (0.25f));
    }
    g.setColour (Colour (light ? 0x80ffffff : 0x30ffffff));
    g.drawLine (inner.getX() + 4, inner.getY() + 1, inner.getRight() - 4, inner.getY() + 1, 1.0f);
}

void plate (Image& img, Colour top, Colour bottom, Colour rim, float corner)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    // The rim colour fills the whole plate. The gradient goes 1 pixel in, with the corner radius
    // cut by 1 and never below 0.
    g.setColour (rim);
    g.fillRoundedRectangle (r, corner);
    verticalGradientRounded (g, r.reduced (1.0f), jmax (0.0f, corner - 1.0f), top, bottom);
    g.setColour (Colour (0x22ffffff));
    g.drawLine (r.getX() + corner, r.getY() + 1.5f, r.getRight() - corner, r.getY() + 1.5f, 1.0f);
}

void texturedPlate (Image& img, Colour base, bool rightEnd)
{
    forEachPixel (img, [&] (int x, int y)
    {
        // Per-pixel noise, a diagonal stipple every third line, and a vertical light that goes
        // from +0.06 at the top to -0.06 at the bottom. With height 20, row 10 gets 0.
        auto v = 0.03f * hashNoise (x, y, 21) + ((x + y) % 3 == 0 ? -0.05f : 0.0f);
        v += 0.12f * (1.0f - (float) y / (float) img.getHeight()) - 0.06f;
        return shade (base, v);
    });
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    g.setColour (Colour (0xff050607));
    g.drawLine (0, h - 0.5f, w, h - 0.5f, 1.0f);
    g.setColour (Colour (0x40ffffff));
    g.drawLine (0, 0.5f, w, 0.5f, 1.0f);
    // A right end adds a 2-pixel dark edge, with a faint highlight two columns inside it.
    if (rightEnd)
    {
        g.setColour (Colour (0xff050607));
        g.fillRect (w - 2, 0.0f, 2.0f, h);
        g.setColour (Colour (0x30ffffff));
        g.fillRect (w - 4, 1.0f, 1.0f, h - 2);
    }
}

void gloss (Image& img)
{
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    // The gradient spans the full height but fills only the lower 55 %, so it starts already at
    // about 45 % of its alpha rather than at zero.
    g.setGradientFill (ColourGradient (Colour (0x00ffffff), 0, 0, Colour (0x1cffffff), 0, h, false));
    g.fillRect (0.0f, h * 0.45f, w, h * 0.55f);
}

void smallKey (Image& img, const String& letter, bool lit, bool pressed)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    // "M" is lit amber, and any other letter cyan.
    const auto litColour = letter == "M" ? amber : cyan;
    g.setColour (Colours::black);
    g.fillRoundedRectangle (r, 2.0f);
    // A pressed key's face moves down half a pixel, and its letter moves with it.
    const auto face = r.reduced (1.0f).translated (0, pressed ? 0.5f : 0.0f);
    if (lit)
        verticalGradientRounded (g, face, 1.5f, litColour.brighter (0.3f), litColour.darker (0.4f));
    else
        verticalGradientRounded (g, face, 1.5f, Colour (pressed ? 0xff2a2d32 : 0xff3f434a), Colour (0xff1a1c20));
    g.setColour (lit ? Colours::black : Colour (0xffd0d0d0));
    g.setFont (sans (9.0f, true));
    g.drawText (letter, face, Justification::centred, false);
}

//==============================================================================
// Keys and wheels

void whiteKey (Image& img, bool down)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    g.fillAll (Colour (0xff1a1a1a));
    // The key ends 3 pixels above the image bottom when up and 1 pixel above it when down, so a
    // pressed key looks lower.
    const auto key = r.reduced (0.5f, 0).withTrimmedRight (1.0f).withTrimmedBottom (down ? 1.0f : 3.0f);
    verticalGradientRounded (g, key, 3.0f, down ? Colour (0xffcfcac0) : Colour (0xfff4f1ea), down ? Colour (0xffe2ddd3) : Colour (0xffe9e5dc));
    // Top shadow under the key bed, longer when pressed.
    g.setGradientFill (ColourGradient (Colour (down ? 0x70000000 : 0x50000000), 0, 0, Colour (0x00000000), 0, down ? 14.0f : 8.0f, false));
    g.fillRect (key.withHeight (down ? 14.0f : 8.0f));
    // Only a raised key gets the 4-pixel front lip at its bottom.
    if (! down)
    {
        g.setColour (Colour (0xffb9b4aa));
        g.fillRoundedRectangle (key.withTop (key.getBottom() - 4.0f), 2.0f);
    }
}

void blackKey (Image& img, bool down)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    g.setColour (Colour (0xff050505));
    g.fillRoundedRectangle (r, 2.0f);
    // The lit top is trimmed by 10 pixels when up and by 4 when down. A pressed black key shows a
    // longer top and a dimmer highlight stripe.
    const auto top = r.reduced (2.0f, 0).withTrimmedBottom (down ? 4.0f : 10.0f);
    verticalGradientRounded (g, top, 2.0f, Colour (down ? 0xff1a1a1c : 0xff2c2d31), Colour (0xff111113));
    g.setColour (Colour (down ? 0x18ffffff : 0x38ffffff));
    g.fillRoundedRectangle (top.withWidth (3.0f).translated (2.0f, 2.0f).withTrimmedBottom (6.0f), 1.5f);
}

void wheelStrip (Image& img)
{
    Graphics g (img);
    for (int n = 0; n < 35; ++n)
    {
        // Thirty-five frames, 68 pixels apart from x 1, each in a 65 × 260 slot. The wheel inside
        // is 47 × 244.
        const auto x0 = (float) (1 + 68 * n);
        const auto slot = Rectangle<float> (x0, 0, 65, 260);
        g.setColour (Colour (0xff050607));
        g.fillRoundedRectangle (slot, 8.0f);
        const auto wheel = slot.reduced (9.0f, 8.0f);
        // Cylinder shading: dark at both ends, light in the middle.
        ColourGradient body (Colour (0xff0c0d0f), 0, wheel.getY(), Colour (0xff0c0d0f), 0, wheel.getBottom(), false);
        body.addColour (0.5, Colour (0xff3d4148));
        g.setGradientFill (body);
        g.fillRoundedRectangle (wheel, 6.0f);
        // Ribs roll with the position; the marker shows it.
        const auto travel = (float) n / 34.0f;
        const auto phase = std::fmod (travel * 120.0f, 12.0f);
        for (float y = wheel.getY() + phase; y < wheel.getBottom(); y += 12.0f)
        {
            // 1 at the wheel's middle and 0 at its ends. Rib alpha runs from 0.25 to 0.65, so ribs
            // look strongest where the cylinder faces the viewer.
            const auto centreness = 1.0f - std::abs ((y - wheel.getCentreY()) / (wheel.getHeight() * 0.5f));
            g.setColour (Colour (0xff000000).withAlpha (0.25f + 0.4f * centreness));
            g.fillRect (wheel.getX() + 2, y, wheel.getWidth() - 4, 2.0f);
        }
        // The marker rises from 18 pixels above the wheel bottom at frame 0 to 18 pixels below its
        // top at frame 34, a span of 208 pixels.
        const auto markerY = wheel.getBottom() - 18.0f - travel * (wheel.getHeight() - 36.0f);
        g.setColour (cyan);
        g.fillRoundedRectangle (wheel.getX() + 4, markerY - 2.0f, wheel.getWidth() - 8, 4.0f, 2.0f);
        g.setColour (Colour (0x3000b4e6));
        g.fillRoundedRectangle (wheel.getX() + 2, markerY - 5.0f, wheel.getWidth() - 4, 10.0f, 4.0f);
        g.setColour (Colour (0x30ffffff));
        g.drawRoundedRectangle (wheel, 6.0f, 1.0f);
    }
}

void meterStrip (Image& img)
{
    forEachPixel (img, [&] (int x, int y)
    {
        // t is 1 on the top row, so the meter goes green to yellow up to t 0.65 and yellow to red
        // above that. Every third row (y % 3 == 2) is darkened to split the bar into segments, and
        // column 1 is brightened.
        const auto t = 1.0f - (float) y / (float) (img.getHeight() - 1); // 0 bottom, 1 top
        auto c = t < 0.65f ? Colour (0xff2ad16a).interpolatedWith (Colour (0xffd6e03a), t / 0.65f)
                           : Colour (0xffd6e03a).interpolatedWith (red, (t - 0.65f) / 0.35f);
        if (y % 3 == 2)
            c = c.darker (0.8f);
        return x == 1 ? c.brighter (0.2f) : c;
    });
}

//==============================================================================
// Window chrome, lists and plates

void woodSide (Image& img)
{
    forEachPixel (img, [&] (int x, int y)
    {
        // x is stretched before sampling, so the grain is narrow across and long down the image. A
        // finer noise adds detail on top.
        const auto grain = valueNoise ((float) x * 4.0f, (float) y, 40.0f, 0, 31);
        const auto fine = valueNoise ((float) x * 8.0f, (float) y * 0.5f, 6.0f, 0, 32);
        auto c = Colour (0xff3a2416).interpolatedWith (Colour (0xff5c3a22), clamp01 (0.5f + 0.8f * grain));
        c = shade (c, 0.08f * fine + 0.02f * hashNoise (x, y, 33));
        // Rounded cheek: darker towards both sides.
        const auto edge = std::abs ((float) x - 10.5f) / 10.5f;
        return shade (c, -0.45f * edge * edge);
    });
}

void windowButtons (Image& img)
{
    Graphics g (img);
    // Two 15-pixel rows. Row 0 has grey glyphs on nothing. Row 1 has white glyphs over hover
    // fills.
    for (int row = 0; row < 2; ++row)
    {
        const auto y = (float) (row * 15);
        const auto glyph = row == 0 ? Colour (0xffa0a6ae) : Colour (0xffffffff);
        auto zone = [&] (float x, float w, Colour hover)
        {
            if (row == 1)
            {
                g.setColour (hover);
                g.fillRoundedRectangle (x + 1, y + 1, w - 2, 13, 2.0f);
            }
        };
        // Three zones: x 0–20, 20–37 and 37–54. The last one gets a red hover fill.
        zone (0, 20, Colour (0xff3a3f46));
        zone (20, 17, Colour (0xff3a3f46));
        zone (37, 17, Colour (0xffc0392b));
        g.setColour (glyph);
        // A bar, an outlined square and a cross, one in each zone.
        g.fillRect (5.0f, y + 9.0f, 9.0f, 1.5f);
        g.drawRect (24.0f, y + 3.5f, 9.0f, 8.0f, 1.2f);
        g.drawLine (41.0f, y + 3.5f, 49.0f, y + 11.5f, 1.4f);
        g.drawLine (49.0f, y + 3.5f, 41.0f, y + 11.5f, 1.4f);
    }
}

void gridBackground (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    verticalGradient (g, r, Colour (0xff1c2229), Colour (0xff0e1216));
    g.setColour (Colour (0x10ffffff));
    // A faint line every 20 pixels, starting at y 20.
    for (int y = 20; y < img.getHeight(); y += 20)
        g.fillRect (0, y, img.getWidth(), 1);
    g.setColour (Colour (0xff06080a));
    g.drawRect (r, 1.0f);
}

void gridThumb (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat().reduced (2.0f, 1.0f);
    verticalGradientRounded (g, r, 4.0f, Colour (0xff5c6570), Colour (0xff2c3239));
    g.setColour (Colour (0xff0a0c0e));
    g.drawRoundedRectangle (r, 4.0f, 1.0f);
    g.setColour (Colour (0x60ffffff));
    // Three 10-pixel grip lines at the thumb's centre and 4 pixels above and below it.
    for (int i = -1; i <= 1; ++i)
        g.fillRect (r.getCentreX() - 5, r.getCentreY() + (float) i * 4.0f, 10.0f, 1.0f);
}

void gridRow (Image& img, bool selected)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    // A selected row gets a blue gradient, a 3-pixel cyan edge on its left and a brighter top
    // line. Both kinds of row end in a 1-pixel dark bottom line.
    if (selected)
    {
        verticalGradient (g, r, Colour (0xff16486e), Colour (0xff0b2438));
        g.setColour (cyan.withAlpha (0.7f));
        g.fillRect (0.0f, 0.0f, 3.0f, r.getHeight());
        g.setColour (Colour (0x40ffffff));
        g.fillRect (0.0f, 0.0f, r.getWidth(), 1.0f);
    }
    else
    {
        verticalGradient (g, r, Colour (0xff1b2026), Colour (0xff12161a));
        g.setColour (Colour (0x0cffffff));
        g.fillRect (0.0f, 0.0f, r.getWidth(), 1.0f);
    }
    g.setColour (Colour (0xff07090b));
    g.fillRect (0.0f, r.getHeight() - 1.0f, r.getWidth(), 1.0f);
}

/** The picture of a program category (sheet column) and its variant (row). */
void categoryGlyph (Graphics& g, Rectangle<float> r, int column, int row, Colour glyphColour)
{
    g.setColour (glyphColour);
    const auto c = r.getCentre();
    // Scales the drawing so that a 100 × 50 cell is 1 unit. The icon sheet's 80 × 36 glyph area
    // gives 0.72. The LCD sheet's 180 × 120 area gives min(180, 240) / 100 = 1.8.
    const auto s = jmin (r.getWidth(), r.getHeight() * 2.0f) / 100.0f; // unit: a 100 x 50 cell
    // Draws n key outlines across w. Black keys skip positions 2 and 6 of every seven, which
    // leaves them in groups of two and three.
    auto keys = [&] (float x, float y, float w, float h, int n, bool blacks)
    {
        const auto kw = w / (float) n;
        for (int i = 0; i < n; ++i)
            g.drawRect (x + kw * (float) i, y, kw, h, jmax (1.0f, s));
        if (blacks)
            for (int i = 0; i < n - 1; ++i)
                if (i % 7 != 2 && i % 7 != 6)
                    g.fillRect (x + kw * ((float) i + 0.65f), y, kw * 0.7f, h * 0.6f);
    };
    // The stroke is never thinner than 1.2 pixels, so small glyphs stay visible.
    const auto stroke = PathStrokeType (jmax (1.2f, 2.2f * s), PathStrokeType::curved, PathStrokeType::rounded);
    // column picks the drawing. Columns 0, 5, 6 and 8, and anything outside the cases listed, go
    // to default.
    switch (column)
    {
        case 1: // piano: a grand's lid over keys
        {
            Path lid;
            lid.startNewSubPath (c.x - 34 * s, c.y + 4 * s);
            lid.cubicTo (c.x - 30 * s, c.y - 18 * s, c.x + 10 * s, c.y - 20 * s, c.x + 34 * s, c.y - 4 * s);
            lid.lineTo (c.x + 34 * s, c.y + 4 * s);
            g.strokePath (lid, stroke);
            keys (c.x - 34 * s, c.y + 6 * s, 68 * s, 12 * s, 10, true);
            break;
        }
        case 2: // electric piano: a case on legs
            g.drawRoundedRectangle (c.x - 34 * s, c.y - 12 * s, 68 * s, 14 * s, 3 * s, 2.0f * s);
            keys (c.x - 30 * s, c.y - 6 * s, 60 * s, 7 * s, 12, false);
            g.drawLine (c.x - 28 * s, c.y + 2 * s, c.x - 30 * s, c.y + 18 * s, 2.0f * s);
            g.drawLine (c.x + 28 * s, c.y + 2 * s, c.x + 30 * s, c.y + 18 * s, 2.0f * s);
            break;
        case 3: // clavier: a flat case with strings
            g.drawRoundedRectangle (c.x - 34 * s, c.y - 14 * s, 68 * s, 26 * s, 2 * s, 2.0f * s);
            for (int i = 0; i < 5; ++i)
                g.drawLine (c.x - 28 * s, c.y - 9 * s + (float) i * 3 * s, c.x + 28 * s, c.y - 11 * s + (float) i * 3 * s, 1.0f * s);
            keys (c.x - 30 * s, c.y + 4 * s, 60 * s, 7 * s, 12, false);
            break;
        case 4: // organ: drawbars
            for (int i = 0; i < 9; ++i)
            {
                // Nine drawbars with heights from 8 to 28 units. The offset row × 3 gives each
                // variant its own pattern: row 0 starts at 8 units, and row 1 starts at 15.5.
                const auto h = (8.0f + (float) ((i * 5 + row * 3) % 9) * 2.5f) * s;
                g.fillRoundedRectangle (c.x - 30 * s + (float) i * 7 * s, c.y - 18 * s, 4.5f * s, h, 1.5f * s);
            }
            g.drawLine (c.x - 34 * s, c.y - 18 * s, c.x + 34 * s, c.y - 18 * s, 1.5f * s);
            break;
        case 9: // strings and pads: layered waves
        case 17:
        {
            for (int k = 0; k < 3; ++k)
            {
                Path wave;
                // Forty-one points 1.7 units apart span -34..+34. The three waves sit 9 units
                // apart and are shifted in phase by k.
                for (int i = 0; i <= 40; ++i)
                {
                    const auto x = c.x - 34 * s + (float) i * 1.7f * s;
                    const auto y = c.y + ((float) k - 1.0f) * 9 * s + std::sin ((float) i * 0.35f + (float) k) * 5 * s;
                    // The first point starts the path, and the rest extend it.
                    i == 0 ? wave.startNewSubPath (x, y) : wave.lineTo (x, y);
                }
                g.strokePath (wave, stroke);
            }
            break;
        }
        case 10: // brass and winds: a bell
        {
            Path horn;
            horn.startNewSubPath (c.x - 30 * s, c.y - 3 * s);
            horn.lineTo (c.x + 8 * s, c.y - 3 * s);
            horn.quadraticTo (c.x + 20 * s, c.y - 4 * s, c.x + 30 * s, c.y - 16 * s);
            horn.lineTo (c.x + 30 * s, c.y + 16 * s);
            horn.quadraticTo (c.x + 20 * s, c.y + 4 * s, c.x + 8 * s, c.y + 3 * s);
            horn.lineTo (c.x - 30 * s, c.y + 3 * s);
            horn.closeSubPath();
            g.strokePath (horn, stroke);
            for (int i = 0; i < 3; ++i)
                g.fillEllipse (c.x - 16 * s + (float) i * 8 * s, c.y - 9 * s, 4 * s, 4 * s);
            break;
        }
        case 7: // leads and synths: a saw wave
        case 16:
        {
            Path saw;
            saw.startNewSubPath (c.x - 34 * s, c.y + 12 * s);
            for (int i = 0; i < 4; ++i)
            {
                const auto x = c.x - 34 * s + (float) i * 17 * s;
                saw.lineTo (x + 17 * s, c.y - 12 * s);
                saw.lineTo (x + 17 * s, c.y + 12 * s);
            }
            g.strokePath (saw, stroke);
            // Column 16 gets the same saw as column 7, with four small ellipses below it.
            if (column == 16)
                for (int i = 0; i < 4; ++i)
                    g.drawEllipse (c.x - 32 * s + (float) i * 17 * s, c.y + 14 * s, 6 * s, 4 * s, 1.5f * s);
            break;
        }
        case 13: // guitars and basses: a body and neck
        {
            g.drawEllipse (c.x - 32 * s, c.y - 12 * s, 26 * s, 24 * s, 2.2f * s);
            g.drawEllipse (c.x - 12 * s, c.y - 9 * s, 16 * s, 18 * s, 2.2f * s);
            g.fillRect (c.x + 4 * s, c.y - 2.5f * s, 28 * s, 5 * s);
            g.fillEllipse (c.x - 22 * s, c.y - 3 * s, 6 * s, 6 * s);
            break;
        }
        case 11: case 12: case 14: case 15: case 18: case 19: case 20:
        {
            // Further categories: a numbered badge.
            g.drawRoundedRectangle (c.x - 18 * s, c.y - 14 * s, 36 * s, 28 * s, 5 * s, 2.0f * s);
            g.setFont (sans (16.0f * s, true));
            g.drawText (String (column), Rectangle<float> (c.x - 18 * s, c.y - 14 * s, 36 * s, 28 * s), Justification::centred, false);
            break;
        }
        default:
            // Column 0 draws only a flat bar. Columns 5, 6 and 8, and anything outside the cases,
            // draw the drum.
            if (column == 0)
            {
                g.fillRect (c.x - 22 * s, c.y - 1.5f * s, 44 * s, 3 * s);
                break;
            }
            // Drums and percussion (and anything unnamed): a drum seen from the side.
            g.drawEllipse (c.x - 22 * s, c.y - 16 * s, 44 * s, 12 * s, 2.0f * s);
            g.drawLine (c.x - 22 * s, c.y - 10 * s, c.x - 22 * s, c.y + 10 * s, 2.0f * s);
            g.drawLine (c.x + 22 * s, c.y - 10 * s, c.x + 22 * s, c.y + 10 * s, 2.0f * s);
            g.drawLine (c.x - 22 * s, c.y + 10 * s, c.x + 22 * s, c.y + 10 * s, 2.0f * s);
            g.drawLine (c.x - 30 * s, c.y - 20 * s, c.x - 6 * s, c.y - 8 * s, 2.0f * s);
            break;
    }
    // Variants (rows) carry a row of small pips.
    for (int i = 0; i < row; ++i)
        g.fillEllipse (r.getRight() - 8 * s - (float) i * 6 * s, r.getY() + 4 * s, 3.5f * s, 3.5f * s);
}

Colour categoryTint (int column)
{
    static const uint32 tints[] = { 0xff6b7480, 0xff4fa3e0, 0xffe08a3c, 0xffc7b04a, 0xffd0583a, 0xff7d6bd6, 0xff5cc08a,
                                    0xff3ec6d6, 0xffe06090, 0xff66b0e8, 0xffe0b040, 0xff8fa0b4, 0xff8fa0b4, 0xffe07840,
                                    0xff8fa0b4, 0xff8fa0b4, 0xffd04848, 0xffa080e0, 0xff8fa0b4, 0xff8fa0b4, 0xff8fa0b4 };
    // Twenty-one tints. Columns below 0 or above 20 take the first or the last one.
    return Colour (tints[jlimit (0, 20, column)]);
}

void categoryIconSheet (Image& img)
{
    Graphics g (img);
    // A 21 × 5 grid of 100 × 50 cells, so the image must be at least 2100 × 250 to hold every
    // cell. Each cell has a faint fill and an outline in its column's tint.
    for (int col = 0; col < 21; ++col)
        for (int row = 0; row < 5; ++row)
        {
            const auto cell = Rectangle<float> ((float) col * 100.0f, (float) row * 50.0f, 100.0f, 50.0f).reduced (4.0f, 3.0f);
            const auto tint = categoryTint (col);
            g.setColour (tint.withAlpha (0.16f));
            g.fillRoundedRectangle (cell, 6.0f);
            g.setColour (tint.withAlpha (0.55f));
            g.drawRoundedRectangle (cell, 6.0f, 1.5f);
            categoryGlyph (g, cell.reduced (6.0f, 4.0f), col, row, tint.brighter (0.5f));
        }
}

void lcdPictureSheet (Image& img)
{
    Graphics g (img);
    for (int col = 0; col < 21; ++col)
        for (int row = 0; row < 5; ++row)
        {
            // Cells are 424 × 208, so the full sheet is 8904 × 1040. The glyph goes in a 180 × 120
            // box 230 pixels into its cell, with a halo around x 320.
            const auto cell = Rectangle<float> ((float) col * 424.0f, (float) row * 208.0f, 424.0f, 208.0f);
            const auto tint = categoryTint (col);
            ColourGradient bg (tint.darker (2.2f), cell.getX(), cell.getY(), Colour (0xff07090c), cell.getRight(), cell.getBottom(), false);
            g.setGradientFill (bg);
            g.fillRect (cell);
            // A soft halo behind the picture on the right.
            ColourGradient halo (tint.withAlpha (0.30f), cell.getX() + 320, cell.getY() + 104, tint.withAlpha (0.0f), cell.getX() + 420, cell.getY() + 104, true);
            g.setGradientFill (halo);
            g.fillRect (cell);
            categoryGlyph (g, Rectangle<float> (cell.getX() + 230, cell.getY() + 40, 180, 120), col, row, tint.brighter (0.7f).withAlpha (0.85f));
            g.setColour (Colour (0x18ffffff));
            // Faint scan lines every 4 pixels cover the glyph, and a 2-pixel black border closes
            // each cell.
            for (float y = cell.getY() + 3; y < cell.getBottom(); y += 4)
                g.fillRect (cell.getX(), y, cell.getWidth(), 1.0f);
            g.setColour (Colour (0xff000000));
            g.drawRect (cell, 2.0f);
        }
}

void lcdPlate (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    verticalGradient (g, r, Colour (0xff1e2a33), Colour (0xff0b1116));
    g.setColour (Colour (0x14ffffff));
    // Scan lines every 3 pixels from y 2, and a cyan line at y 24, inset by 8 on each side.
    for (int y = 2; y < img.getHeight(); y += 3)
        g.fillRect (0, y, img.getWidth(), 1);
    g.setColour (Colour (0x5000b4e6));
    g.fillRect (8.0f, 24.0f, r.getWidth() - 16.0f, 1.0f);
    g.setColour (Colour (0xff04070a));
    g.drawRect (r, 1.0f);
}

void namePlate (Image& img, bool strip)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    verticalGradient (g, r, Colour (0xff252b33), Colour (0xff11151a));
    g.setColour (Colour (0x30ffffff));
    g.fillRect (1.0f, 1.0f, r.getWidth() - 2, 1.0f);
    // Only the full plate gets the tinted band in rows 40 to 67. The strip variant has none.
    if (! strip)
    {
        g.setColour (Colour (0x2000b4e6));
        g.fillRect (3.0f, 40.0f, r.getWidth() - 6, 28.0f);
    }
    g.setColour (Colour (0xff05070a));
    g.drawRect (r, 1.0f);
}

void channelStripBackground (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    g.fillAll (Colour (0xff141414));
    g.setColour (Colour (0xff2a2d32));
    g.drawRect (r, 1.0f);
    // Two rows of six knobs, 22 pixels apart at y 8 and 42, each with a cyan bar under it. Then a
    // 4 × 4 block of buttons from x 146, 22 pixels apart across and 17 down.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i)
        {
            const auto k = Rectangle<float> (8.0f + (float) i * 22.0f, 8.0f + (float) row * 34.0f, 16.0f, 16.0f);
            g.setColour (Colour (0xff07080a));
            g.fillEllipse (k.expanded (1.5f));
            g.setGradientFill (ColourGradient (Colour (0xff555a62), k.getX(), k.getY(), Colour (0xff1a1c20), k.getRight(), k.getBottom(), false));
            g.fillEllipse (k);
            g.setColour (Colour (0x8000b4e6));
            g.fillRect (k.getX() + 2, k.getBottom() + 5, k.getWidth() - 4, 2.0f);
        }
    for (int i = 0; i < 16; ++i)
    {
        const auto b = Rectangle<float> (146.0f + (float) (i % 4) * 22.0f, 8.0f + (float) (i / 4) * 17.0f, 19.0f, 13.0f);
        verticalGradientRounded (g, b, 2.0f, Colour (0xff3b3f46), Colour (0xff1b1d21));
        g.setColour (Colour (0xff000000));
        g.drawRoundedRectangle (b, 2.0f, 1.0f);
    }
}

void stepPlateArt (Image& img, bool pressed)
{
    // Pressing swaps both gradient ends for darker blues. The rim and the 2-pixel corner stay the
    // same.
    plate (img, pressed ? Colour (0xff123a66) : Colour (0xff2466b0), pressed ? Colour (0xff0b2644) : Colour (0xff123d70), Colour (0xff050a12), 2.0f);
}

//==============================================================================
// Logo and About picture

void drawWordmark (Graphics& g, Rectangle<float> r, float height)
{
    const auto big = sans (height, true);
    // The second string uses 62 % of the height and extra kerning. Its width is measured with that
    // same kerned font, so the underline matches the drawn text.
    const auto small = sans (height * 0.62f, false);
    const String first ("ZQ 6"), second ("VOXLET");
    const auto w1 = big.getStringWidthFloat (first);
    const auto w2 = small.withExtraKerningFactor (0.25f).getStringWidthFloat (second);
    const auto gap = height * 0.35f;
    // Right-aligned: x is set so that the first string, the gap and the second string end exactly
    // at r's right edge.
    auto x = r.getRight() - (w1 + gap + w2);
    // The baseline is 36 % of the height below r's centre.
    const auto baseline = r.getCentreY() + height * 0.36f;

    GlyphArrangement ga;
    ga.addLineOfText (big, first, x, baseline);
    Path p;
    ga.createPath (p);
    g.setGradientFill (ColourGradient (Colour (0xffffffff), 0, baseline - height, Colour (0xffb8c4d0), 0, baseline, false));
    g.fillPath (p);

    GlyphArrangement gb;
    gb.addLineOfText (small.withExtraKerningFactor (0.25f), second, x + w1 + gap, baseline);
    Path q;
    gb.createPath (q);
    g.setColour (cyan);
    g.fillPath (q);

    // The underline sits 14 % of the height below the baseline, is at least 1 pixel thick, and is
    // as wide as the second string.
    g.setColour (cyan.withAlpha (0.8f));
    g.fillRect (x + w1 + gap, baseline + height * 0.14f, w2, jmax (1.0f, height * 0.05f));
}

/** The key-range strip of a zone row: white keys 5 pixels apart, black keys over them,
    35 pixels an octave (key n starts at its offset in 0 4 5 9 10 15 19 20 24 25 29 30). */
void zoneKeyStrip (Image& img)
{
    Graphics g (img);
    const auto w = img.getWidth(), h = img.getHeight();
    verticalGradient (g, img.getBounds().toFloat(), Colour (0xfff4f4f0), Colour (0xffcfd0cc));
    g.setColour (Colour (0xff55585c));
    // A key border every 5 pixels gives the white keys.
    for (int x = 0; x < w; x += 5)
        g.fillRect (x, 0, 1, h);
    static const int blackOffsets[] = { 4, 9, 19, 24, 29 };
    g.setColour (Colour (0xff15171a));
    for (int octave = 0; octave * 35 < w; ++octave)
        for (auto o : blackOffsets)
            g.fillRect (octave * 35 + o - 1, 0, 3, h * 6 / 10);
    g.setColour (Colour (0xff0b0e12));
    g.drawRect (0, 0, w, h, 1);
}

/** The small picture on every row of the multi list: three stacked key zones. */
void multiIcon (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat().reduced (1.0f);
    g.setColour (Colour (0xff1b2026));
    g.fillRoundedRectangle (r, 3.0f);
    const Colour zones[] = { cyan, amber, red };
    for (int i = 0; i < 3; ++i)
    {
        g.setColour (zones[i].withAlpha (0.9f));
        // Three 24 × 4 bars, each 8 pixels further right and 6 further down than the one before.
        g.fillRoundedRectangle (r.getX() + 4.0f + 8.0f * (float) i, r.getY() + 3.0f + 6.0f * (float) i, 24.0f, 4.0f, 1.5f);
    }
    g.setColour (Colour (0xff8a96a3));
    g.drawRoundedRectangle (r, 3.0f, 1.0f);
}

void logo (Image& img)
{
    Graphics g (img);
    const auto r = img.getBounds().toFloat();
    g.setColour (Colour (0xff8c96a0));
    g.setFont (sans (20.0f, true).withExtraKerningFactor (0.35f));
    // The first text is right-justified in a 30-pixel band, 22 pixels down, ending 330 pixels
    // short of the right edge. The wordmark fills the part from x 180 on.
    g.drawText ("TALMAREN", r.withTrimmedRight (330.0f).withTrimmedTop (22.0f).withHeight (30.0f), Justification::centredRight, false);
    drawWordmark (g, r.withTrimmedLeft (180.0f), 56.0f);
}

void aboutPicture (Image& img)
{
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    // The background, floor light and body are placed in fractions of w and h.
    ColourGradient bg (Colour (0xff1b2a38), w * 0.5f, h * 0.35f, Colour (0xff05070a), w, h, true);
    g.setGradientFill (bg);
    g.fillAll();
    // Stage floor light.
    ColourGradient floor (cyan.withAlpha (0.22f), w * 0.5f, h * 0.78f, cyan.withAlpha (0.0f), w * 0.95f, h * 0.78f, true);
    g.setGradientFill (floor);
    g.fillEllipse (w * 0.05f, h * 0.66f, w * 0.9f, h * 0.24f);

    // The instrument: a slim stage piano seen from the front, slightly above.
    const auto body = Rectangle<float> (w * 0.08f, h * 0.44f, w * 0.84f, h * 0.2f);
    g.setColour (Colour (0xaa000000));
    g.fillRoundedRectangle (body.translated (0, 18).expanded (10, 4), 18.0f);
    verticalGradientRounded (g, body, 12.0f, Colour (0xff3a3f47), Colour (0xff101216));
    g.setColour (Colour (0x60ffffff));
    g.drawLine (body.getX() + 12, body.getY() + 1.5f, body.getRight() - 12, body.getY() + 1.5f, 2.0f);
    // Wooden cheeks.
    for (auto x : { body.getX() - 6.0f, body.getRight() - 22.0f })
        verticalGradientRounded (g, { x, body.getY() - 4, 28, body.getHeight() + 8 }, 8.0f, Colour (0xff6a4228), Colour (0xff2e1b0e));
    // Panel: knobs, a display and LEDs.
    const auto panel = body.reduced (40, 12).withHeight (body.getHeight() * 0.38f);
    // The panel's knobs, display and lights use fixed pixel offsets from the panel's corner: knobs
    // every 44 pixels, the display at +420 and the lights at +600. They keep this spacing at any
    // width.
    for (int i = 0; i < 9; ++i)
        drawKnobFace (g, { panel.getX() + (float) i * 44.0f, panel.getY() - 4, 40, 40 }, (float) ((i * 37) % 100) / 100.0f, true);
    const auto lcd = Rectangle<float> (panel.getX() + 420, panel.getY() + 2, 150, 34);
    verticalGradientRounded (g, lcd, 3.0f, Colour (0xff163c52), Colour (0xff0a1c28));
    g.setColour (cyan);
    g.setFont (sans (14.0f, true));
    g.drawText ("ZQ 6", lcd.reduced (8, 0), Justification::centredLeft, false);
    for (int i = 0; i < 10; ++i)
    {
        // Ten lights in two rows of five. Those with i % 3 == 0, which are 0, 3, 6 and 9, are lit
        // cyan.
        g.setColour (i % 3 == 0 ? cyan : Colour (0xff2a3a44));
        g.fillRoundedRectangle (panel.getX() + 600 + (float) (i % 5) * 22.0f, panel.getY() + 6 + (float) (i / 5) * 16.0f, 14, 6, 2);
    }
    // The keyboard.
    const auto keybed = Rectangle<float> (body.getX() + 30, body.getBottom() - body.getHeight() * 0.5f, body.getWidth() - 60, body.getHeight() * 0.46f);
    const int whites = 52;
    // Fifty-two white keys share the keybed width evenly, with a 1-pixel gap between neighbours.
    const auto kw = keybed.getWidth() / (float) whites;
    for (int i = 0; i < whites; ++i)
    {
        const auto k = Rectangle<float> (keybed.getX() + kw * (float) i, keybed.getY(), kw - 1.0f, keybed.getHeight());
        verticalGradientRounded (g, k, 1.5f, Colour (0xfff2efe8), Colour (0xffcfcac0));
    }
    for (int i = 0; i < whites - 1; ++i)
    {
        const auto n = (i + 5) % 7; // the keyboard starts on A
        // Positions 2 and 6 of the seven-key cycle have no black key after them. i = 1 gives n = 6
        // and is skipped.
        if (n == 2 || n == 6)
            continue;
        const auto k = Rectangle<float> (keybed.getX() + kw * ((float) i + 0.68f), keybed.getY(), kw * 0.62f, keybed.getHeight() * 0.6f);
        verticalGradientRounded (g, k, 1.0f, Colour (0xff2a2b2f), Colour (0xff050506));
    }
    drawWordmark (g, { w * 0.1f, h * 0.12f, w * 0.8f, 120.0f }, 110.0f);
    g.setColour (Colour (0xff9aa6b2));
    g.setFont (sans (24.0f).withExtraKerningFactor (0.3f));
    // CharPointer_UTF8 makes the escaped bytes be read as UTF-8, not as single characters.
    g.drawText (String (CharPointer_UTF8 ("EDITOR  \xc2\xb7  LIBRARIAN  \xc2\xb7  CONTROLLER")), Rectangle<float> (0, h * 0.3f, w * 0.9f, 40), Justification::centredRight, false);
}

//==============================================================================
//==============================================================================
// The program selector's quick-edit pictures.

/** The organ panel: a dark cabinet front with a slot under each of nine drawbars and a
    rail for the switches. */
void organPicture (Image& img)
{
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    ColourGradient body (Colour (0xff2a1a10), 0, 0, Colour (0xff120b07), 0, h, false);
    g.setGradientFill (body);
    g.fillAll();
    // A faint line every 3 pixels, with alpha scaled by 0.5 + 0.5 × noise, from 0 to 1 per line.
    for (int y = 0; y < img.getHeight(); y += 3)
    {
        g.setColour (Colour (0x0effffff).withMultipliedAlpha (0.5f + 0.5f * hashNoise (0, y, 71)));
        g.drawHorizontalLine (y, 0, w);
    }
    // The switch rail and the drawbar slots (page x minus the 100-pixel left part).
    verticalGradientRounded (g, { 240, 100, 600, 54 }, 6.0f, Colour (0xff3a3f47), Colour (0xff15181c));
    for (int i = 0; i < 9; ++i)
    {
        // Nine drawbar slots, 66 pixels apart, whose left edges start at x 258.
        const auto x = 260.0f + 66.0f * (float) i;
        verticalGradientRounded (g, { x - 2, 196, 32, 25 }, 3.0f, Colour (0xff050505), Colour (0xff1c1c1c));
    }
    g.setColour (Colour (0x60ffffff));
    g.drawLine (0, 1.5f, w, 1.5f, 1.0f);
}

/** The synthesis panel: a steel front with a lit strip across it at y 142. */
void synthPicture (Image& img)
{
    Graphics g (img);
    const auto w = (float) img.getWidth(), h = (float) img.getHeight();
    ColourGradient body (Colour (0xff2b3038), 0, 0, Colour (0xff14171b), 0, h, false);
    g.setGradientFill (body);
    g.fillAll();
    // The lit strip covers rows 142 to 165, fading from translucent cyan to a dark colour. A light
    // line marks its top.
    ColourGradient strip (cyan.withAlpha (0.55f), 0, 142, Colour (0xff0b2a36), 0, 166, false);
    g.setGradientFill (strip);
    g.fillRect (0.0f, 142.0f, w, 24.0f);
    g.setColour (Colour (0x80ffffff));
    g.drawHorizontalLine (142, 0, w);
}

/** A drawbar: a steel rod with a coloured handle at its end. */
void drawbarHandle (Image& img, Colour handle)
{
    Graphics g (img);
    // The rod is 10 pixels wide at x 11 and 104 pixels long. The 30 × 50 handle starts at y 100,
    // so it covers the rod's end.
    verticalGradientRounded (g, { 11, 0, 10, 104 }, 2.0f, Colour (0xffb8bcc2), Colour (0xff5c6066));
    verticalGradientRounded (g, { 1, 100, 30, 50 }, 6.0f, handle.brighter (0.35f), handle.darker (0.6f));
    g.setColour (Colour (0x50ffffff));
    g.drawLine (6, 104, 26, 104, 1.5f);
}

std::map<String, Painter> buildPainters()
{
    // Maps each name to its Painter. Several names share a drawing and differ only in arguments,
    // for example the two gloss names.
    std::map<String, Painter> p;
    p["skinTexture202328"] = meshTexture (Colour (0xff202328), 1);
    p["skinTexture191a1e"] = meshTexture (Colour (0xff191a1e), 2);
    p["skinTexture424450"] = meshTexture (steel, 3);

    // Frame corners are 10-pixel tiles with radius 8 and a 4-pixel band. The quadrant signs pick
    // the corner: -1 is left or top.
    p["frameCornerTopLeft"] = bandCorner (10, 8.0f, 4.0f, -1, -1, frameBand);
    p["frameCornerTopRight"] = bandCorner (10, 8.0f, 4.0f, 1, -1, frameBand);
    p["frameCornerBottomRight"] = bandCorner (10, 8.0f, 4.0f, 1, 1, frameBand);
    p["frameCornerBottomLeft"] = bandCorner (10, 8.0f, 4.0f, -1, 1, frameBand);
    // Each edge has its own seed, so the streaks on the four sides differ.
    p["frameEdgeTop"] = bandEdge (true, true, 4.0f, frameBand, 41);
    p["frameEdgeBottom"] = bandEdge (true, false, 4.0f, frameBand, 42);
    p["frameEdgeLeft"] = bandEdge (false, true, 4.0f, frameBand, 43);
    p["frameEdgeRight"] = bandEdge (false, false, 4.0f, frameBand, 44);

    p["mixerEdgeTop"] = bandEdge (true, true, 7.0f, mixerBand, 51);
    p["mixerEdgeBottom"] = bandEdge (true, false, 7.0f, mixerBand, 52);
    p["mixerEdgeLeft"] = bandEdge (false, true, 7.0f, mixerBand, 53);
    p["mixerEdgeRight"] = bandEdge (false, false, 7.0f, mixerBand, 54);
    // Mixer corners are 7-pixel tiles whose radius and band are both 7, so the band reaches right
    // to the arc centre.
    p["mixerCornerTopLeft"] = bandCorner (7, 7.0f, 7.0f, -1, -1, mixerBand);
    p["mixerCornerTopRight"] = bandCorner (7, 7.0f, 7.0f, 1, -1, mixerBand);
    p["mixerCornerBottomLeft"] = bandCorner (7, 7.0f, 7.0f, -1, 1, mixerBand);
    p["mixerCornerBottomRight"] = bandCorner (7, 7.0f, 7.0f, 1, 1, mixerBand);
    p["mixerHeaderStrip"] = mixerHeaderStrip;
    p["mixerOverlay"] = mixerOverlay;

    p["knobStrip"] = knobStrip;
    p["knobShadow"] = knobShadow;
    p["faderCapSheet"] = faderCapSheet;
    p["miniKnobStrip"] = miniKnobStrip;
    p["channelStripBackground"] = channelStripBackground;

    p["barFrame"] = barFrame;
    p["barGlowOff"] = [] (Image& i) { barGlow (i, Colour (0xff4a4e55), false); };
    p["barGlowRed"] = [] (Image& i) { barGlow (i, red, true); };
    p["barGlowBlue"] = [] (Image& i) { barGlow (i, blue, true); };
    p["barGlowCyan"] = [] (Image& i) { barGlow (i, cyan, true); };

    p["whiteKeyUp"] = [] (Image& i) { whiteKey (i, false); };
    p["whiteKeyDown"] = [] (Image& i) { whiteKey (i, true); };
    p["blackKeyUp"] = [] (Image& i) { blackKey (i, false); };
    p["blackKeyDown"] = [] (Image& i) { blackKey (i, true); };

    p["buttonFace"] = [] (Image& i) { keyFace (i, false, false); };
    p["buttonFacePressed"] = [] (Image& i) { keyFace (i, true, false); };
    p["buttonFaceEnd"] = [] (Image& i) { keyFace (i, false, true); };
    p["buttonFacePressedEnd"] = [] (Image& i) { keyFace (i, true, true); };
    p["ledOff"] = [] (Image& i) { led (i, false); };
    p["ledOn"] = [] (Image& i) { led (i, true); };
    p["keyFaceDark"] = [] (Image& i) { keyFacePlain (i, false); };
    p["keyFaceLight"] = [] (Image& i) { keyFacePlain (i, true); };

    p["pushBarFace"] = [] (Image& i) { texturedPlate (i, Colour (0xff2b2f35), false); };
    p["pushBarEnd"] = [] (Image& i) { texturedPlate (i, Colour (0xff2b2f35), true); };
    p["pushBarGloss"] = gloss;
    p["sliderCap"] = sliderCap;
    p["sliderTrack"] = sliderTrack;
    p["sliderTick"] = sliderTick;
    p["switchOff"] = [] (Image& i) { switchFace (i, false); };
    p["switchOn"] = [] (Image& i) { switchFace (i, true); };
    p["numberPlate"] = [] (Image& i) { plate (i, Colour (0xff1a1f25), Colour (0xff0b0e11), Colour (0xff000000), 2.0f); };
    p["stepPlate"] = [] (Image& i) { stepPlateArt (i, false); };
    p["stepPlatePressed"] = [] (Image& i) { stepPlateArt (i, true); };
    // Makes four keys for each letter, plain, lit, pressed and lit-pressed, eight in all. Each
    // lambda holds its letter by value.
    for (auto letter : { "M", "S" })
    {
        const String l (letter);
        p["smallKey" + l] = [l] (Image& i) { smallKey (i, l, false, false); };
        p["smallKey" + l + "Lit"] = [l] (Image& i) { smallKey (i, l, true, false); };
        p["smallKey" + l + "Pressed"] = [l] (Image& i) { smallKey (i, l, false, true); };
        p["smallKey" + l + "LitPressed"] = [l] (Image& i) { smallKey (i, l, true, true); };
    }
    p["dataEntryKnob"] = dataEntryKnob;

    p["woodSide"] = woodSide;
    p["windowButtons"] = windowButtons;
    p["gridBackground"] = gridBackground;
    p["gridThumb"] = gridThumb;
    p["gridRow"] = [] (Image& i) { gridRow (i, false); };
    p["gridRowSelected"] = [] (Image& i) { gridRow (i, true); };
    p["categoryIconSheet"] = categoryIconSheet;
    p["lcdPlate"] = lcdPlate;
    p["lcdPictureSheet"] = lcdPictureSheet;
    p["namePlate"] = [] (Image& i) { namePlate (i, false); };
    p["nameStrip"] = [] (Image& i) { namePlate (i, true); };
    p["wheelStrip"] = wheelStrip;
    p["meterStrip"] = meterStrip;

    p["fieldBody"] = [] (Image& i) { texturedPlate (i, Colour (0xff23272d), false); };
    p["fieldEnd"] = [] (Image& i) { texturedPlate (i, Colour (0xff23272d), true); };
    p["fieldGloss"] = gloss;
    p["slimFieldBody"] = [] (Image& i) { texturedPlate (i, Colour (0xff1f2328), false); };
    p["slimFieldEnd"] = [] (Image& i) { texturedPlate (i, Colour (0xff1f2328), true); };
    p["programFieldBody"] = [] (Image& i) { texturedPlate (i, Colour (0xff173048), false); };

    p["logo"] = logo;
    p["aboutPicture"] = aboutPicture;

    p["organPicture"] = organPicture;
    p["synthPicture"] = synthPicture;
    p["drawbarBrown"] = [] (Image& i) { drawbarHandle (i, Colour (0xff6b3a1c)); };
    p["drawbarWhite"] = [] (Image& i) { drawbarHandle (i, Colour (0xffe8e4da)); };
    p["drawbarBlack"] = [] (Image& i) { drawbarHandle (i, Colour (0xff202020)); };
    p["zoneKeyStrip"] = zoneKeyStrip;
    p["multiIcon"] = multiIcon;
    return p;
}
} // namespace

Painter findPainter (const String& name)
{
    // Built once, on the first call, as a function-local static. Later calls only search the map.
    static const auto painters = buildPainters();
    const auto it = painters.find (name);
    // An unknown name gives a default-constructed, empty Painter, which the caller has to check
    // before calling it.
    return it != painters.end() ? it->second : Painter();
}

// Only stores the faces; nothing is redrawn. Images painted after this call use them, including
// those from painters returned earlier.
void setTypefaces (Typeface::Ptr regular, Typeface::Ptr bold)
{
    regularFace = regular;
    boldFace = bold;
}
} // namespace SkinArt
