#include <gtest/gtest.h>

#include <atomic>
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
