/*
 * Runs posted jobs one at a time on a single thread, in order of due time, against a clock that
 * moves only through advance. One mutex guards the job map, the clock and the flags. wake_ tells
 * the thread that a job may be due or that it must stop; idle_ tells wait_idle that no due job is
 * left.
 */
#include "platform/ad_services/ad_worker.h"

namespace engine::ads {

AdWorker::AdWorker() : thread_([this] { run(); }) {}

AdWorker::~AdWorker() { stop(); }

void AdWorker::post(double delay, Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // The running number keeps keys unique, so jobs due at the same time are all kept.
        jobs_.emplace(std::make_pair(clock_ + (delay > 0 ? delay : 0.0), posted_++), std::move(job));
    }
    wake_.notify_one();
}

void AdWorker::advance(double seconds) {
    {
        std::lock_guard lock(mutex_);
        if (seconds > 0) clock_ += seconds;
    }
    wake_.notify_one();
}

bool AdWorker::has_due_job() const { return !jobs_.empty() && jobs_.begin()->first.first <= clock_; }

void AdWorker::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (!busy_ && !has_due_job()); });
}

void AdWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool AdWorker::running() const {
    std::lock_guard lock(mutex_);
    return !stopping_;
}

double AdWorker::clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

void AdWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || has_due_job(); });
        if (stopping_) break;
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        busy_ = true;
        // Unlocked during the job, so that it may post without deadlock; busy_ keeps wait_idle
        // waiting.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (!has_due_job()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace engine::ads
