/*
 * Runs coroutines on behalf of components and resumes them when a frame or time wait is over.
 * start() takes over the coroutine handle, ties its promise to a new RoutineEntry and resumes it
 * at once. When the coroutine waits, RoutineAwaiter finds that entry through the promise and
 * begin_wait() records when it is due. resume_due() then runs what is due, and collect() frees
 * entries that are finished or cancelled.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/core/component.h"
#include "platform/core/routine_scheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    std::fputs("routine: unhandled exception\n", stderr);
    std::terminate();
}

// The frame held so far is destroyed, and the other handle is nulled so that one frame is not
// destroyed twice.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void RoutineAwaiter::await_suspend(Routine::Handle handle) {
    RoutineEntry* entry = handle.promise().entry;
    entry->scheduler->begin_wait(*entry, request);
}

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
    entries_.clear();
}

void RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    auto entry = std::make_unique<RoutineEntry>();
    entry->scheduler = this;
    entry->handle = handle;
    entry->owner = &owner;
    // Must be set before run(), because await_suspend() reads it at the first wait.
    handle.promise().entry = entry.get();
    // Refers to the entry itself, not its slot, so it stays valid if the routine starts others and
    // entries_ grows.
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    run(e);
}

// Only marks the entries, since the caller may be one of these routines and its frame must outlive
// the call.
void RoutineScheduler::stop_all(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->cancelled = true;
}

void RoutineScheduler::begin_wait(RoutineEntry& entry, const WaitRequest& request) {
    entry.waiting = true;
    entry.wait_order = next_wait_order_++;
    if (request.frame) {
        // A wait begun in frame 10 is due from frame 11. A nonzero resume_frame also tells
        // resume_due() to ignore resume_at.
        entry.resume_frame = frame_ + 1;
        entry.resume_at = 0.0;
    } else {
        entry.resume_frame = 0;
        entry.resume_at = now_ + request.seconds;
    }
}

void RoutineScheduler::run(RoutineEntry& entry) {
    entry.waiting = false;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
}

void RoutineScheduler::resume_due() {
    // Only waits that began before this pass; a routine that waits again now
    // resumes in a later frame.
    const std::uint64_t barrier = next_wait_order_;
    std::vector<RoutineEntry*> due;
    for (auto& e : entries_) {
        if (!e->waiting || e->cancelled || e->wait_order >= barrier) continue;
        // The small margin absorbs rounding: a wait due at 0.3 passes when now_ is 0.2999999.
        const bool time_over = e->resume_frame ? frame_ >= e->resume_frame
                                               : now_ + 1e-6 >= e->resume_at;
        if (time_over && e->owner->is_live()) due.push_back(e.get());
    }
    std::sort(due.begin(), due.end(),
              [](const RoutineEntry* a, const RoutineEntry* b) { return a->wait_order < b->wait_order; });
    // Entries are only freed by collect(), so the pointers stay valid here.
    for (RoutineEntry* e : due) {
        // Checked again because a routine resumed earlier in this loop may have cancelled this one
        // or ended its owner.
        if (e->cancelled || !e->owner->is_live()) continue;
        run(*e);
    }
}

void RoutineScheduler::collect() {
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) {
        // A running coroutine is kept even when cancelled, as its frame is still in use; a later
        // call frees it.
        if (e->running) return false;
        if (!e->cancelled && !e->handle.done()) return false;
        e->handle.destroy();
        return true;
    });
}

}  // namespace engine
