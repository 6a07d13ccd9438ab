/*
 * Polls the camera's distance in an endless routine, which start() launches once the particle
 * system has been looked up.
 */
#include "townsfolk/fountain_distance.h"

#include "platform/core/scene_object.h"

using namespace engine;

void fountain_distance::start() {
    particleObject = object().get<ParticleSystem>();
    start_routine(Check_player_distance());
}

Routine fountain_distance::Check_player_distance() {
    for (;;) {
        co_await wait_seconds(check_seconds);
        // Tested after the wait, so the loop never spins without a pause.
        if (!particleObject || !main_camera) continue;
        const float d = glm::length(main_camera->transform.position() - transform().position());
        if (d < spray_distance) {
            if (!particleObject->is_playing()) particleObject->play();
        } else {
            particleObject->stop();
        }
    }
}
