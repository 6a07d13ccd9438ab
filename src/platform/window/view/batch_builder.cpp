/*
 * Runs one worker thread that takes jobs from a mutex-guarded queue, builds each mesh with the
 * lock released, and keeps the results until take_finished swaps them out.
 */
#include "platform/window/view/batch_builder.h"

namespace engine {

// thread_ is declared last, so the mutex, queue and flag exist before run() touches them.
BatchBuilder::BatchBuilder() : thread_([this] { run(); }) {}

BatchBuilder::~BatchBuilder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Waiting jobs are dropped; one already being built is finished before join returns.
        jobs_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void BatchBuilder::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<BatchBuilder::Built> BatchBuilder::take_finished() {
    std::lock_guard lock(mutex_);
    std::vector<Built> out;
    out.swap(finished_);
    return out;
}

void BatchBuilder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Built built{job.batch, job.version, job.generation, build_batch_mesh(std::move(job.shapes))};
        lock.lock();
        finished_.push_back(std::move(built));
    }
}

}  // namespace engine
