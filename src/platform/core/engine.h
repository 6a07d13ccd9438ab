#pragma once
// The engine context: the services every component may call.

#include <string>
#include <vector>

#include "platform/core/debug_log.h"
#include "platform/core/input_state.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/system_info.h"
#include "platform/core/time.h"

namespace engine {

struct Engine {
    Time time;
    Random random;
    DebugLog debug_log;
    Prefs prefs;
    SystemInfo system;
    InputState input;
    SceneManager scenes;
    // Every address handed to open_url, in order.
    std::vector<std::string> opened_urls;
    // Off when headless: addresses are only recorded.
    bool launch_browser = false;
};

Engine& engine_context();
// A fresh context, the scenes of the old one unloaded and its store closed:
// a replay starts from it.
Engine& fresh_engine_context();
// A fresh context on an in-memory store: for tests.
void reset_engine_for_tests(std::uint32_t seed = 12345);

inline Time& time() { return engine_context().time; }
inline Random& random() { return engine_context().random; }
inline Prefs& prefs() { return engine_context().prefs; }
inline SceneManager& scenes() { return engine_context().scenes; }
inline SystemInfo& system() { return engine_context().system; }
inline void log(const std::string& line) { engine_context().debug_log.write(line); }

}  // namespace engine
