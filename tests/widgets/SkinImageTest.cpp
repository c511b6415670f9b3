#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "widgets/SkinImage.h"

TEST (SkinImage, AnImageAnotherThreadIsMakingIsWaitedForNotMadeAgain)
{
    std::atomic<bool> making { false };
    std::atomic<int> made { 0 };
    auto make = [&]
    {
        ++made;
        making = true;
        juce::Thread::sleep (100);
        juce::Image image (juce::Image::ARGB, 4, 4, true);
        return image;
    };

    juce::Image first;
    std::thread maker ([&] { first = SkinImage::getOrMake ("slowly made", make); });
    while (! making)
        juce::Thread::sleep (1);

    const auto second = SkinImage::getOrMake ("slowly made", make);
    maker.join();

    EXPECT_EQ (made.load(), 1);
    ASSERT_TRUE (second.isValid());
    EXPECT_EQ (second.getPixelData(), first.getPixelData());
}

// An instance that ends right after its start waits for the skin's thread: a stop
// requested while the preparation runs ends it after the step it is in, and the thread
// decodes nothing more.
TEST (SkinImage, AStopDuringThePreparationEndsItAfterTheStepItIsIn)
{
    struct Steps
    {
        std::atomic<int> begun { 0 };
    };
    auto steps = std::make_shared<Steps>();
    auto decoding = SkinImage::decodeInBackground ({ "knobStrip" }, [steps] (const SkinImage::ShouldStop& shouldStop)
    {
        for (int step = 0; step < 20; ++step)
        {
            if (shouldStop())
                return;
            ++steps->begun;
            // The third step lasts until the stop is requested (or 2 s, when it never is).
            for (int waited = 0; step == 2 && ! shouldStop() && waited < 2000; ++waited)
                juce::Thread::sleep (1);
        }
    });

    while (steps->begun < 3)
        juce::Thread::sleep (1);
    decoding.reset();

    EXPECT_EQ (steps->begun.load(), 3);
    EXPECT_FALSE (SkinImage::isDecodingInBackground());
    EXPECT_FALSE (SkinImage::isDecoded ("knobStrip"));
}

// The thread, asked to stop while it waits for an image another thread is making, waits
// for that one image without decoding the first page's images meanwhile.
TEST (SkinImage, AThreadAskedToStopOnlyWaitsForTheImageBeingMade)
{
    std::atomic<bool> making { false }, release { false };
    std::thread maker ([&]
    {
        SkinImage::getOrMake ("slowly made", [&]
        {
            making = true;
            for (int waited = 0; ! release && waited < 10000; ++waited)
                juce::Thread::sleep (1);
            return juce::Image (juce::Image::ARGB, 4, 4, true);
        });
    });
    while (! making)
        juce::Thread::sleep (1);

    auto decoding = SkinImage::decodeInBackground ({ "knobStrip", "aboutPicture" }, [] (const SkinImage::ShouldStop& shouldStop)
    {
        while (! shouldStop())
            juce::Thread::sleep (1);
        SkinImage::getOrMake ("slowly made", [] { return juce::Image(); });
    });
    std::thread stopper ([&decoding] { decoding.reset(); });
    juce::Thread::sleep (300);
    release = true;
    stopper.join();
    maker.join();

    EXPECT_FALSE (SkinImage::isDecodingInBackground());
    EXPECT_FALSE (SkinImage::isDecoded ("knobStrip"));
    EXPECT_FALSE (SkinImage::isDecoded ("aboutPicture"));
}
