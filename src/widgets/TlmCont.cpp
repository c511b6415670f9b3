/*
 * Holds one clamped value with its cached text and font, changes it from presses, drags, wheel
 * steps and popup choices, and paints it on the style's skin pictures. setValueAndNotify both
 * queues a kind 17 event word and sends the parameter block, while a popup choice only queues the
 * event. Call setParameter before setStyleAndBounds, because the latter reads maximum to set the
 * drag rate and the colours.
 */
#include "widgets/TlmCont.h"

#include "model/RN3Class.h"
#include "widgets/ControlEvent.h"
#include "widgets/ParameterBlockSender.h"
#include "widgets/SkinImage.h"
#include "widgets/ValueMenuPopup.h"

TlmCont::TlmCont (RN3Class* m, ParameterBlockSender* s)
    : model (m), sender (s)
{
    updateFont();
    updateValueText();
}

TlmCont::~TlmCont()
{
    stopTimer();
}

void TlmCont::setParameter (int p, const juce::String& l, int minValue, int maxValue, int kind)
{
    parameter = (juce::uint8) p;
    label = l;
    minimum = minValue;
    maximum = maxValue;
    displayKind = kind;
    value = minimum;
    updateValueText();
}

void TlmCont::setStyleAndBounds (int x, int y, int w, int h, int s)
{
    style = s;
    homeBounds = { (float) x, (float) y, (float) w, (float) h };
    // Any appearance other than 1 picks the style's colours; a later setAppearance (1) replaces
    // the body picture loaded below.
    setAppearance (99);
    // Small ranges need more travel per step to be playable.
    if (maximum < 15)
        dragPixelsPerStep = 15.0f;
    const auto slim = style == slimField;
    bodyImage = SkinImage::get (slim ? "slimFieldBody" : "fieldBody");
    endImage = SkinImage::get (slim ? "slimFieldEnd" : "fieldEnd");
    glossImage = SkinImage::get ("fieldGloss");
    setBounds (x, y, w, h);
}

void TlmCont::setAppearance (int appearance)
{
    if (appearance == 1)
    {
        bodyImage = SkinImage::get ("programFieldBody");
        valueColour = juce::Colour (0xffffffff);
        valueJustification = juce::Justification::centred;
        valueFontStyle = juce::Font::bold;
        updateFont();
        return;
    }
    labelColour = juce::Colour (0xddffffff);
    if (style == slimField)
        valueColour = juce::Colour (maximum - minimum < 4 ? 0xffeeeeee : 0xffdadada);
    else
        valueColour = juce::Colour (0xfffcfcfc);
}

void TlmCont::setValue (int v)
{
    // The upper bound is never below minimum, so an inverted range pins every value to minimum. An
    // unchanged value returns before the text is rebuilt or the field repaints.
    v = juce::jlimit (minimum, juce::jmax (minimum, maximum), v);
    if (v == value)
        return;
    value = v;
    updateValueText();
    repaint();
}

void TlmCont::setValueAndNotify (int v)
{
    v = juce::jlimit (minimum, juce::jmax (minimum, maximum), v);
    if (v == value)
        return;
    // setValue clamps again and repaints. The early return above keeps an unchanged value from
    // posting or sending.
    setValue (v);
    postValueEvent();
    sendValue();
}

void TlmCont::stepUp()
{
    // Below maximum the value steps up by one; at maximum it wraps to minimum. When minimum equals
    // maximum, the first branch asks for maximum plus one, which clamps back to the same value and
    // posts nothing.
    if (value == minimum || value < maximum)
        setValueAndNotify (value + 1);
    else if (value == maximum)
        setValueAndNotify (minimum);
    repaint();
}

void TlmCont::postValueEvent()
{
    // The packed word carries kind 17, the parameter, sub, channel and the new value.
    pendingEvents.add (ControlEvent::pack (17, parameter, sub, channel, value));
    sendChangeMessage();
}

void TlmCont::postEvent (int kind, int p, int ch)
{
    pendingEvents.add (ControlEvent::pack (kind, p & 0xFFFF, 0, ch, 0));
    sendChangeMessage();
}

juce::Array<juce::int64> TlmCont::takePendingEvents()
{
    juce::Array<juce::int64> taken;
    taken.swapWith (pendingEvents);
    return taken;
}

void TlmCont::sendValue()
{
    // A zero in address byte 110 means the field is unbound. applyToProgram picks the block's
    // first argument, 1 or 0.
    if (address110 == 0 || sender == nullptr)
        return;
    sender->sendParameterBlock (applyToProgram ? 1 : 0, address110, channel, address111, address112, address113,
                               address114, value);
}

