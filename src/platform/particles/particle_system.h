#pragma once
// A particle system: while playing it emits particles from its object at
// emission_rate a second, each flying off upwards within `spread` degrees at
// `speed`, pulled down by gravity and gone after `lifetime`; size and colour
// run from their start to their end value over a particle's life. Simulated
// on the CPU every frame, in world space; the window draws the particles as
// billboards. Stopping ends the emission; the particles already out fly on
// to their end. A system on a hidden object sleeps, and its particles go
// with it: when it wakes it starts afresh.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0.0f;
};

class ParticleSystem : public Component {
public:
    float emission_rate = 60.0f;  // particles a second
    float lifetime = 1.5f;
    float speed = 6.0f;
    float spread = 15.0f;  // degrees off the object's up
    float gravity = 9.81f;
    float start_size = 0.12f, end_size = 0.3f;
    Color start_color{0.75f, 0.88f, 1.0f, 0.9f}, end_color{0.85f, 0.93f, 1.0f, 0.0f};
    int max_particles = 1000;
    bool play_on_start = false;
    // Light rather than matter (flames, sparks): drawn as given, unlit, and
    // added to what is behind instead of covering it.
    bool glows = false;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }

    const std::vector<Particle>& particles() const { return particles_; }
    float size_at(const Particle& p) const;
    Color color_at(const Particle& p) const;

    void start() override;
    void update() override;

private:
    void move(Particle& p, float dt) const;
    void emit(int count, float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0.0f;  // particles due but not yet emitted
    Vec3 last_position_{0, 0, 0};  // the emitter's, a frame ago
    std::uint64_t last_frame_ = 0;  // 0: not updated yet
};

}  // namespace engine
