/*
 * Makes a looping squeal and one-shot knocks from the car's motion. Each update works out a target
 * loudness from the body's velocity and the controls, and squeal_now_ moves towards it by a
 * limited step, which also decides when the loop starts and stops. Knocks are separate: each
 * collision sets its own volume and pitch from the speed of the meeting.
 */
#include "world/sounds/Car_sounds.h"

#include <algorithm>
#include <cmath>

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/vehicle_car.h"

using namespace engine;

namespace {
float ramp(float v, float from, float full) {
    // An empty or reversed range becomes a plain switch at `from`, which also avoids dividing by
    // zero.
    if (full <= from) return v >= from ? 1.0f : 0.0f;
    return std::clamp((v - from) / (full - from), 0.0f, 1.0f);
}
}  // namespace

// The largest of the three kinds of sliding counts, not their sum. Braking adds slide_from back so
// that it is heard as soon as brake_from is passed: with slide_from 2, full_slide 10 and
// brake_from 5, braking at 9 m/s gives a slide of 6 and a loudness of 0.5.
float Car_sounds::squeal_volume(float sideways_speed, float forward_speed, bool handbrake, float brake) const {
    float slide = std::abs(sideways_speed);
    if (handbrake) slide = std::max(slide, std::abs(forward_speed));
    // Braking hard locks the wheels: the speed over brake_from slides.
    if (brake >= brake_pedal && forward_speed > brake_from) slide = std::max(slide, forward_speed - brake_from + slide_from);
    if (!std::isfinite(slide)) return 0.0f;
    return ramp(slide, slide_from, full_slide);
}

float Car_sounds::impact_volume(float closing_speed) const {
    const float speed = std::abs(closing_speed);
    if (!std::isfinite(speed) || speed < hit_from || speed <= 0.0f) return 0.0f;
    const float force = ramp(speed, hit_from, full_hit);
    // Interpolates in decibels, then converts to amplitude: with impact_quiet_db at -20 and force
    // 0.5 the level is 10 dB down, about 0.32 of impact_level.
    return impact_level * std::pow(10.0f, impact_quiet_db * (1.0f - force) / 20.0f);
}

void Car_sounds::start() {
    car_ = object().get<VehicleCar>();
    body_ = object().get<Rigidbody>();
}

void Car_sounds::update() {
    if (!common::check_set(*this, squeal, "squeal")) return;
    // Stays 0 without a driver, so a squeal under way fades out through the same easing.
    float aim = 0.0f;
    if (car_ && body_ && car_->has_driver) {
        const Vec3 v = body_->velocity();
        const Vec3 right = transform().right();
        const Vec3 forward = transform().forward();
        // The reverse pedal counts as a brake only while the accelerator is not pressed.
        const float brake = car_->controls.accel_forward > 0.0f ? 0.0f : car_->controls.accel_back;
        aim = squeal_volume(glm::dot(v, right), glm::dot(v, forward), car_->controls.handbrake, brake);
    }
    // Without an ease the squeal follows at once.
    const float step = squeal_ease > 0.0f ? squeal_ease * time().delta() : 1.0f;
    // The clamp lands exactly on the target when it is within one step, so the level really
    // reaches 0 and the loop below is stopped.
    squeal_now_ += std::clamp(aim - squeal_now_, -step, step);
    squeal->loop = true;
    squeal->volume = squeal_now_ * squeal_level;
    if (squeal_now_ > 0.0f && !squeal->is_playing()) squeal->play();
    else if (squeal_now_ <= 0.0f && squeal->is_playing()) squeal->stop();
}

void Car_sounds::on_collision_enter(const Collision& hit) {
    if (!common::check_set(*this, impact, "impact") || !common::check_set(*this, impact_clip, "impact_clip")) return;
    const float volume = impact_volume(glm::length(hit.relative_velocity));
    if (volume <= 0.0f) return;
    impact->volume = volume;
    impact->pitch = 1.1f - 0.3f * ramp(std::abs(glm::length(hit.relative_velocity)), hit_from, full_hit);  // harder hits sound deeper
    impact->play_one_shot(impact_clip);
}
