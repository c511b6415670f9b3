/*
 * Shows one channel's virtual parameter map in a vptGrid and edits a cell's MIDI CC or entry value
 * through one shared value control. A press on a grid cell posts code 6, and the page then rebinds
 * the control to that row and column and posts kind 19 from it. When the control reports a value
 * (kind 17), the byte is written into the edited program's map under the state lock. Kind 19
 * events and the EXIT event are queued in pendingEvents for listeners. The page owns all of its
 * children and deletes them.
 */
#include "pages/vpt/VinfoPclass.h"

#include "core/MidiCntrState.h"
#include "frame/ClosingControl.h"
#include "pages/vpt/vptGrid.h"
#include "widgets/ControlEvent.h"
#include "widgets/StsBut.h"
#include "widgets/TlmCont.h"

VinfoPclass::VinfoPclass (MidiCntrState* s) : state (s)
{
    grid = new vptGrid (state);
    addAndMakeVisible (grid);
    grid->setBounds (84, 56, 810, 540);
    grid->addChangeListener (this);

    const std::pair<const char*, int> captions[] = { { "EDIT", editId }, { "WRITE", writeId }, { "EXIT", exitId } };
    for (int k = 0; k < 3; ++k)
    {
        auto* b = new StsBut (captions[k].first, captions[k].second, 7, false, 12.0f, 20);
        // Close under the table, so they end inside the page above the footer band.
        const auto place = buttonPlace (k);
        b->setButtonBounds (place.getX(), place.getY(), place.getWidth(), place.getHeight());
        b->textColour = juce::Colour (0xffffffff);
        addAndMakeVisible (b);
        b->addListener (this);
        buttons.add (b);
    }
    // Only EXIT, the third button, stays visible; resized and keyPressed reach it as buttons[2].
    buttons[0]->setVisible (false);
    buttons[1]->setVisible (false);
    setOpaque (true);

    valueControl = new TlmCont (&state->model, state);
    addChildComponent (valueControl);
    valueControl->addChangeListener (this);
    valueControl->setStyleAndBounds (0, 0, 86, 40, TlmCont::popupField);
}

VinfoPclass::~VinfoPclass()
{
    for (int i = getNumChildComponents(); --i >= 0;)
        delete getChildComponent (i);
}

void VinfoPclass::showInArea (int ch, int x, int y, int width, int height)
{
    // The channel is clamped to 0..15 before it reaches the grid and before EXIT looks it up in
    // the parameter table.
    channel = juce::jlimit (0, 15, ch);
    grid->channel = channel;
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void VinfoPclass::openCellEditor (int row, int column)
{
    if (column == 4)
    {
        // Column 4 edits the entry's controller number (sub 2) and column 5 its entry value,
        // starting at -1 (sub 1); sub decides which map byte a reported value goes into.
        valueControl->setParameter (2, "MIDI CC", 1, 127, 783);
        valueControl->sub = 2;
    }
    else if (column == 5)
    {
        valueControl->setParameter (2, "Entry Value", -1, 127, 783);
        valueControl->sub = 1;
    }
    else
    {
        return;
    }

    valueControl->channel = (juce::uint8) channel;
    valueControl->address110 = 1;
    valueControl->address111 = 0;
    valueControl->address112 = 9;
    valueControl->address113 = (juce::uint8) row;
    valueControl->address114 = (juce::uint8) valueControl->sub;
    editRow = row;
    valueControl->postEvent (19, 2, channel);
}

void VinfoPclass::writeMapByte (int entry, int byteIndex, int value)
{
    const juce::ScopedLock sl (state->lock);
    if (auto* program = state->model.getEditedProgram (channel))
        writeMapByteInto (*program, entry, byteIndex, value);
}

bool VinfoPclass::writeMapByteInto (ObjProgramEditClass& program, int entry, int byteIndex, int value)
{
    if (program.getVptMapSize() < 20 || entry < 0 || byteIndex < 0 || byteIndex > 3)
        return false;

    // 64-bit arithmetic keeps a large entry from overflowing before the bounds check. With VPT
    // position 100, VPT size 40, entry 2 and byte 3, the place is 100 + 40 + 4 + 8 + 3 = 155.
    const auto position = (int64_t) program.getVptPosition() + program.getVptSize() + 4 + 4 * (int64_t) entry + byteIndex;
    if (position < 0 || position >= (int64_t) program.data.getSize())
        return false;

    // The value is cut to 8 bits, so an entry value of -1 is stored as 255.
    program.data[(size_t) position] = (char) (juce::uint8) value;
    return true;
}

void VinfoPclass::resized()
{
    // EXIT's place is worked out from its full-size place and the current bounds, so the button
    // follows resizing.
    const auto exit = ClosingControl::place (buttonPlace (2), getLocalBounds());
    buttons[2]->setButtonBounds (exit.getX(), exit.getY(), exit.getWidth(), exit.getHeight());
}

bool VinfoPclass::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;
    buttons[2]->sendClick();
    return true;
}

//==============================================================================
void VinfoPclass::buttonClicked (StsBut*, int id)
{
    if (id == writeId)
    {
        state->sendVptToChannel (channel);
    }
    else if (id == exitId)
    {
        // The channel's program is read from parameter slot channel * 16 + 11 (channel 2 reads
        // slot 43). It is at least 1, and it is 1 when the slot is missing.
        const auto position = channel * 16 + 11;
        auto program = state->parameterTable.contains (position) ? state->parameterTable.getValue (position) : 1;
        if (program < 1)
            program = 1;
        pendingEvents.add (ControlEvent::pack (13, 0, 11, channel, program));
        sendChangeMessage();
    }
}

void VinfoPclass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid)
    {
        // The codes are copied and cleared before they are handled, so codes posted while a cell
        // editor opens wait for the next callback.
        const auto codes = grid->pendingCodes;
        grid->pendingCodes.clearQuick();
        for (const auto code : codes)
            if (code == 6)
                openCellEditor (grid->selectedRow, grid->clickedColumn);
    }
    else if (source == valueControl)
    {
        for (const auto word : valueControl->takePendingEvents())
        {
            const auto kind = ControlEvent::kind (word);
            if (kind == 17)
            {
                if (valueControl->sub == 2 || valueControl->sub == 1)
                    writeMapByte (editRow, valueControl->sub == 2 ? 3 : 2, valueControl->getValue());
                grid->repaint();
            }
            else if (kind == 19)
            {
                pendingEvents.add (word);
                sendChangeMessage();
                // Events that come after a forwarded kind 19 were already taken from the control
                // and are not handled.
                break;
            }
        }
    }
}

void VinfoPclass::paint (juce::Graphics& g)
{
    state->feelAndLook.fillSkinRect (g, 0, 0, getWidth(), getHeight(), 0xff202328, true);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Virtual Parameter Table", 44, 16, 200, 14, juce::Justification::centredLeft, true);

    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::plain));
    const auto gx = grid->getX();
    struct Heading
    {
        const char* text;
        int x, width;
    };
    const Heading headings[] = {
        { "Unique ID#", vptGrid::columnX (0), 100 },
        { "Virtual Parameter", vptGrid::columnX (1), vptGrid::columnWidth (1) },
        { "Sub System", vptGrid::columnX (2), vptGrid::columnWidth (2) },
        { "Assigned to:", vptGrid::columnX (3), vptGrid::columnWidth (3) + vptGrid::columnWidth (4) },
        { "Entry Value", vptGrid::columnX (5) - 10, 80 },
    };
    for (const auto& h : headings)
        g.drawText (h.text, gx + h.x, 36, h.width, 14, juce::Justification::centred, true);
}
