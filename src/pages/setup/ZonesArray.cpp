/*
 * Builds five fixed rows of zone controls once, then only refills, shows or hides them for each
 * multi. Each row has a status, program, low key and high key field, a key strip and a courtain;
 * the editor owns all of them as child components and deletes them when it is destroyed. showSetup
 * reads a multi through ZoneRows and pushes its values into the fields and strips. Changes come
 * back through changeListenerCallback, where a moved key field or strip brings its partner along
 * and the values go out; every field event is then discarded.
 */
#include "pages/setup/ZonesArray.h"

#include "core/MidiCntrState.h"
#include "pages/setup/ZoneRows.h"
#include "pages/setup/ZoneKeyClass.h"
#include "pages/setup/courtain.h"
#include "widgets/TlmCont.h"

namespace
{
constexpr int zoneSection = 43;
constexpr int statusNumber = 2;
constexpr int programNumber = 93;
} // namespace

ZonesArray::ZonesArray (MidiCntrState* o) : owner (o)
{
    buildRows();
}

ZonesArray::~ZonesArray()
{
    for (int i = getNumChildComponents(); --i >= 0;)
        delete getChildComponent (i);
}

TlmCont* ZonesArray::makeField (int row, int parameter, const juce::String& label, int minimum, int maximum,
                                int displayKind, int address114, int style, juce::Rectangle<int> bounds)
{
    auto* f = new TlmCont (&owner->model, owner);
    f->setParameter (parameter, label, minimum, maximum, displayKind);
    f->sub = zoneSection;
    f->channel = 0;
    f->address110 = 5;
    f->address111 = (juce::uint8) row;
    f->address112 = 0;
    f->address113 = 0;
    // Each field's address is 5, row, 0, 0, address114, so the five rows differ only in the row
    // byte.
    f->address114 = (juce::uint8) address114;
    f->scale = 1.0f;
    f->locked = locked;
    f->setStyleAndBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(), style);
    addChildComponent (f);
    return f;
}

void ZonesArray::buildRows()
{
    for (int i = 0; i < rowCount; ++i)
    {
        const auto y = rowPitch * i;

        // The courtain is added before the row's fields, so it starts below them in z-order;
        // showSetup raises it when the row is covered.
        auto* cover = new courtain();
        addChildComponent (cover);
        cover->addChangeListener (this);
        courtains.add (cover);

        auto* low = makeField (i, 17, "Key Zone Low", 0, 127, 777, 15, TlmCont::slimField, { 168, y + 10, 36, 18 });
        low->dragPixelsPerStep = 3.0f;
        auto* high = makeField (i, 18, "Key Zone High", 0, 127, 777, 16, TlmCont::slimField, { 552, y + 10, 36, 18 });
        high->dragPixelsPerStep = 3.0f;
        auto* program = makeField (i, programNumber, "Program Assign", 0, 8191, 2100, 14, TlmCont::programField,
                                   { 25, y + 9, 140, 22 });
        program->setAppearance (1);
        // The status field sits at x -100, outside the editor, and gets no listener; it only holds
        // the value showSetup gives it.
        auto* status = makeField (i, statusNumber, "Status", 1, 2, 327, 0, TlmCont::popupField, { -100, y + 9, 80, 18 });

        for (auto* f : { low, high, program })
            f->addChangeListener (this);

        auto* strip = new ZoneKeyClass();
        addChildComponent (strip);
        strip->setBounds (206, y + 11, ZoneKeyClass::stripWidth, ZoneKeyClass::stripHeight);
        strip->scale = 1.0f;
        strip->clickOnly = locked;
        strip->addChangeListener (this);

        lowFields.add (low);
        highFields.add (high);
        programFields.add (program);
        statusFields.add (status);
        keyStrips.add (strip);
    }
}

