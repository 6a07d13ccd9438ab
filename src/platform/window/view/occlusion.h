#pragma once
// What the city's buildings hide from a camera: their boxes drawn into a
// small depth grid on the CPU, each cell as far as the farthest point of
// the face that covers it whole, and then a box behind them tested against
// the grid. Only what is certainly behind is hidden: a cell that an
// occluder covers in part, or a box that reaches the eye's plane, is seen.

#include <vector>

#include "platform/core/math.h"
#include "platform/window/view/camera_view.h"

namespace engine {

class OcclusionGrid {
public:
    // Empty, for a view; the grid keeps the viewport's shape.
    void begin(const CameraView& view, int columns = 128);
    // A solid box: the unit cube under `model`. Ignored when any corner is
    // not in front of the eye.
    void add_box(const Mat4& model);
    // Whether the box from low to high lies wholly behind the occluders.
    bool hides(const Vec3& low, const Vec3& high) const;
    bool hides_sphere(const Vec3& centre, float radius) const { return hides(centre - Vec3(radius), centre + Vec3(radius)); }
    // Whether anything was added since begin().
    bool empty() const { return occluders_ == 0; }

private:
    struct Point {
        float x, y;  // in cells
        float depth;
    };
    bool project(const Vec3& p, Point& out) const;
    void add_face(const Point* corners);

    Mat4 view_projection_{1.0f};
    bool orthographic_ = false;
    int columns_ = 0, rows_ = 0;
    std::vector<float> depth_;     // by row, farthest first
    std::vector<unsigned char> inside_;  // per cell corner, while a face is added
    std::size_t occluders_ = 0;
};

}  // namespace engine
