/*
 * The MIDI setup window turns its buttons, check boxes and port menus into codes for its listeners
 * and changes nothing else. The owner fills it through setPortLists, the index and open fields and
 * the sync panel, and then acts on the codes it gets back. The layout is built from panelBounds,
 * except the click bands in bandCodeAt, which use fixed coordinates. Menus run without blocking
 * through runMenu, and a SafePointer drops a result that arrives after the window is gone.
 */
#include "pages/midisetup/MIDI_Setup.h"

#include "frame/ClosingControl.h"
#include "widgets/PopupLookAndFeel.h"

namespace
{
// Entry 0 of both port lists, so an index of 0 means no port, and a list holding only this entry
// offers no menu.
const juce::String noPort ("NONE");

// One key of the diagram: dx is its offset from keyDiagramX, upper picks the upper row, letter is
// the computer key and caption is what that key plays or changes.
struct DiagramKey
{
    int dx;
    bool upper;
    const char* letter;
    const char* caption;
};

// The computer keys that play notes (one octave of white and black keys) and change
// velocity and octave, as the keyboard player reads them.
const DiagramKey diagramKeys[] = {
    { 2, false, "Z", "C" },     { 17, true, "S", "C#" },    { 33, false, "X", "D" },
    { 48, true, "D", "D#" },    { 64, false, "C", "E" },    { 95, false, "V", "F" },
    { 110, true, "G", "F#" },   { 126, false, "B", "G" },   { 141, true, "H", "G#" },
    { 157, false, "N", "A" },   { 172, true, "J", "A#" },   { 188, false, "M", "B" },
    { 252, true, "U", "Vel-" }, { 283, true, "I", "Vel+" }, { 314, true, "O", "Oct-" },
    { 345, true, "P", "Oct+" }
};
} // namespace

MIDI_Setup::MIDI_Setup()
{
    // Sizes the buttons' own text buttons; layoutChildren then gives the buttons their plain
    // bounds. POLL and TRANSMIT DATA start hidden.
    okButton.setButtonBounds (326, 190, 50, 18);
    pollButton.setButtonBounds (326, 170, 50, 18);
    receiveButton.setButtonBounds (326, 190, 120, 18);
    transmitButton.setButtonBounds (326, 170, 50, 18);
    addAndMakeVisible (okButton);
    addChildComponent (pollButton);
    addAndMakeVisible (receiveButton);
    addChildComponent (transmitButton);
    for (auto* b : { &okButton, &pollButton, &receiveButton, &transmitButton })
        b->addListener (this);

    statusLabel.setTextAndFont ("------", "Arial", 13.0f, juce::Colours::white);
    addAndMakeVisible (statusLabel);

    clockBox.setup ("Clock ON/OFF", 200, 100, 14.0f);
    programChangeBox.setup ("Control Program Change with Automation", 195, 300, 13.0f);
    clockBox.addChangeListener (this);
    programChangeBox.addChangeListener (this);
    addAndMakeVisible (clockBox);
    addAndMakeVisible (programChangeBox);

    runMenu = showPopupMenuAtMouse;

    // layoutChildren runs while the window still has no size, so OK is first placed against empty
    // bounds; setSize then calls resized, which places OK again inside 740 by 260.
    layoutChildren();
    setSize (740, 260);
}

MIDI_Setup::~MIDI_Setup()
{
    clockBox.removeChangeListener (this);
    programChangeBox.removeChangeListener (this);
    if (syncPanel != nullptr)
        syncPanel->removeAllChangeListeners();
    // Children go last first.
    for (int i = getNumChildComponents(); --i >= 0;)
        removeChildComponent (i);
    // Every child, the sync panel among them, is detached before the panel is destroyed here and
    // before the member components are destroyed after this body.
    syncPanel.reset();
}

