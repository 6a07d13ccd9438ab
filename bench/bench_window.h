#pragma once
// The game window for a bench: needs a display (run under xvfb-run), draws
// without waiting for the screen's refresh.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/window/game_window.h"

// Opens the window, or marks the bench skipped and answers false.
inline bool open_bench_window(benchmark::State& state, engine::GameWindow& window,
                              engine::WindowOptions options = {}) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return false;
    }
    options.vsync = false;
    if (!window.open(options)) {
        state.SkipWithError("no window");
        return false;
    }
    return true;
}
