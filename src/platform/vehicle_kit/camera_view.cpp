/*
 * Tests a sphere against the view volume of each live camera that draws its layer, and stops at
 * the first one that takes it in. The camera list comes from a scene system that gathers it at the
 * first question of a frame and gathers again when the object count changes or something is
 * destroyed. Positions and planes are read at each question, so a camera that has moved within the
 * frame is judged where it stands now.
 */
#include "platform/vehicle_kit/camera_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_system.h"
#include "platform/media/rendering.h"

namespace engine {

namespace {

bool in_frustum(const Camera& camera, const Vec3& point, float radius, int layer) {
    const Transform& t = camera.transform();
    const Vec3 d = point - t.position();
    const float ahead = glm::dot(d, t.forward());
    // A cull distance of zero or less leaves the far plane as the limit; a positive one can only
    // shorten the view. The mask keeps the index within 0..31.
    const float cull = camera.layer_cull_distances[static_cast<std::size_t>(layer & 31)];
    const float far = cull > 0 ? std::min(cull, camera.far_plane) : camera.far_plane;
    if (ahead + radius < camera.near_plane || ahead - radius > far) return false;
    const float x = glm::dot(d, t.right()), y = glm::dot(d, t.up());
    const float w = static_cast<float>(system().screen_width) * camera.viewport.z;
    const float h = static_cast<float>(system().screen_height) * camera.viewport.w;
    const float aspect = h > 0 ? w / h : 16.0f / 9.0f;
    if (camera.orthographic) {
        const float half_h = camera.orthographic_size, half_w = half_h * aspect;
        return std::abs(x) <= half_w + radius && std::abs(y) <= half_h + radius;
    }
    const float tan_half = std::tan(glm::radians(camera.field_of_view) * 0.5f);
    // A large sphere can pass the near test with its centre behind the camera; the clamp then
    // gives a half size of zero, not a negative one.
    const float half_h = std::max(ahead, 0.0f) * tan_half, half_w = half_h * aspect;
    // The sphere's radius widened for the slant of the frustum's sides.
    const float slack_v = radius * std::sqrt(1 + tan_half * tan_half);
    // With a 90 degree field of view tan_half is 1, so a sphere of radius 1 gets a vertical slack
    // of 1.41. The bare radius would reject spheres that still poke through a slanted side.
    const float slack_h = radius * std::sqrt(1 + tan_half * tan_half * aspect * aspect);
    return std::abs(x) <= half_w + slack_h && std::abs(y) <= half_h + slack_v;
}

// The scene's cameras, gathered once a frame: looking through every
// component of the city for each question would cost more than the test.
class SceneCameras : public SceneSystem {
public:
    explicit SceneCameras(Scene& scene) : scene_(scene) {}
    const std::vector<Camera*>& cameras() {
        if (frame_ != time().frame() || !valid_ || objects_ != scene_.objects().size()) {
            frame_ = time().frame();
            objects_ = scene_.objects().size();
            valid_ = true;
            cameras_ = scene_.find_components<Camera>();
        }
        return cameras_;
    }
    // The list holds bare pointers, so a destruction marks it stale and the next question gathers
    // it anew.
    void on_component_destroyed(Component&) override { valid_ = false; }
    void on_object_destroyed(SceneObject&) override { valid_ = false; }

private:
    Scene& scene_;
    std::vector<Camera*> cameras_;
    std::uint64_t frame_ = 0;
    std::size_t objects_ = 0;  // a new object may carry a camera
    bool valid_ = false;
};

}  // namespace

bool seen_by_any_camera(const Scene& scene, const Vec3& point, float radius, int layer) {
    for (const Camera* camera : const_cast<Scene&>(scene).system<SceneCameras>().cameras()) {
        if (!camera->is_live()) continue;
        if ((camera->culling_mask & (1u << (layer & 31))) == 0) continue;
        if (in_frustum(*camera, point, radius, layer)) return true;
    }
    return false;
}

}  // namespace engine
