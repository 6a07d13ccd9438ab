// The SDK's worker thread and the queue that brings its work to the game
// thread. These run under ThreadSanitizer too: they push from other threads
// while the game thread drains.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/ad_services/ad_worker.h"
#include "platform/ad_services/main_thread_queue.h"

using engine::ads::AdWorker;
using engine::ads::MainThreadQueue;

// Four threads push while this one drains. The counters the jobs change are plain integers on
// purpose: that is correct only if the queue runs the jobs on the draining thread, and
// ThreadSanitizer reports it if not.
TEST(AdsThreadQueue, JobsFromManyThreadsAllRunOnTheDrainingThreadInTheirOrder) {
    constexpr int producers = 4;
    constexpr int per_producer = 2000;
    MainThreadQueue queue;
    const std::thread::id game_thread = std::this_thread::get_id();
    // Touched by the jobs only: a job run off the game thread races here.
    std::vector<int> last_seen(producers, -1);
    int out_of_order = 0, off_thread = 0, ran = 0;
    std::atomic<int> finished{0};

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back([&, p] {
            for (int i = 0; i < per_producer; ++i)
                queue.push([&, p, i] {
                    if (std::this_thread::get_id() != game_thread) ++off_thread;
                    // Order is promised within one producer, not between producers, so each has
                    // its own last number, starting at -1 for job 0.
                    if (last_seen[p] != i - 1) ++out_of_order;
                    last_seen[p] = i;
                    ++ran;
                });
            // Counted after the thread's last push, so once the loop below sees all four, no
            // further job can arrive.
            ++finished;
        });
    while (finished < producers) queue.drain();
    for (auto& t : threads) t.join();
    // Jobs pushed after the loop's last drain but before the final count was seen are still
    // queued; this runs them.
    queue.drain();

    EXPECT_EQ(ran, producers * per_producer);
    EXPECT_EQ(out_of_order, 0);
    EXPECT_EQ(off_thread, 0);
}

TEST(AdsThreadQueue, AJobPushedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.push([&] {
        order.push_back(1);
        queue.push([&] { order.push_back(2); });
    });
    // The drain returns how many jobs it ran: 1, not 2, since the inner job was added during it. A
    // job that pushes again therefore cannot keep a drain from ending.
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(AdsThreadWorker, JobsWaitForTheirTimeOnTheClockThenRunOnTheWorkerInOrder) {
    AdWorker worker;
    const std::thread::id game_thread = std::this_thread::get_id();
    std::vector<int> order;  // written on the worker, read after wait_idle
    bool on_game_thread = false;
    // Posted latest first, so that the due time and not the order of posting has to decide.
    worker.post(1.0, [&] { order.push_back(3); });
    worker.post(0.5, [&] { order.push_back(2); });
    worker.post(0.0, [&] {
        order.push_back(1);
        on_game_thread = std::this_thread::get_id() == game_thread;
    });
    // Due at the same 0.5 as job 2 but posted later, so it runs after it.
    worker.post(0.5, [&] { order.push_back(22); });
    // Returns although three jobs are still waiting: idle means that nothing is due yet, not that
    // nothing is left.
    worker.wait_idle();
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_FALSE(on_game_thread);
    worker.advance(0.4);
    worker.wait_idle();
    EXPECT_EQ(order, (std::vector<int>{1}));
    // The steps add up: 0.4 + 0.1 reaches 0.5, and a job due exactly then runs.
    worker.advance(0.1);
    worker.wait_idle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 22}));
    worker.advance(5.0);
    worker.wait_idle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 22, 3}));
}

TEST(AdsThreadWorker, StopJoinsAndDropsWhatIsLeft) {
    std::atomic<int> ran{0};
    {
        AdWorker worker;
        worker.post(0.0, [&] { ++ran; });
        // Due at 10, so it is still waiting when stop drops it; moving the clock by 20 afterwards
        // does not bring it back.
        worker.post(10.0, [&] { ++ran; });
        worker.wait_idle();
        worker.stop();
        EXPECT_FALSE(worker.running());
        // After the stop a post is accepted without an error, but its job does not run.
        worker.post(0.0, [&] { ++ran; });
        worker.advance(20.0);
        worker.wait_idle();  // returns at once once stopped
        // A second stop is allowed, and so is the destructor that follows it.
        worker.stop();
    }
    EXPECT_EQ(ran, 1);
}
