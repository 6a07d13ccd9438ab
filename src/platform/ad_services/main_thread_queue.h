#pragma once
// Work handed to the game thread from other threads: pushed from anywhere,
// run on the game thread when it drains the queue, in the order pushed.

#include <functional>
#include <mutex>
#include <vector>

namespace engine::ads {

class MainThreadQueue {
public:
    using Job = std::function<void()>;

    // Any thread.
    void push(Job job);
    // The game thread: runs what was pushed before the call, in order. Jobs
    // pushed while it runs wait for the next drain. Returns how many ran.
    // An empty queue costs one lock and allocates nothing.
    std::size_t drain();
    // Drops everything not yet run.
    void clear();

private:
    std::mutex mutex_;
    std::vector<Job> pending_;
    // The game thread's side; keeps its capacity between drains.
    std::vector<Job> running_;
};

}  // namespace engine::ads