void MIDI_Setup::layoutChildren()
{
    const auto x0 = panelBounds.getX(), y0 = panelBounds.getY(), h = panelBounds.getHeight();

    statusLabel.setBounds (x0, y0 + 6, 400, 14);
    programChangeBox.setBounds (x0 + 354, y0 + 40, 300, 18);
    clockBox.setBounds (x0 + 20, y0 + 150, 300, 18);

    if (syncPanel == nullptr)
    {
        syncPanel = std::make_unique<MIDI_Sync>();
        addAndMakeVisible (*syncPanel);
    }
    syncPanel->setBounds (x0, y0 + 170, 310, 80);

    // Plain bounds: the buttons' own text buttons keep the sizes they were built with.
    pollButton.setBounds (x0 + 646, y0 + h - 60, 50, 18);
    okButton.setBounds (ClosingControl::place (okPlace(), getLocalBounds()));
    receiveButton.setBounds (x0 + 400, y0 + h - 30, 120, 18);
    transmitButton.setBounds (x0 + 646, y0 + h + 170, 120, 18);
}

juce::Rectangle<int> MIDI_Setup::okPlace() const noexcept
{
    // With the default panelBounds (20, 120, 740, 260) this comes to (666, 350, 50, 18).
    return { panelBounds.getX() + 646, panelBounds.getBottom() - 30, 50, 18 };
}

void MIDI_Setup::resized()
{
    okButton.setBounds (ClosingControl::place (okPlace(), getLocalBounds()));
}

bool MIDI_Setup::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;
    // Escape is passed to OK as a click instead of sending okCode itself.
    okButton.sendClick();
    return true;
}

void MIDI_Setup::setPortLists (const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    // Both lists are rebuilt with NONE first; the indices are left as they are.
    inputNames.clear();
    outputNames.clear();
    inputNames.add (noPort);
    inputNames.addArray (inputs);
    outputNames.add (noPort);
    outputNames.addArray (outputs);
}

void MIDI_Setup::sendSetupCode (int code, int value)
{
    // Button clicks, check box changes and port choices all leave the window through this call,
    // and the window keeps no record of what it sent.
    listeners.callLastFirst ([code, value] (MIDI_SetupListener& l) { l.midiSetupEvent (code, value); });
}

int MIDI_Setup::bandCodeAt (int x, int y) noexcept
{
    // The bands are tied to the default panel corner (20, 120): the input band covers y 181 to
    // 203, in line with the input box painted at y0 + 60, so a click at (100, 190) returns
    // inputPortCode.
    const int x0 = 20, y0 = 120;
    if (! (x > x0 + 20 && x < x0 + 310))
        return 0;
    if (y > y0 + 60 && y < y0 + 84)
        return inputPortCode;
    if (y > y0 + 160 && y < y0 + 184)
        return spareInputCode;
    if (y > y0 + 110 && y < y0 + 134)
        return outputPortCode;
    return 0;
}

juce::PopupMenu MIDI_Setup::buildPortMenu (int code) const
{
    juce::PopupMenu menu;
    const auto& names = code == outputPortCode ? outputNames : inputNames;
    // At least two entries are needed, because NONE alone leaves nothing to choose.
    if (names.size() < 2)
        return menu;

    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i], true, false);
    return menu;
}

void MIDI_Setup::choosePort (int code)
{
    auto menu = buildPortMenu (code);
    if (menu.getNumItems() == 0)
        return;

    // The menu may outlive the window (the host closes the editor meanwhile).
    juce::Component::SafePointer<MIDI_Setup> self (this);
    runMenu (menu, [self, code] (int result) {
        if (self != nullptr)
            self->applyPortChoice (code, result);
    });
}

void MIDI_Setup::applyPortChoice (int code, int result)
{
    const auto& names = code == outputPortCode ? outputNames : inputNames;
    // A 0 from a dismissed menu, or an id past the list, stops here; spareInputCode is checked
    // against the input list.
    if (result < 1 || result > names.size())
        return;

    const auto position = result - 1;
    if (code == inputPortCode)
        inputIndex = position;
    else if (code == spareInputCode)
        spareInputIndex = position;
    else if (code == outputPortCode)
        outputIndex = position;
    else
        return;

    sendSetupCode (code, position);
}

void MIDI_Setup::mouseDown (const juce::MouseEvent& e)
{
    // Only clicks that no child took arrive here; a click outside the bands gives 0 and opens
    // nothing.
    if (const auto code = bandCodeAt (e.x, e.y); code != 0)
        choosePort (code);
}

