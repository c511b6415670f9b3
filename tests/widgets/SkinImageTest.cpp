#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "support/FreshSkin.h"
#include "support/TestSupport.h"
#include "support/TestThread.h"
#include "widgets/SkinImage.h"

// Each test makes its image under a key of its own: a key kept by an earlier test of the
// process would give that image without making anything.
TEST (SkinImage, AnImageAnotherThreadIsMakingIsWaitedForNotMadeAgain)
{
    const FreshSkin fresh;
    const char* const key = "made slowly, asked for twice";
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
    TestThread maker ([&] { first = SkinImage::getOrMake (key, make); });
    ASSERT_TRUE (waitUntil ([&] { return making.load(); })) << "the first caller does not make it";

    const auto second = SkinImage::getOrMake (key, make);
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
    const FreshSkin fresh;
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

    ASSERT_TRUE (waitUntil ([&] { return steps->begun >= 3; })) << "the preparation does not reach its third step";
    decoding.reset();

    EXPECT_EQ (steps->begun.load(), 3);
    EXPECT_FALSE (SkinImage::isDecodingInBackground());
    EXPECT_FALSE (SkinImage::isDecoded ("knobStrip"));
}

// The thread, asked to stop while it waits for an image another thread is making, waits
// for that one image without decoding the first page's images meanwhile.
TEST (SkinImage, AThreadAskedToStopOnlyWaitsForTheImageBeingMade)
{
    const FreshSkin fresh;
    static constexpr const char* key = "made slowly while the thread stops";
    std::atomic<bool> making { false }, release { false };
    TestThread maker ([&]
    {
        SkinImage::getOrMake (key, [&]
        {
            making = true;
            for (int waited = 0; ! release && waited < 10000; ++waited)
                juce::Thread::sleep (1);
            return juce::Image (juce::Image::ARGB, 4, 4, true);
        });
    });
    ASSERT_TRUE (waitUntil ([&] { return making.load(); })) << "the first caller does not make it";

    auto decoding = SkinImage::decodeInBackground ({ "knobStrip", "aboutPicture" }, [] (const SkinImage::ShouldStop& shouldStop)
    {
        for (int waited = 0; ! shouldStop() && waited < 10000; ++waited)
            juce::Thread::sleep (1);
        SkinImage::getOrMake (key, [] { return juce::Image(); });
    });
    TestThread stopper ([&decoding] { decoding.reset(); });
    juce::Thread::sleep (300);
    release = true;
    stopper.join();
    maker.join();

    EXPECT_FALSE (SkinImage::isDecodingInBackground());
    EXPECT_FALSE (SkinImage::isDecoded ("knobStrip"));
    EXPECT_FALSE (SkinImage::isDecoded ("aboutPicture"));
}
