/*
 * Turns a camera's pose and settings into matrices, a pixel viewport and clip planes, and chooses
 * among the live cameras. A CameraView is a snapshot: it must be made again after the camera or
 * screen changes, and it keeps a pointer to the camera, which must outlive it. Its view_projection
 * is what frustum_of takes for sphere tests in world space.
 */
#include "platform/window/view/camera_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"

namespace engine {

CameraView make_camera_view(const Camera& camera, int screen_width, int screen_height) {
    CameraView v;
    v.camera = &camera;
    const Transform& t = camera.transform();
    v.position = t.position();
    const Quat rotation = t.rotation();
    v.forward = rotation * Vec3(0, 0, 1);
    v.up = rotation * Vec3(0, 1, 0);
    v.far_plane = camera.far_plane;
    v.orthographic = camera.orthographic;

    const Vec4 vp = camera.viewport;
    v.viewport.x = static_cast<int>(std::lround(vp.x * static_cast<float>(screen_width)));
    v.viewport.y = static_cast<int>(std::lround(vp.y * static_cast<float>(screen_height)));
    // At least one pixel each way, so the aspect below never divides by zero.
    v.viewport.width = std::max(1, static_cast<int>(std::lround(vp.z * static_cast<float>(screen_width))));
    v.viewport.height = std::max(1, static_cast<int>(std::lround(vp.w * static_cast<float>(screen_height))));

    // The camera's own space looks along +z. OpenGL's eye space looks along
    // -z, so z is flipped: a mirror, which is what puts +x on the right.
    const Mat4 camera_to_world = glm::translate(Mat4(1.0f), v.position) * glm::mat4_cast(rotation);
    v.view = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(camera_to_world);

    const float aspect = static_cast<float>(v.viewport.width) / static_cast<float>(v.viewport.height);
    // The near plane stays above zero and the far plane beyond it, or the projection would divide
    // by zero.
    const float near_plane = std::max(camera.near_plane, 0.01f);
    const float far_plane = std::max(camera.far_plane, near_plane + 0.01f);
    if (camera.orthographic) {
        // The size is half the visible height: 5 with an aspect of 2 shows 20 across and 10 high.
        const float h = camera.orthographic_size;
        v.projection = glm::ortho(-h * aspect, h * aspect, -h, h, near_plane, far_plane);
    } else {
        v.projection = glm::perspective(glm::radians(camera.field_of_view), aspect, near_plane, far_plane);
    }
    v.view_projection = v.projection * v.view;
    return v;
}

std::vector<Camera*> cameras_in_draw_order(const std::vector<Camera*>& live_cameras) {
    std::vector<Camera*> order = live_cameras;
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return order;
}

namespace {
bool full_screen(const Camera& c) { return c.viewport.z >= 0.999f && c.viewport.w >= 0.999f; }
}  // namespace

Camera* active_camera(const std::vector<Camera*>& live_cameras) {
    Camera* best = nullptr;
    // Each match overwrites the last, so the highest depth wins, and on a tie the later camera.
    // The second pass takes any camera.
    for (bool want_full : {true, false}) {
        for (Camera* c : cameras_in_draw_order(live_cameras))
            if (!want_full || full_screen(*c)) best = c;
        if (best) return best;
    }
    return nullptr;
}

Frustum frustum_of(const Mat4& m) {
    // GLM stores columns; after the transpose, t[i] is row i of the matrix.
    const Mat4 t = glm::transpose(m);
    Frustum f;
    // A point is inside when -w <= x <= w, and likewise for y and z. Row 3 plus or minus another
    // row gives a plane that is positive inside.
    f.planes[0] = t[3] + t[0];
    f.planes[1] = t[3] - t[0];
    f.planes[2] = t[3] + t[1];
    f.planes[3] = t[3] - t[1];
    f.planes[4] = t[3] + t[2];
    f.planes[5] = t[3] - t[2];
    // With unit normals the dot product is a true distance, which can be compared with a radius.
    for (Vec4& p : f.planes) p /= glm::length(Vec3(p));
    return f;
}

bool Frustum::intersects_sphere(const Vec3& centre, float radius) const {
    // A sphere is dropped only when wholly behind one plane. Near a corner one just outside may
    // pass, which costs a draw but loses nothing visible.
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

}  // namespace engine
