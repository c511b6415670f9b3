#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>
#include <gtest/gtest.h>

/** A thread that a test starts, joined at the latest when it goes out of scope. The join
    waits at most its limit: a thread still at work then (stuck in the code under test)
    ends the process with a message naming the test, since its work refers to the test's
    objects and the test cannot go on without it; the run fails instead of hanging. */
class TestThread
{
public:
    explicit TestThread (std::function<void()> work, int limitMilliseconds = 30000)
        : limit (limitMilliseconds), endedFuture (ended.get_future()),
          thread ([this, work = std::move (work)]
          {
              work();
              ended.set_value();
          })
    {
    }

    ~TestThread() { join(); }

    /** Waits for the work to end, at most the limit. The thread that started it only. */
    void join()
    {
        if (! thread.joinable())
            return;
        if (endedFuture.wait_for (std::chrono::milliseconds (limit)) != std::future_status::ready)
        {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            std::fprintf (stderr, "%s.%s: a thread of the test did not end within %d ms\n",
                          test != nullptr ? test->test_suite_name() : "?", test != nullptr ? test->name() : "?", limit);
            std::fflush (stderr);
            std::abort();
        }
        thread.join();
    }

    /** Whether the work has ended. Any thread. */
    bool hasEnded() const { return endedFuture.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }

    TestThread (const TestThread&) = delete;
    TestThread& operator= (const TestThread&) = delete;

private:
    const int limit;
    std::promise<void> ended;
    std::future<void> endedFuture;
    std::thread thread;
};
