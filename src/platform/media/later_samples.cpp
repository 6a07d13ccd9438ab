#include "platform/media/later_samples.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <thread>

namespace engine {

namespace {

std::atomic<bool> ahead{false};

// One thread, started when work comes and gone when the queue is empty, so
// that an idle game keeps no thread (the store's tests fork).
class BackgroundMaker {
public:
    ~BackgroundMaker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        if (thread_.joinable()) thread_.join();
    }

    void add(std::weak_ptr<LaterSamples> job) {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(job));
        if (running_) return;
        if (thread_.joinable()) thread_.join();
        running_ = true;
        thread_ = std::thread([this] { run(); });
    }

private:
    void run() {
        // Nice 19: the scene's own threads and the main thread come first;
        // on an idle core it still runs at full speed.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
        for (;;) {
            std::shared_ptr<LaterSamples> job;
            {
                std::lock_guard lock(mutex_);
                if (queue_.empty() || stopping_) {
                    running_ = false;
                    return;
                }
                job = queue_.front().lock();
                queue_.pop_front();
            }
            // A clip dropped before its turn is not made.
            if (job) job->make_if_waiting();
        }
    }

    std::mutex mutex_;
    std::deque<std::weak_ptr<LaterSamples>> queue_;
    std::thread thread_;
    bool running_ = false;
    bool stopping_ = false;
};

BackgroundMaker& background_maker() {
    static BackgroundMaker maker;
    return maker;
}

}  // namespace

void make_samples_ahead(bool on) { ahead = on; }
bool making_samples_ahead() { return ahead; }

void LaterSamples::ask_ahead() {
    if (made_ || asked_.exchange(true)) return;
    background_maker().add(weak_from_this());
}

bool LaterSamples::ready() const { return made_; }

const std::vector<float>& LaterSamples::get() {
    std::call_once(once_, [this] { make(); });
    return values_;
}

void LaterSamples::make_if_waiting() {
    if (!made_) std::call_once(once_, [this] { make(); });
}

void LaterSamples::make() {
    values_ = recipe_();
    recipe_ = nullptr;
    made_ = true;
}

}  // namespace engine
