/*
 * Carries out the preset bank tab's commands on the processor's bank, with the slot list, the
 * preview and a question box as children. A command that needs a name opens the question box with
 * its LibCommand, and the answer comes back through textmsgEvent, which finishes the command. File
 * commands go through the list's dialogs and show a notice only when the file step fails. They
 * tell the processor its programs changed only when a load succeeds. Selection changes arrive from
 * the list as change messages, which refresh the listeners and the preview.
 */
#include "pages/library/Plugin_Bank.h"

#include "core/VoxletAudioProcessor.h"

namespace
{
// These are the notice texts that report() shows when a file step fails.
const juce::String notThisPluginBank ("The file is not a bank of this plug-in.");
const juce::String notThisPluginProgram ("The file is not a program of this plug-in.");
const juce::String notWritten ("The file could not be written.");
} // namespace

Plugin_Bank::Plugin_Bank (VoxletAudioProcessor& p) : list (p), processor (p)
{
    addAndMakeVisible (list);
    list.addChangeListener (this);
    list.setUpRows();
    addChildComponent (preview);
    setSize (500, 600);
    notifyListeners();
}

Plugin_Bank::~Plugin_Bank()
{
    list.removeChangeListener (this);
}

void Plugin_Bank::notifyListeners()
{
    listeners.callLastFirst ([] (PBM_Listener& l) { l.pbmEvent (0); });
}

// A cancelled dialog and a completed step show nothing.
void Plugin_Bank::report (Plugin_File::FileResult result, const juce::String& failure)
{
    if (result == Plugin_File::FileResult::failed)
        showMessage (failure);
}

void Plugin_Bank::loadBank()
{
    const auto result = list.loadBankFile();
    report (result, notThisPluginBank);
    if (result == Plugin_File::FileResult::done)
        processor.reportProgramsChanged();
    // Listeners are notified even after a cancel, so the buttons are recomputed from the list.
    notifyListeners();
}

void Plugin_Bank::saveBank()
{
    report (list.saveBankFile(), notWritten);
    notifyListeners();
}

void Plugin_Bank::loadPreset()
{
    if (! list.hasSelection())
        return;
    const auto result = list.loadPresetFile (list.getSelectedEntry());
    report (result, notThisPluginProgram);
    if (result == Plugin_File::FileResult::done)
        processor.reportProgramsChanged();
    // Only the preview is refreshed here; loadPresetFile repaints the list itself.
    updatePreview();
}

void Plugin_Bank::savePreset()
{
    if (list.hasSelection())
        report (list.savePresetFile (list.getSelectedEntry()), notWritten);
}

void Plugin_Bank::applySelected()
{
    // The selected slot becomes the processor's current program.
    if (list.hasSelection())
        processor.setCurrentProgram (list.getSelectedEntry());
}

void Plugin_Bank::askSetCurrent()
{
    if (! list.hasSelection())
        return;

    // Proposed without its padding: text typed after it must not fall beyond the 24
    // characters that the slot stores.
    auto proposed = processor.cntrState.plugBank.getSlotName (list.getSelectedEntry()).trimEnd();
    // An empty name, or one starting with ---, is proposed as Untitled.
    if (proposed.isEmpty() || proposed.startsWith ("---"))
        proposed = "Untitled";
    askQuestion ("Arrangement name: ", proposed, "OK", "CANCEL", libSetCurrent);
}

void Plugin_Bank::askRename()
{
    if (! list.hasSelection())
        return;

    const auto name = processor.cntrState.plugBank.getSlotName (list.getSelectedEntry()).trimEnd();
    askQuestion ("Rename " + name + ":", name, "OK", "CANCEL", libRename);
}

