/*
 * Tests the rated marker and the scene's set-up, then clones the template at one drawn point; a
 * failed check ends start() with nothing placed.
 */
#include "frontend/Rating_terminal_spawn.h"

#include "common/scene_refs.h"
#include "frontend/random_pick.h"
#include "platform/core/engine.h"
#include "common/save_keys.h"

void Rating_terminal_spawn::start() {
    if (save_keys::exists(engine::prefs(), save_keys::no_rating_save)) return;
    if (!common::check_set(*this, !spawn_terminal_points.empty(), "spawn_terminal_points") ||
        !common::check_set(*this, rate_terminal_template, "rate_terminal_template"))
        return;
    // The check above rules out an empty list, for which draw_index would give 0, an index past
    // its end.
    spawn_point = spawn_terminal_points[static_cast<std::size_t>(
        frontend::draw_index(static_cast<int>(spawn_terminal_points.size())))];
    if (!common::check_set(*this, spawn_point, "spawn_terminal_points entry")) return;  // that spot is gone
    const engine::Transform& at = spawn_point->transform;
    scene().clone(rate_terminal_template, at.position(), at.rotation());
}
