/*
 * Checks the processor's fixed face to a host: its name, MIDI in and out, 64 programs, one stereo
 * bus each way, and no editor when it is built without the plug-in entry. It also checks the
 * sample-rate index chosen in prepareToPlay, that audio passes through untouched, and which
 * positions can open a gesture under each module type.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "support/TestSupport.h"

TEST (VoxletAudioProcessor, IdentityAndBuses)
{
    VoxletAudioProcessor processor;
    EXPECT_EQ (processor.getName(), juce::String ("Talmaren Voxlet"));
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_TRUE (processor.producesMidi());
    // The editor window comes from the plug-in entry; a processor built without it has none.
    EXPECT_FALSE (processor.hasEditor());
    EXPECT_EQ (processor.createEditor(), nullptr);
    EXPECT_EQ (processor.getNumPrograms(), 64);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (processor.getInputChannelName (0), juce::String ("1"));
    EXPECT_EQ (processor.getOutputChannelName (1), juce::String ("2"));
    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), juce::String ("Input"));
    EXPECT_EQ (processor.getBus (false, 0)->getName(), juce::String ("Output"));
    EXPECT_EQ (processor.getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    // With the default module type, 4393 is the highest position that opens a gesture; 4394 is
    // refused.
    processor.beginParameterGesture (4393);
    processor.beginParameterGesture (4394);
    EXPECT_EQ (processor.getOpenGestures(), (juce::Array<int> { 4393 })) << "a gesture for every parameter, none beyond";
}

TEST (VoxletAudioProcessor, Vst2GestureArrayMatchesItsParameters)
{
    // Processors built while this is in scope see themselves as VST2 modules, which have fewer
    // positions.
    const ScopedModuleType vst2 (juce::AudioProcessor::wrapperType_VST);
    VoxletAudioProcessor processor;
    processor.beginParameterGesture (2313);
    processor.beginParameterGesture (2314);
    EXPECT_EQ (processor.getOpenGestures(), (juce::Array<int> { 2313 }));
}

TEST (VoxletAudioProcessor, SampleRateIndex)
{
    VoxletAudioProcessor processor;
    // 44100 and rates not in the list (22050 and 32000) give index 0.
    const std::pair<double, int> cases[] = {
        { 44100.0, 0 }, { 22050.0, 0 }, { 48000.0, 1 }, { 88200.0, 2 },
        { 96000.0, 3 }, { 176400.0, 4 }, { 192000.0, 5 }, { 32000.0, 0 },
    };

    for (const auto& [rate, index] : cases)
    {
        // Each call overwrites the rate, index and block size from the one before.
        processor.prepareToPlay (rate, 256);
        EXPECT_EQ (processor.getState().sampleRateIndex, index) << rate;
        EXPECT_EQ (processor.getState().sampleRate, rate);
        EXPECT_EQ (processor.getState().blockSize, 256);
    }
    EXPECT_EQ (processor.getLatencySamples(), 0);
}

TEST (VoxletAudioProcessor, MakesNoSound)
{
    VoxletAudioProcessor processor;
    processor.enableAllBuses();
    processor.prepareToPlay (48000.0, 64);
    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    // A marker in channel 0 only; channel 1 stays silent, which shows that nothing is added.
    buffer.setSample (0, 3, 0.25f);
    juce::MidiBuffer midi;

    processor.processBlock (buffer, midi);

    // Input audio passes through unchanged; there is no output of its own.
    EXPECT_EQ (buffer.getSample (0, 3), 0.25f);
    EXPECT_EQ (buffer.getMagnitude (1, 0, 64), 0.0f);
}

TEST (VoxletAudioProcessor, GesturesBeginOncePerPosition)
{
    VoxletAudioProcessor processor;
    // The repeat adds nothing; 4394 and -1 are outside the range and are ignored, and first begins
    // keep their order.
    processor.beginParameterGesture (2305);
    processor.beginParameterGesture (2305);
    processor.beginParameterGesture (10);
    processor.beginParameterGesture (4394);
    processor.beginParameterGesture (-1);

    EXPECT_EQ (processor.getOpenGestures(), (juce::Array<int> { 2305, 10 }));
}
