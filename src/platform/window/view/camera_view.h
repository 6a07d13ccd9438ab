#pragma once
// How a camera sees: its matrices in the game's left-handed picture (looking
// along +z with y up, +x is on the right), its viewport in pixels, and which
// of the scene's cameras draw in which order.

#include <vector>

#include "platform/core/math.h"

namespace engine {

class Camera;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // origin bottom left, as OpenGL
};

struct CameraView {
    const Camera* camera = nullptr;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 view_projection{1.0f};
    Vec3 position{0, 0, 0};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    PixelRect viewport;
    float far_plane = 1000.0f;
    bool orthographic = false;
};

// The camera's view on a screen of the given size in pixels.
CameraView make_camera_view(const Camera& camera, int screen_width, int screen_height);

// Cameras in drawing order: by depth, ties by creation order.
std::vector<Camera*> cameras_in_draw_order(const std::vector<Camera*>& live_cameras);

// The camera the player looks through (and hears from): the full-screen
// camera with the highest depth; a corner camera (the mini-map) only when no
// full-screen one is on. Null when there is none.
Camera* active_camera(const std::vector<Camera*>& live_cameras);

// Planes of a view-projection matrix, for sphere tests.
struct Frustum {
    Vec4 planes[6];
    bool intersects_sphere(const Vec3& centre, float radius) const;
};
Frustum frustum_of(const Mat4& view_projection);

}  // namespace engine
