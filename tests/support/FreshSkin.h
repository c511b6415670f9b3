#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "widgets/SkinImage.h"

/** For a test that starts from the skin as a new process holds it: nothing decoded,
    nothing made. A suite run in one process inherits what its earlier tests decoded,
    which the process keeps until the framework's shutdown; the scope ends it the same
    way, as the end of a module's last instance is followed in a host. Construct it first
    in the test, while no component and no skin thread lives. Message thread only. */
struct FreshSkin
{
    FreshSkin()
    {
        if (SkinImage::isDecodingInBackground())
        {
            // Its thread would go on drawing with what the shutdown deletes.
            ADD_FAILURE() << "the skin is still decoded in the background by an earlier test";
            return;
        }
        juce::DeletedAtShutdown::deleteAll();
    }

    FreshSkin (const FreshSkin&) = delete;
    FreshSkin& operator= (const FreshSkin&) = delete;
};
