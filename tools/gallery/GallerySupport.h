#pragma once

// What the gallery's files share: the sheet samples are laid out on, the picture
// writer, and the list of pictures that files of their own add themselves to.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

#include "snapshot/EditorSnapshot.h"

class MidiCntrState;

namespace GallerySupport
{
/** A sheet that paints a background and a caption for each row of samples. */
class Sheet : public juce::Component
{
public:
    Sheet (int w, int h, std::function<void (juce::Graphics&)> p = {}) : paintFn (std::move (p))
    {
        setSize (w, h);
        setOpaque (true);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff10181e));
        g.setColour (juce::Colour (0xff8a96a3));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
        for (const auto& c : captions)
            g.drawText (c.second, c.first, juce::Justification::centredLeft, false);
        if (paintFn)
            paintFn (g);
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        if (overPaintFn)
            overPaintFn (g);
    }

    void caption (int x, int y, const juce::String& text) { captions.push_back ({ { x, y, 400, 16 }, text }); }

    template <typename T>
    T* own (T* c)
    {
        owned.add (c);
        addAndMakeVisible (c);
        return c;
    }

    std::function<void (juce::Graphics&)> overPaintFn;
    std::function<void (juce::Graphics&)> paintFn;

private:
    std::vector<std::pair<juce::Rectangle<int>, juce::String>> captions;
    juce::OwnedArray<juce::Component> owned;
};

/** Whether an image shows more than one colour. */
inline bool hasContent (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    const auto first = data.getPixelColour (0, 0);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (data.getPixelColour (x, y) != first)
                return true;
    return false;
}

/** Renders and writes one picture; fails when it is not the component's size or shows
    a single colour. */
inline bool save (juce::Component& c, const juce::File& dir, const juce::String& name)
{
    const auto file = dir.getChildFile (name + ".png");
    const auto image = EditorSnapshot::renderComponent (c);
    const auto ok = image.getBounds() == c.getLocalBounds() && hasContent (image) && EditorSnapshot::writePng (image, file);
    std::printf ("%s %s (%d x %d)\n", ok ? "wrote" : "FAILED", file.getFullPathName().toRawUTF8(), image.getWidth(), image.getHeight());
    return ok;
}


/** A group of pictures rendered by a file of its own. */
struct Entry
{
    const char* name;
    bool (*render) (const juce::File& dir, MidiCntrState& state);
};

inline std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

/** The groups in name order, so the run does not depend on the link order. */
inline std::vector<Entry> sortedEntries()
{
    auto list = entries();
    std::sort (list.begin(), list.end(), [] (const Entry& a, const Entry& b) { return juce::String (a.name) < juce::String (b.name); });
    return list;
}

/** A static object of this type adds a group: static const Register r { "mixer", &renderMixer }; */
struct Register
{
    Register (const char* name, bool (*render) (const juce::File&, MidiCntrState&)) { entries().push_back ({ name, render }); }
};
} // namespace GallerySupport