void TlmCont::press (int x, int y)
{
    // A locked field still announces the press with a change message, but it changes no state and
    // queues no event.
    if (locked)
    {
        sendChangeMessage();
        return;
    }
    downX = x;
    downY = y;
    switch (style)
    {
        case popupField: pressed = true; break;
        case slimField:
            // Ranges of at most four values step on each press; wider ranges start a drag from the
            // current value.
            if (maximum - minimum < 4)
            {
                stepUp();
            }
            else
            {
                dragStartValue = value;
                dragging = true;
                repaint();
            }
            break;
        case programField:
            pressed = true;
            // Only a press below the top 10 pixels repaints. pressed is set either way, so the
            // release still posts kind 18.
            if (y > 10)
                repaint();
            break;
        default: break;
    }
}

void TlmCont::dragTo (int x, int y)
{
    if (locked || style != slimField || ! dragging)
        return;
    // Right and up raise the value; each axis is truncated toward zero by itself.
    const auto across = (int) ((float) (x - downX) / dragPixelsPerStep);
    // At 15 pixels per step, moving 31 right and 16 down gives 2 across and 1 down, so the value
    // becomes the start value plus 1.
    const auto down = (int) ((float) (y - downY) / dragPixelsPerStep);
    setValueAndNotify (dragStartValue + across - down);
}

void TlmCont::release()
{
    if (locked)
        return;
    switch (style)
    {
        case popupField:
            if (! pressed)
                break;
            pressed = false;
            if (maximum - minimum < 4)
            {
                stepUp();
            }
            else
            {
                // A chooser that has been set takes precedence. With no chooser and no model,
                // nothing is chosen.
                const auto chosen = chooseValue ? chooseValue (displayKind, minimum, maximum)
                                  : model != nullptr ? ValueMenuPopup::choose (*model, displayKind, minimum, maximum)
                                                     : std::nullopt;
                // A dismissed popup changes nothing; a negative choice ("NONE") is a value.
                if (chosen.has_value())
                {
                    // Unlike setValueAndNotify, this queues kind 17 without sending the parameter
                    // block. It also queues the event when the chosen value equals the current
                    // one.
                    setValue (*chosen);
                    postValueEvent();
                }
            }
            break;
        case programField:
            if (pressed)
                postEvent (18, parameter, channel);
            pressed = dragging = false;
            break;
        case slimField: pressed = dragging = false; break;
        default: break;
    }
}

void TlmCont::wheel (float deltaY)
{
    // Each wheel event moves one step whatever its size; a zero delta does nothing.
    if (deltaY > 0.0f)
        setValueAndNotify (value + 1);
    else if (deltaY < 0.0f)
        setValueAndNotify (value - 1);
}

void TlmCont::updateValueText()
{
    valueText = model != nullptr ? model->getValueText (displayKind, value) : juce::String (value);
}

void TlmCont::updateFont()
{
    valueFont = juce::Font ("Arial", valueFontHeight * scale, valueFontStyle);
}

void TlmCont::paint (juce::Graphics& g)
{
    // homeBounds keeps the unscaled width set by setStyleAndBounds. Every destination size passes
    // through scaled, while source rectangles stay in picture pixels.
    const auto w = homeBounds.getWidth();
    auto drawPart = [&g] (const juce::Image& image, int dx, int dy, int dw, int dh, int sw, int sh)
    {
        if (image.isValid() && dw > 0 && dh > 0)
            g.drawImage (image, dx, dy, dw, dh, 0, 0, sw, sh);
    };

    int textY = 0;
    switch (style)
    {
        case slimField:
            // The body is drawn 200 pixels wide, and the end piece is drawn over it at the last 14
            // pixels of the field's width.
            drawPart (bodyImage, 0, 0, scaled (200), scaled (16), 200, 18);
            drawPart (endImage, scaled (w - 14), 0, scaled (14), scaled (16), 14, 18);
            drawPart (glossImage, 0, 0, scaled (w), scaled (18), 100, 18);
            textY = 1;
            break;
        case programField:
            drawPart (bodyImage, 0, 0, scaled (180), scaled (24), 180, 24);
            textY = 5;
            break;
        default:
            drawPart (bodyImage, 0, 0, scaled (200), scaled (22), 200, 22);
            drawPart (endImage, scaled (w - 14), 0, scaled (14), scaled (22), 14, 22);
            drawPart (glossImage, 0, 0, scaled (w), scaled (18), 100, 22);
            textY = 4;
            break;
    }
    g.setColour (valueColour);
    g.setFont (valueFont);
    g.drawText (valueText, 0, scaled ((float) textY), scaled (w), scaled (14), juce::Justification (valueJustification), false);
}
