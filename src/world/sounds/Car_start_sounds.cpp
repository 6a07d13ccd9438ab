/*
 * Runs a small timeline from the moment a driver appears. since_ counts the seconds and is
 * negative while nobody drives; each update advances it, plays the sounds whose times were passed
 * and sets the engine's volume.
 */
#include "world/sounds/Car_start_sounds.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/engine_sound.h"
#include "platform/vehicle_kit/vehicle_car.h"

using namespace engine;

namespace {
void play(const Ref<AudioSource>& source) {
    if (source) source->play();
}
// True for just the one frame that passes the mark: a step from 0.49 to 0.51 crosses 0.5, the next
// one does not. A long frame can cross several marks and play them together.
bool crossed(float before, float now, float at) { return before < at && now >= at; }
}  // namespace

float Car_start_sounds::engine_level_after(float seconds) const {
    if (seconds < engine_rise_at) return 0.0f;
    // Without a rise time the engine is at full level at once, and the division below is avoided.
    if (engine_rise_seconds <= 0.0f) return engine_level;
    return engine_level * std::clamp((seconds - engine_rise_at) / engine_rise_seconds, 0.0f, 1.0f);
}

void Car_start_sounds::start() {
    car_ = object().get<VehicleCar>();
    if (!car_) log("Car_start_sounds: no VehicleCar on " + object().name);
}

void Car_start_sounds::update() {
    if (!car_) return;
    const bool driven = car_->has_driver;
    // Only the change from no driver to driver restarts the count; had_driver_ remembers the last
    // frame.
    if (driven && !had_driver_) {
        since_ = 0.0f;
        play(door_open);
    } else if (!driven) {
        since_ = -1.0f;
    }
    had_driver_ = driven;
    if (since_ < 0.0f) {
        if (engine) engine->volume = engine_level;
        return;
    }
    const float before = since_;
    since_ += time().delta();
    if (crossed(before, since_, door_close_at)) play(door_close);
    if (crossed(before, since_, starter_at)) play(starter);
    if (engine) engine->volume = engine_level_after(since_);
}
