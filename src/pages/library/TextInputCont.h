#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "pages/library/LibBut.h"

/** The question box that the library panels lay over themselves: a question, an
    optional text to edit and up to three answer buttons (CANCEL, NO, OK or YES). It
    reports the answer to its listeners and stays open until one of them dismisses it.
    Return presses its default button (OK or YES), Escape its CANCEL (a notice's OK).
    Message thread only. */
class TextInputCont : public juce::Component,
                      public LibButListener,
                      public juce::ChangeBroadcaster
{
public:
    TextInputCont();
    ~TextInputCont() override;

    /** Opens a question; a button whose text is empty is hidden. */
    void setQuestion (const juce::String& question, const juce::String& editorText, const juce::String& cancelText,
                      const juce::String& okText, const juce::String& noText, int command);
    void addTextmsgListener (textmsgListener* listener) { listeners.add (listener); }
    /** Hides the box off-screen. */
    void dismiss();

    /** Lays the panel's question box over the whole panel, in front, with or without its
        text field; the box is made on first use and answers listener. */
    static TextInputCont& showOver (std::unique_ptr<TextInputCont>& box, juce::Component& panel,
                                    textmsgListener& listener, bool withEditor);
    /** Takes the keyboard focus when it is shown on screen: into its text field, or
        itself when it shows none, so Return and Escape answer it. */
    void takeFocus();
    /** The default button (OK or YES), as a press of it. */
    void pressDefault();
    /** CANCEL, or a notice's lone OK, as a press of it. */
    void pressCancel();

    juce::String getText() const { return editor.getText(); }
    juce::String getQuestion() const { return questionLabel.getText(); }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (backgroundColour)); }
    bool keyPressed (const juce::KeyPress& key) override;
    /** A click on the question or a button leaves a name being typed its field. */
    void focusGained (FocusChangeType) override;
    void resized() override;
    void libButClicked (LibBut* button, int command) override;

    juce::TextEditor editor;
    juce::uint32 backgroundColour = 0xff191919u;
    int questionCommand = 0;
    LibBut okButton { "OK", libOk, 12.0f };
    LibBut cancelButton { "Cancel", libCancel, 12.0f };
    LibBut noButton { "NO", libNo, 12.0f };
    juce::Label questionLabel;

private:
    ListenerArray<textmsgListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputCont)
};
