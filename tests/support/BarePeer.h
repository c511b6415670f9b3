#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A window peer with no native window behind it: it keeps its bounds and does nothing
    else, so that a test's desktop component runs the framework's own code without an X
    display. Focus and visibility are for a test's own peer to model where it needs them. */
class BarePeer : public juce::ComponentPeer
{
public:
    BarePeer (juce::Component& c, int flags) : juce::ComponentPeer (c, flags) {}

    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    using juce::ComponentPeer::globalToLocal;
    using juce::ComponentPeer::localToGlobal;
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }

    bool isFocused() const override { return true; }
    void grabFocus() override {}
    void setVisible (bool) override {}

    void* getNativeHandle() const override { return nullptr; }
    void setTitle (const juce::String&) override {}
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return false; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return { "Software Renderer" }; }

private:
    juce::Rectangle<int> bounds;
};
