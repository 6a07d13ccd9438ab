#pragma once
// Footsteps of the character on foot: a step sound each stride while it
// walks or runs on the ground, strides shorter in time the faster it goes,
// left and right a little apart in pitch.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"

namespace engine {
class OnFootCharacter;
class Rigidbody;
}  // namespace engine

class Footsteps : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    engine::ClipRef step_clip;

    // Set in the scene: m/s below which the character stands, metres between
    // steps, and the shortest and longest seconds between two steps.
    float walk_from = 0.0f;
    float stride = 0.0f;
    float quickest_step = 0.0f, slowest_step = 0.0f;

    // Seconds between steps at a speed on the ground; 0 for no steps.
    float step_interval(float ground_speed) const;

    void start() override;
    void update() override;
    int steps_taken() const { return steps_; }

private:
    engine::Ref<engine::OnFootCharacter> character_;
    engine::Ref<engine::Rigidbody> body_;
    float until_step_ = 0.0f;
    int steps_ = 0;
};
