/*
 * Holds the one Engine of the process, made on first use and replaced whole when a fresh start is
 * needed.
 */
#include "platform/core/engine.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<Engine>& context_slot() {
    static std::unique_ptr<Engine> context = std::make_unique<Engine>();
    return context;
}
}  // namespace

Engine& engine_context() { return *context_slot(); }

Engine& fresh_engine_context() {
    auto& slot = context_slot();
    // Unloaded first, while engine_context() still returns the engine these scenes belong to.
    slot->scenes.unload();
    slot = std::make_unique<Engine>();
    return *slot;
}

void reset_engine_for_tests(std::uint32_t seed) {
    auto& slot = context_slot();
    slot->scenes.unload();
    slot = std::make_unique<Engine>();
    slot->random.seed(seed);
    slot->system.fixed_time = true;
    slot->prefs.open(":memory:");
}

}  // namespace engine
