#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/StsBut.h"

/** The small box in which the write dialog's user types a new name: a one-line field
    with the current name, OK and Cancel. The owner listens to both buttons (OK 1111,
    Cancel 1113), reads the field on OK and deletes the box; the box itself does
    nothing with the text. Return presses OK and Escape Cancel. Message thread only. */
class RenameCnt : public juce::Component
{
public:
    enum ButtonId
    {
        okButtonId = 1111,
        cancelButtonId = 1113
    };

    static constexpr int boxWidth = 216;
    static constexpr int boxHeight = 43;
    static constexpr int maxTypedLength = 16;

    /** Places the box at (x, y) with the name in its field, shown whole even when longer
        than what can be typed. */
    RenameCnt (int x, int y, const juce::String& name);
    ~RenameCnt() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Return presses OK, Escape presses Cancel. */
    bool keyPressed (const juce::KeyPress& key) override;

    StsBut& getOkButton() noexcept { return okButton; }
    StsBut& getCancelButton() noexcept { return cancelButton; }
    juce::TextEditor& getNameField() noexcept { return nameField; }
    juce::String getText() const { return nameField.getText(); }

private:
    StsBut okButton { "OK", okButtonId, 140, false, 12.0f, 20 };
    StsBut cancelButton { "Cancel", cancelButtonId, 140, false, 12.0f, 20 };
    juce::TextEditor nameField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RenameCnt)
};