void Plugin_Bank::setCurrent (juce::String name)
{
    if (! list.hasSelection())
        return;

    if (name.isEmpty())
        name = "Untitled";

    auto& bank = processor.cntrState.plugBank;
    const auto slot = list.getSelectedEntry();
    juce::MemoryBlock captured;
    // The slot is captured from the parameter table into a fresh block and then stored, so the
    // slot is replaced whole.
    bank.captureSlot (captured, processor.cntrState.parameterTable, name, slot);
    bank.setSlot (slot, captured);
    // The processor is told once the slot is stored; then the list, the listeners and the preview
    // follow.
    processor.reportProgramsChanged();
    list.repaint();
    notifyListeners();
    updatePreview();
}

void Plugin_Bank::askQuestion (const juce::String& title, const juce::String& text, const juce::String& okText,
                               const juce::String& cancelText, int command)
{
    // The last argument is false only for a notice. Note that setQuestion takes the cancel text
    // before the OK text.
    auto& box = TextInputCont::showOver (questionBox, *this, *this, command != noticeCommand);
    box.setQuestion (title, text, cancelText, okText, {}, command);
    // The box takes the keyboard focus, and the window's focusKeyPlayer then leaves the focus with
    // it.
    box.takeFocus();
}

void Plugin_Bank::showMessage (const juce::String& text)
{
    // noticeCommand 0 matches no case in textmsgEvent, so pressing OK only dismisses the notice.
    askQuestion (text, {}, "OK", {}, noticeCommand);
}

void Plugin_Bank::updatePreview()
{
    if (! list.hasSelection())
        return;

    // As tall as the panel leaves below the list's top.
    preview.setBounds (list.getRight() + 10, list.getY(), 340, juce::jmin (520, getHeight() - list.getY()));

    // Read from a copy of the slot: the slot that the next capture starts from stays.
    const auto slot = list.getSelectedEntry();
    juce::MemoryBlock slotBytes;
    processor.cntrState.plugBank.getSlot (slot, slotBytes);
    juce::Array<int> programs;
    const auto* d = static_cast<const uint8_t*> (slotBytes.getData());
    // Each channel's program is two bytes, high byte first, after the 24-byte name. For example,
    // bytes 24 and 25 of 0x01 and 0x2C give 300 for the first channel, and the sixteenth channel
    // sits at 54 and 55.
    for (int i = 0; i < 16; ++i)
        programs.add ((d[24 + 2 * i] << 8) | d[25 + 2 * i]);

    preview.fill (programs, *processor.cntrState.model.programBank);
    preview.showEntry (processor.cntrState.plugBank.getSlotName (slot), false);
}

void Plugin_Bank::textmsgEvent (int question, int answer)
{
    if (answer == libOk && question == libSetCurrent)
    {
        // The text is read and stored before the box is dismissed.
        setCurrent (questionBox->getText());
        questionBox->dismiss();
        return;
    }

    questionBox->dismiss();

    // Any other answer ends here with the box dismissed. An empty new name leaves the slot's name
    // as it was, but the list, the listeners and the preview are still refreshed.
    if (answer == libOk && question == libRename && list.hasSelection())
    {
        const auto text = questionBox->getText();
        if (text.isNotEmpty())
        {
            processor.cntrState.plugBank.renameSlot (list.getSelectedEntry(), text);
            processor.reportProgramsChanged();
        }
        list.repaint();
        notifyListeners();
        updatePreview();
    }
}

void Plugin_Bank::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &list)
        return;

    list.pendingEvents.clear();
    notifyListeners();
    // The listeners come first and the preview second, because pbmEvent hides the preview whenever
    // the list has rows.
    updatePreview();
}

void Plugin_Bank::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535u));
    g.setColour (juce::Colour (0xff0a0a0au));
    g.fillRect (0, 4, getWidth(), 2);
}

void Plugin_Bank::resized()
{
    list.placeIn (getHeight());
    // An open question box covers the whole panel.
    if (questionBox != nullptr && questionBox->isVisible())
        questionBox->setBounds (getLocalBounds());
    // A new size reaches the window's pbmEvent, which is how the window shows the preset buttons
    // once the panel is laid out.
    notifyListeners();
}
