/*
 * Collects jobs in one vector and runs them from another, so the lock is free while a job runs and
 * the job may push without deadlock.
 */
#include "platform/ad_services/main_thread_queue.h"

namespace engine::ads {

void MainThreadQueue::push(Job job) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(job));
}

std::size_t MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    for (Job& job : running_) job();
    const std::size_t count = running_.size();
    running_.clear();
    return count;
}

void MainThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace engine::ads