void ZonesArray::showAllRows()
{
    for (int i = 0; i < rowCount; ++i)
        for (juce::Component* c : { (juce::Component*) lowFields[i], (juce::Component*) highFields[i],
                                    (juce::Component*) programFields[i], (juce::Component*) keyStrips[i] })
        {
            // Hiding and then showing puts each child through a real visibility change, even if it
            // was already visible.
            c->setVisible (false);
            c->setVisible (true);
        }
    repaint();
}

void ZonesArray::showSetup (ObjMultiClass* multi)
{
    if (multi == nullptr)
        return;

    const auto shownRows = ZoneRows::read (*multi);
    zoneCount = shownRows.zoneCount;

    for (int i = 0; i < rowCount; ++i)
    {
        const auto& row = shownRows.rows[(size_t) i];
        // Rows that are not shown keep their old values and are only hidden below.
        if (row.shown)
        {
            statusFields[i]->setValue (row.status);
            programFields[i]->setValue (row.program);
            lowFields[i]->setValue (row.low);
            highFields[i]->setValue (row.high);
            keyStrips[i]->low = row.low;
            keyStrips[i]->high = row.high;
            keyStrips[i]->repaint();
        }
        for (juce::Component* c : { (juce::Component*) programFields[i], (juce::Component*) lowFields[i],
                                    (juce::Component*) highFields[i], (juce::Component*) keyStrips[i] })
            c->setVisible (row.shown);

        auto* cover = courtains[i];
        if (row.shown && row.covered)
        {
            cover->setBounds (25, 8 + rowPitch * i, 564, 26);
            cover->setVisible (true);
            // Switching always-on-top off and on raises the cover above the fields added after it,
            // so the cover takes presses meant for them.
            cover->setAlwaysOnTop (false);
            cover->setAlwaysOnTop (true);
        }
        else
        {
            // A courtain for an uncovered row is moved off the editor instead of being hidden.
            cover->setBounds (-10, -10, 5, 5);
        }
    }

    repaint();
}

void ZonesArray::keepRange (int row, bool lowMoved)
{
    auto* low = lowFields[row];
    auto* high = highFields[row];
    // Equal keys also get here, but then the follower already holds the value and nothing is sent.
    // If low is moved to 60 while high is 50, high becomes 60 and is sent.
    if (high->getValue() <= low->getValue())
    {
        // The key that follows goes to the instrument as well, so both keep one range.
        auto* follower = lowMoved ? high : low;
        const auto before = follower->getValue();
        follower->setValue (lowMoved ? low->getValue() : high->getValue());
        if (follower->getValue() != before)
            follower->sendValue();
    }

    keyStrips[row]->low = low->getValue();
    keyStrips[row]->high = high->getValue();
    keyStrips[row]->repaint();
}

void ZonesArray::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < rowCount; ++i)
    {
        // Only one row's child can be the source, so the loop stops after that row; a courtain or
        // a program field matches nothing here and the loop simply runs out.
        if (source == lowFields[i] || source == highFields[i])
        {
            keepRange (i, source == lowFields[i]);
        }
        else if (source == keyStrips[i])
        {
            auto* strip = keyStrips[i];
            auto* low = lowFields[i];
            auto* high = highFields[i];
            // A strip move shifts the whole range, so both keys are set and both are sent.
            low->setValue (strip->low);
            low->postValueEvent();
            low->sendValue();
            high->setValue (strip->high);
            high->postValueEvent();
            high->sendValue();
        }
        else
        {
            continue;
        }
        break;
    }

    // Nothing reads the fields' events: they are dropped so they cannot pile up.
    for (auto* list : { &lowFields, &highFields, &programFields })
        for (auto* f : *list)
            if (f->getNumPendingEvents() > 0)
                f->takePendingEvents();
}

void ZonesArray::paint (juce::Graphics& g)
{
    owner->feelAndLook.fillSkinRect (g, 0, 0, getWidth(), getHeight(), owner->feelAndLook.pageColour, false);
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (numberFont);
    for (int i = 0; i < rowCount && i < zoneCount; ++i)
        g.drawText (juce::String (i + 1) + ".", 0, 8 + rowPitch * i, 18, 28, juce::Justification::centredRight, false);
}
