/*
 * Gathers the particles a camera can see, from all the systems given, into one list ordered from
 * far to near, so that nearer ones can be blended over farther ones. build() drops whole systems
 * by layer and distance, then single particles by size, opacity and the view frustum, and keeps
 * the nearest of the rest up to the cap.
 */
#include "platform/window/gl/particle_batch.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"
#include "platform/particles/particle_system.h"

namespace engine::gfx {

namespace {

// By level; a software renderer pays for every pixel of every particle.
const std::size_t gpu_caps[] = {2000, 3000, 4000, 6000, 8000, 12000};
const std::size_t software_caps[] = {300, 500, 800, 1200, 1600, 2400};

// The distance is measured to the system's own position, not to each particle, and a limit of 0 or
// less means none.
bool camera_sees_layer(const CameraView& view, const ParticleSystem& system) {
    const Camera& camera = *view.camera;
    const auto layer = static_cast<unsigned>(std::clamp(system.object().layer, 0, 31));
    if ((camera.culling_mask & (1u << layer)) == 0) return false;
    const float cull = camera.layer_cull_distances[layer];
    return cull <= 0.0f || glm::distance(view.position, system.transform().position()) <= cull;
}

}  // namespace

std::size_t particle_cap(int quality_level, bool software_renderer) {
    // Levels outside the tables are held to their ends: 7 becomes 5, which gives 12000 or 2400.
    const auto i = static_cast<std::size_t>(std::clamp(quality_level, 0, 5));
    return software_renderer ? software_caps[i] : gpu_caps[i];
}

void ParticleBatch::build(const std::vector<ParticleSystem*>& systems, const CameraView& view, std::size_t cap) {
    keyed_.clear();
    instances_.clear();
    // An orthographic view gets no particles; the lists are cleared first, so nothing of the last
    // build remains.
    if (view.orthographic || cap == 0) return;
    const Frustum frustum = frustum_of(view.view_projection);
    for (const ParticleSystem* system : systems) {
        if (system->particles().empty() || !camera_sees_layer(view, *system)) continue;
        const float glow = system->glows ? 1.0f : 0.0f;
        for (const Particle& p : system->particles()) {
            const float size = system->size_at(p);
            const Color c = system->color_at(p);
            if (size <= 0.0f || c.a <= 0.0f || !frustum.intersects_sphere(p.position, size * 0.5f)) continue;
            const Vec3 to_eye = p.position - view.position;
            keyed_.push_back({glm::dot(to_eye, to_eye), {Vec4(p.position, size), Vec4(c.r, c.g, c.b, c.a), glow}});
        }
    }
    auto farther = [](const Keyed& a, const Keyed& b) { return a.distance_squared > b.distance_squared; };
    // Over the cap the farthest go: the nearest `cap` are the last ones.
    auto first = keyed_.begin();
    if (keyed_.size() > cap) {
        // With 5000 gathered and a cap of 4000, first is index 1000: nth_element leaves the 1000
        // farthest before it in no order, and only the 4000 kept are sorted.
        first = keyed_.end() - static_cast<std::ptrdiff_t>(cap);
        std::nth_element(keyed_.begin(), first, keyed_.end(), farther);
    }
    std::sort(first, keyed_.end(), farther);
    instances_.reserve(static_cast<std::size_t>(keyed_.end() - first));
    for (auto it = first; it != keyed_.end(); ++it) instances_.push_back(it->instance);
}

}  // namespace engine::gfx
