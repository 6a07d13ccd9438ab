#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

namespace {
float life_part(const Particle& p, float lifetime) { return lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f; }
}  // namespace

float ParticleSystem::size_at(const Particle& p) const {
    return glm::mix(start_size, end_size, life_part(p, lifetime));
}

Color ParticleSystem::color_at(const Particle& p) const {
    const float k = life_part(p, lifetime);
    auto mix = [k](float a, float b) { return a + (b - a) * k; };
    return {mix(start_color.r, end_color.r), mix(start_color.g, end_color.g), mix(start_color.b, end_color.b),
            mix(start_color.a, end_color.a)};
}

void ParticleSystem::start() {
    if (play_on_start) play();
}

void ParticleSystem::move(Particle& p, float dt) const {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
}

// The particles due in a frame are born spread over it, each from where the
// emitter was at its moment and already aged since: no clumps a frame apart,
// nor gaps behind an emitter that moves.
void ParticleSystem::emit(int count, float dt) {
    const Transform& t = transform();
    const Vec3 now = t.position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) {
        const float since = dt * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float tilt = glm::radians(random().range_float(0.0f, spread));
        const float turn = glm::radians(random().range_float(0.0f, 360.0f));
        const Vec3 local{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
        const Vec3 from = dt > 0 ? glm::mix(now, last_position_, since / dt) : now;
        Particle p{from, t.rotation() * local * speed, 0.0f};
        move(p, since);
        if (p.age < lifetime) particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    const float dt = time().delta();
    const std::uint64_t frame = time().frame();
    // Asleep since the last update (its object was hidden): what flew then
    // is gone.
    if (last_frame_ == 0 || frame != last_frame_ + 1) {
        particles_.clear();
        last_position_ = transform().position();
    }
    last_frame_ = frame;
    for (Particle& p : particles_) move(p, dt);
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (playing_) {
        owed_ += emission_rate * dt;
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        emit(due, dt);
    } else {
        owed_ = 0.0f;
    }
    last_position_ = transform().position();
}

}  // namespace engine
