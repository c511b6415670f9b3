#pragma once

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

/** Compares a rendering with its reference PNG under tests/widgets/references: at most
    one pixel in 200 may differ by more than 24 in a channel, so font smoothing passes
    and a broken picture, text box or colour does not. With VOXLET_WRITE_REFERENCES set,
    writes the reference instead. */
inline void expectMatchesReference (const juce::Image& image, const char* name)
{
    const auto root = juce::File (juce::SystemStats::getEnvironmentVariable ("VOXLET_TEST_SOURCE_DIR", {}));
    ASSERT_TRUE (root.isDirectory());
    const auto file = root.getChildFile ("tests/widgets/references").getChildFile (juce::String (name) + ".png");

    if (juce::SystemStats::getEnvironmentVariable ("VOXLET_WRITE_REFERENCES", {}).isNotEmpty())
    {
        file.getParentDirectory().createDirectory();
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
        return;
    }

    const auto reference = juce::ImageFileFormat::loadFrom (file);
    ASSERT_TRUE (reference.isValid()) << file.getFullPathName();
    ASSERT_EQ (reference.getBounds(), image.getBounds()) << name;

    int differing = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto a = image.getPixelAt (x, y), b = reference.getPixelAt (x, y);
            const auto d = juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                                       std::abs (a.getBlue() - b.getBlue()));
            differing += d > 24 ? 1 : 0;
        }
    EXPECT_LE (differing, image.getWidth() * image.getHeight() / 200) << name;
}
