#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/dialogs/WriteDialogLogic.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/StsBut.h"

class LCD_Comp;
class MidiCntrState;
class ProgBar;
class RenameCnt;
class StsGrid;

/** The write dialog: stores the program of a channel, or the current multi, under a
    user ID of the instrument with a name and categories, then reads it back into the
    plug-in's bank; or writes a stored program into the channel. Its display shows the
    destination, its list offers the user slots. What it does lives in
    WriteDialogLogic; the owner reads its pendingEvents (kind 13 closed, kind 26 read
    back) on its change message. Message thread only. */
class WriteSnd : public juce::Component,
                 public juce::ChangeListener,
                 public stsbutListener,
                 public juce::ChangeBroadcaster,
                 private juce::Timer
{
public:
    enum ButtonId
    {
        writeId = 1111,
        cancelId = 1113,
        renameId = 502,
        mainCategoryId = 503,
        subCategoryId = 505
    };

    WriteSnd (MidiCntrState& state, int editKind, int objectId, int channel);
    ~WriteSnd() override;

    /** Lays the dialog out over (0, 0, width, height), presets the destination, asks
        for the edit buffer and shows the dialog. mode 20 store, 21 write to channel. */
    void open (int width, int height, int mode);
    /** WRITE. */
    void write();

    void buttonClicked (StsBut* button, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    /** Follows the editor's size: the children are laid out again, CANCEL and the
        rename box inside the dialog. */
    void resized() override;
    /** Escape does what the closing control does: the rename box's Cancel while it is
        open, else CANCEL; Return presses the rename box's OK. */
    bool keyPressed (const juce::KeyPress& key) override;

    /** The rename box: opened with the display's name; OK takes its text. */
    void openRenameBox();
    void closeRenameBox (bool takeName);
    /** The category menus, shown without blocking; the choice arrives later. */
    void showMainCategoryMenu();
    void showSubCategoryMenu();

    WriteDialogLogic& getLogic() noexcept { return logic; }
    juce::Array<int64_t>& getPendingEvents() noexcept { return logic.pendingEvents; }
    int getEditKind() const noexcept { return logic.getEditKind(); }
    LCD_Comp& getDisplay() noexcept { return *lcd; }
    StsGrid& getList() noexcept { return *grid; }
    StsBut* getButton (int buttonId) const;
    RenameCnt* getRenameBox() const noexcept { return renameBox.get(); }
    ProgBar* getReadBackWindow() const noexcept { return progBar.get(); }

private:
    void timerCallback() override;
    void layoutChildren();
    void placeRenameBox();
    void openReadBack();
    void closeReadBack();
    void showLogicOnDisplay();

    MidiCntrState& state;
    WriteDialogLogic logic;
    juce::OwnedArray<StsBut> buttons;
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<StsGrid> grid;
    std::unique_ptr<ProgBar> progBar;
    /** A read-back window closed from inside its own CANCEL walk: kept until that walk
        has returned, and never beyond the dialog. */
    std::unique_ptr<ProgBar> closedProgBar;
    std::unique_ptr<RenameCnt> renameBox;
    bool renameOpen = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (WriteSnd)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
