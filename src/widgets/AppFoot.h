#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class KeyPlayClass;
class NoteSender;

/** The footer bar of the editor: the instrument's on-line or off-line text, and after
    it the notices the player must read (kept while the editor is open), and the
    computer-keyboard player (KeyPlayClass). Clicks on it
    are swallowed. Message thread. */
class AppFoot : public juce::Component,
                public juce::ChangeBroadcaster,
                private juce::ComponentListener
{
public:
    /** The key player plays through the sender, which must not be null. */
    explicit AppFoot (std::unique_ptr<NoteSender> keySender);
    ~AppFoot() override;

    /** The computer-keyboard player at (400, 0, 200, 20), or closer to the left in a
        footer too narrow for that. */
    KeyPlayClass* getKeyPlayer() const noexcept { return keyPlayer.get(); }

    /** Shows a new status text and repaints the area that the old and the new text cover. */
    void setStatusText (const juce::String& text);
    const juce::String& getStatusText() const noexcept { return statusText; }

    /** Adds a notice after those shown already and repaints. */
    void addNoticeText (const juce::String& text);
    const juce::String& getNoticeText() const noexcept { return noticeText; }

    /** Where the status text is drawn. */
    static juce::Rectangle<int> textArea() { return { textX, textY - 2, 500, textSize + 4 }; }

    /** A component that can lie in front of the footer (the keyboard strip at the
        editor's foot): while it lies over the band of the texts, they are left out rather
        than shown hidden or cut. The footer follows its moves and showing; null for none. */
    void setCover (juce::Component* component);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}

private:
    void componentMovedOrResized (juce::Component&, bool, bool) override { repaint(); }
    void componentVisibilityChanged (juce::Component&) override { repaint(); }
    bool areTextsCovered() const;

    static constexpr int textX = 10, textY = 5, textSize = 10;
    static constexpr int minNoticeX = 120, noticeGap = 24;

    std::unique_ptr<KeyPlayClass> keyPlayer;
    juce::String statusText;
    juce::String noticeText;
    juce::Component::SafePointer<juce::Component> cover;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppFoot)
};
