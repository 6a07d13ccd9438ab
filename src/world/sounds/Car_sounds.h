#pragma once
// The sounds of a car's tyres and body: a looping squeal whose loudness
// follows how fast the car slides sideways (or spins its wheels under the
// handbrake, or brakes hard), easing so that it dies away rather than cuts,
// and a knock on every impact, louder the harder it hits.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"

namespace engine {
class Rigidbody;
class VehicleCar;
}  // namespace engine

class Car_sounds : public engine::Component {
public:
    engine::Ref<engine::AudioSource> squeal;  // loops the squeal clip
    engine::Ref<engine::AudioSource> impact;  // plays the impact clip once per hit
    engine::ClipRef impact_clip;

    // Set in the scene, in m/s: sliding sideways slower than slide_from is
    // silent, at full_slide it is loudest; hits slower than hit_from make no
    // sound, at full_hit they are loudest.
    float slide_from = 0.0f, full_slide = 0.0f;
    float hit_from = 0.0f, full_hit = 0.0f;
    // The squeal's full level and how fast it follows (level per second);
    // braking at least `brake_pedal` (0..1) counts the forward speed above
    // `brake_from` m/s as sliding.
    float squeal_level = 1.0f, squeal_ease = 0.0f;
    float brake_from = 0.0f, brake_pedal = 1.0f;
    // An impact's level at full force, and in dB below it at the softest
    // hit that is heard.
    float impact_level = 1.0f, impact_quiet_db = 0.0f;

    // 0..1: the squeal's loudness for a sideways speed; the handbrake at
    // speed counts the forward speed as sliding too, and so does braking at
    // `brake` (0..1, the reverse pedal while rolling forward).
    float squeal_volume(float sideways_speed, float forward_speed, bool handbrake, float brake = 0.0f) const;
    // An impact's level for the speed the two sides met at: 0 below
    // hit_from, then rising in dB up to impact_level at full_hit.
    float impact_volume(float closing_speed) const;

    void start() override;
    void update() override;
    void on_collision_enter(const engine::Collision& hit) override;

private:
    engine::Ref<engine::VehicleCar> car_;
    engine::Ref<engine::Rigidbody> body_;
    float squeal_now_ = 0.0f;
};