void MIDI_Setup::buttonClicked (StsBut* button, int)
{
    // The listener closes the window for OK and the data buttons; nothing of the
    // window is used after the code went out.
    if (button == &okButton)
        sendSetupCode (okCode, 0);
    else if (button == &pollButton)
        sendSetupCode (pollCode, 0);
    else if (button == &receiveButton)
        sendSetupCode (receiveCode, 0);
    else if (button == &transmitButton)
        sendSetupCode (transmitCode, 0);
}

void MIDI_Setup::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &clockBox)
        sendSetupCode (clockCode, clockBox.isChecked() ? 1 : 0);
    else if (source == &programChangeBox)
        sendSetupCode (programChangeCode, programChangeBox.isChecked() ? 1 : 0);
}

//==============================================================================
void MIDI_Setup::paintPortBox (juce::Graphics& g, int boxY, const juce::String& name, bool open) const
{
    // The LED at the box's right end is red when the port is open and dark when it is not.
    const auto x0 = panelBounds.getX();
    g.setColour (juce::Colour (0xff282626));
    g.fillRect (x0 + 20, boxY, 290, 24);
    g.setColour (juce::Colour (0xfffbffff));
    g.drawRect (x0 + 20, boxY, 290, 24, 1);
    g.setColour (juce::Colours::white);
    g.setFont (labelFont);
    g.drawSingleLineText (name, x0 + 24, boxY + 16);

    const auto led = juce::Rectangle<float> ((float) (x0 + 290), (float) (boxY + 8), 10.0f, 8.0f);
    g.setColour (open ? juce::Colour (0xffff0000) : juce::Colour (0xff432d24));
    g.fillRect (led);
    g.setColour (open ? juce::Colour (0xff432d24) : juce::Colour (0xff000000));
    g.drawRoundedRectangle (led, 2.0f, 1.0f);
}

void MIDI_Setup::paintKeyDiagram (juce::Graphics& g) const
{
    const auto L = keyDiagramX, M = keyDiagramY;
    g.setColour (juce::Colours::white);
    g.setFont (labelFont);
    g.drawText ("Computer Key Assignment (Shift+):", L + 2, M, 300, 22, juce::Justification::centredLeft, true);

    auto boxOf = [L, M] (const DiagramKey& k) {
        // With the default keyDiagramX and keyDiagramY, the S key's box is (437, 432, 30, 32); the
        // lower row sits 33 lower.
        return juce::Rectangle<int> (L + k.dx, k.upper ? M + 42 : M + 75, 30, 32);
    };

    g.setColour (juce::Colour (0xff7d7d7d));
    for (const auto& k : diagramKeys)
        g.fillRect (boxOf (k));
    g.setColour (juce::Colours::white);
    for (const auto& k : diagramKeys)
        g.drawRect (boxOf (k), 1);

    g.setFont (keyFont);
    for (const auto& k : diagramKeys)
    {
        const auto box = boxOf (k);
        g.setColour (juce::Colours::black);
        // The key's letter goes in black in the top half, and what the key does goes in white
        // below it.
        g.drawText (k.letter, box.getX(), box.getY() + 2, 30, 12, juce::Justification::centred, false);
        g.setColour (juce::Colours::white);
        g.drawText (k.caption, box.getX(), box.getY() + 16, 30, 12, juce::Justification::centred, false);
    }
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x66000000));

    const auto panel = panelBounds.toFloat();
    g.setColour (juce::Colour (0xdd15222a));
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);

    const auto x0 = panelBounds.getX(), y0 = panelBounds.getY();
    g.setFont (labelFont);
    g.setColour (juce::Colour (0xfff3f3f3));
    g.drawSingleLineText ("MIDI In Port", x0 + 20, y0 + 54);
    g.drawSingleLineText ("MIDI Out Port", x0 + 20, y0 + 104);

    // The check boxes leave their captions to this paint, which draws them in this window's
    // coordinates.
    for (auto* box : { &clockBox, &programChangeBox })
        if (box->isVisible())
            box->paintCaption (g);

    // A StringArray gives an empty string for an index out of range, so a stale index paints no
    // name instead of failing.
    paintPortBox (g, y0 + 60, inputNames[inputIndex], inputOpen);
    paintPortBox (g, y0 + 110, outputNames[outputIndex], outputOpen);

    paintKeyDiagram (g);
}
