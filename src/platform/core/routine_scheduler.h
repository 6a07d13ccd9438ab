#pragma once
// Keeps the waiting routines of one scene and resumes them in the order they
// began waiting.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/routine.h"

namespace engine {

class Component;

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle handle;
    Component* owner = nullptr;
    std::uint64_t wait_order = 0;
    double resume_at = 0.0;
    std::uint64_t resume_frame = 0;
    bool waiting = false;
    bool running = false;
    bool cancelled = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // The time and frame number that new waits count from.
    void set_clock(double now, std::uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }

    void start(Component& owner, Routine routine);
    void stop_all(const Component& owner);

    // Resumes every routine whose wait is over by the clock.
    void resume_due();
    // Frees cancelled and finished routines; call outside any routine.
    void collect();

    std::size_t count() const { return entries_.size(); }
    // Frees every routine at once; for scene teardown.
    void clear();

private:
    friend struct RoutineAwaiter;
    void begin_wait(RoutineEntry& entry, const WaitRequest& request);
    void run(RoutineEntry& entry);

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::uint64_t next_wait_order_ = 1;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
