/*
 * Runs the ad parts' work for each frame and shuts them down, joining the worker before the queue
 * is cleared so that no late push can refill it.
 */
#include "platform/ad_services/ad_services.h"

#include "platform/core/engine.h"

namespace engine::ads {

AdServices::AdServices() = default;

AdServices::~AdServices() {
    worker_.stop();
    queue_.clear();
}

void AdServices::frame_start(float dt) {
    worker_.wait_idle();
    queue_.drain();
    screen_.tick(dt);
    worker_.advance(dt);
}

void AdServices::scene_ending() { screen_.close(); }

void AdServices::quit() {
    screen_.close();
    worker_.stop();
    queue_.clear();
}

}  // namespace engine::ads

namespace engine {
ads::AdServices& ad_services() { return scenes().service<ads::AdServices>(); }
}  // namespace engine
