#pragma once
// The ad SDK's own thread. Jobs wait for their time on the SDK's clock, which
// the game thread moves on with the frames (so a load delay of 1.5 s is 1.5 s
// of frames, also while the game is paused), then run on the worker.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::ads {

class AdWorker {
public:
    using Job = std::function<void()>;

    AdWorker();
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Runs job on the worker once the clock has moved delay seconds on
    // (0: at once). Dropped once stopped.
    void post(double delay, Job job);
    // Moves the clock on; the jobs whose time has come start.
    void advance(double seconds);
    // Waits until every job whose time has come has run.
    void wait_idle();
    // Joins the thread; jobs not yet run are dropped. Idempotent.
    void stop();

    bool running() const;
    double clock() const;

private:
    void run();
    bool has_due_job() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // By time, then by order posted.
    std::map<std::pair<double, std::uint64_t>, Job> jobs_;
    std::uint64_t posted_ = 0;
    double clock_ = 0.0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::ads
