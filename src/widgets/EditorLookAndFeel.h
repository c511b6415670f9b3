#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/FocusReturn.h"

/** The editor's default look-and-feel: it maps the font "Arial" (and JUCE's default
    sans serif) to the Liberation Sans faces built into the module, plain and bold, so
    captions measure and look the same on every machine. The menus it draws (the text
    fields' own among them) give the keyboard focus back as they close. */
class EditorLookAndFeel : public MenusReturnFocus<juce::LookAndFeel_V4>
{
public:
    EditorLookAndFeel();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    /** The embedded faces; null when the module holds no font data. Message thread. */
    static juce::Typeface::Ptr getSansTypeface (bool bold);

    /** Loads the embedded faces and the outlines of their printable ASCII characters,
        which the first window would otherwise load as it paints. Message thread. */
    static void prepareFaces();

    /** Installs the editor's look-and-feel as JUCE's default for its lifetime; nested
        scopes share one instance and the previous default comes back with the last.
        Message thread. */
    class ScopedDefault
    {
    public:
        ScopedDefault();
        ~ScopedDefault();
        JUCE_DECLARE_NON_COPYABLE (ScopedDefault)
    };
};
