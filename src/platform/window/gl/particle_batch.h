#pragma once
// The particles a camera sees this frame, as the billboard program's
// per-instance data: far to near, so that blending comes out right, and no
// more than the quality level's cap, the nearest kept. Systems on layers the
// camera leaves out or further than its cull distance for their layer are
// not drawn; nor is anything for a map camera (orthographic), which shows
// the city as a plan.

#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/window/view/camera_view.h"

namespace engine {
class ParticleSystem;
}

namespace engine::gfx {

struct ParticleInstance {
    Vec4 centre_size{0, 0, 0, 0};  // xyz: world position, w: size in metres
    Vec4 color{1, 1, 1, 1};
    float glow = 0.0f;  // 1: of a system that glows
};
static_assert(sizeof(ParticleInstance) == 9 * sizeof(float));

// The most particles drawn at a quality level (0..5).
std::size_t particle_cap(int quality_level, bool software_renderer);

class ParticleBatch {
public:
    void build(const std::vector<ParticleSystem*>& systems, const CameraView& view, std::size_t cap);
    const std::vector<ParticleInstance>& instances() const { return instances_; }

private:
    struct Keyed {
        float distance_squared;
        ParticleInstance instance;
    };
    std::vector<Keyed> keyed_;
    std::vector<ParticleInstance> instances_;
};

}  // namespace engine::gfx
