#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "shell/FirstOpeningSkin.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/FreshSkin.h"
#include "widgets/SkinData.h"
#include "widgets/SkinImage.h"

namespace
{
/** The names of the whole skin images decoded now (not the pieces, nor the fonts). */
std::set<std::string> decodedWholeImages()
{
    std::set<std::string> names;
    for (int i = 0; i < SkinData::count(); ++i)
    {
        const juce::String name (SkinData::nameAt (i));
        if (! name.containsChar ('.') && SkinImage::isDecoded (name.toRawUTF8()))
            names.insert (name.toStdString());
    }
    return names;
}

bool everyWholeImageDecoded()
{
    for (int i = 0; i < SkinData::count(); ++i)
    {
        const juce::String name (SkinData::nameAt (i));
        if (! name.containsChar ('.') && ! name.startsWith ("font") && ! SkinImage::isDecoded (name.toRawUTF8()))
            return false;
    }
    return SkinImage::isDecoded ("composed mixer background");
}
} // namespace

// The framework's shutdown follows the end of a module's last instance and deletes the
// framework's objects (the font cache among them) before the skin; the background thread
// must be gone by then, at whatever point of its run the instances end.
TEST (PluginEntrySkin, TheLastInstanceStopsTheDecodingBeforeTheFrameworkShutsDown)
{
    const FreshSkin fresh;
    for (int delayMs : { 0, 1, 2, 4, 8, 15, 30, 60, 120, 250 })
    {
        std::unique_ptr<juce::AudioProcessor> first (createPluginFilter());
        std::unique_ptr<juce::AudioProcessor> second (createPluginFilter());
        juce::Thread::sleep (delayMs);

        second.reset();
        first.reset();
        EXPECT_FALSE (SkinImage::isDecodingInBackground()) << "after " << delayMs << " ms";

        juce::DeletedAtShutdown::deleteAll();
    }
}

TEST (PluginEntrySkin, ALaterInstanceDecodesWhatTheEarlierOneLeft)
{
    const FreshSkin fresh;
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    juce::Thread::sleep (2);
    processor.reset();

    processor.reset (createPluginFilter());
    for (int waited = 0; ! everyWholeImageDecoded() && waited < 60000; waited += 10)
        juce::Thread::sleep (10);
    EXPECT_TRUE (everyWholeImageDecoded());
}

// The background decoding makes these first; a name the first opening does not ask for
// would delay the ones it does.
TEST (PluginEntrySkin, TheFirstOpeningAsksForTheImagesNamedForIt)
{
    const FreshSkin fresh;
    VoxletAudioProcessor processor;
    VoxletAudioProcessorEditor editor (processor);
    editor.createComponentSnapshot (editor.getLocalBounds());

    const auto names = FirstOpeningSkin::names();
    const std::set<std::string> named (names.begin(), names.end());
    EXPECT_EQ (named.size(), names.size()) << "each named once";
    EXPECT_EQ (decodedWholeImages(), named);
}
