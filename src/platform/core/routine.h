/*
 * Lets a function suspend itself with co_await and be resumed later by a scheduler. Calling such a
 * function makes a suspended frame held by a move-only Routine, until release() passes the handle
 * on. A co_await on a RoutineAwaiter then gives that handle and a WaitRequest to await_suspend.
 */
#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Save_money() {
//       while (true) {
//           co_await wait_seconds(2.0f);
//           ...
//       }
//   }
//   start_routine(Save_money());

#include <coroutine>
#include <cstdint>

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Nothing of the body runs at the call; the first resume starts it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stays suspended at the end, so the frame outlives the body and whoever holds the handle
        // must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to its scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_ = nullptr;
};

// What a routine waits for.
struct WaitRequest {
    double seconds = 0.0;
    bool frame = false;
};

struct RoutineAwaiter {
    WaitRequest request;
    // Suspends even for a wait of 0 seconds.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

inline RoutineAwaiter wait_seconds(float seconds) { return {{seconds, false}}; }
inline RoutineAwaiter next_frame() { return {{0.0, true}}; }

}  // namespace engine
