/*
 * Keeps a coarse grid of depths on the CPU and answers whether a box lies wholly behind the
 * occluders drawn into it. begin must come first for each view, then the add_box calls, then the
 * queries. Rounding errs towards visible on both sides: an occluder fills only cells it covers
 * whole, at its farthest depth, while a tested box claims every cell it touches, at its nearest
 * depth.
 */
#include "platform/window/view/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The depth of a cell without an occluder; no box can be behind it, so such a cell always shows
// what it touches.
constexpr float far_away = std::numeric_limits<float>::max();

// The unit cube's corners, and its faces by corner, each counter-clockwise
// seen from outside.
const Vec3 cube_corners[8] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                              {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
const int cube_faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 7, 6, 2}};

float cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

}  // namespace

void OcclusionGrid::begin(const CameraView& view, int columns) {
    view_projection_ = view.view_projection;
    orthographic_ = view.orthographic;
    const float aspect = view.viewport.width > 0 && view.viewport.height > 0
                             ? static_cast<float>(view.viewport.height) / static_cast<float>(view.viewport.width)
                             : 9.0f / 16.0f;
    columns_ = std::max(columns, 8);
    // A viewport of 1280 x 720 with 128 columns gives 72 rows.
    rows_ = std::max(8, static_cast<int>(std::lround(static_cast<float>(columns_) * aspect)));
    depth_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), far_away);
    // Corners, not cells: one more than the cells in each direction.
    inside_.assign(static_cast<std::size_t>(columns_ + 1) * static_cast<std::size_t>(rows_ + 1), 0);
    occluders_ = 0;
}

// Depth is the clip w: the distance along the view for a perspective camera.
bool OcclusionGrid::project(const Vec3& p, Point& out) const {
    const Vec4 clip = view_projection_ * Vec4(p, 1.0f);
    // An orthographic view has no usable depth in w, so every point is refused: no box is added
    // and nothing is hidden. Points behind the eye or before the near plane are refused too, as
    // dividing by their w would give a false position.
    if (orthographic_ || clip.w <= 1e-4f || clip.z < -clip.w) return false;
    // Maps -1..1 to 0..columns_, so the middle of 128 columns is 64. Points off the screen fall
    // outside that range and are left to the callers to clamp.
    out.x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(columns_);
    out.y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(rows_);
    out.depth = clip.w;
    return true;
}

void OcclusionGrid::add_box(const Mat4& model) {
    if (columns_ == 0) return;
    // All corners are projected before any face is drawn, so a refused box leaves no part of
    // itself in the grid.
    Point corners[8];
    for (int i = 0; i < 8; ++i)
        if (!project(Vec3(model * Vec4(cube_corners[i], 1.0f)), corners[i])) return;
    for (const auto& face : cube_faces) {
        const Point quad[4] = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
        add_face(quad);
    }
    ++occluders_;
}

// Cells whose four corners lie inside the face take its farthest depth,
// when that is nearer than what they hold. Either winding: the box's far
// faces lie behind its near ones and change nothing.
void OcclusionGrid::add_face(const Point* q) {
    // Sums to twice the signed area. A face seen edge-on comes out near zero and is skipped;
    // otherwise the sign makes the inside test below work for both windings.
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        const Point &a = q[i], &b = q[(i + 1) % 4];
        area += cross(a.x, a.y, b.x, b.y);
    }
    if (std::abs(area) < 1e-6f) return;
    const float sign = area > 0 ? 1.0f : -1.0f;
    float low_x = far_away, low_y = far_away, high_x = -far_away, high_y = -far_away, depth = 0;
    for (int i = 0; i < 4; ++i) {
        low_x = std::min(low_x, q[i].x);
        high_x = std::max(high_x, q[i].x);
        low_y = std::min(low_y, q[i].y);
        high_y = std::max(high_y, q[i].y);
        // Depth changes linearly across a flat face, so its farthest point is one of the corners.
        depth = std::max(depth, q[i].depth);
    }
    // Rounded inwards: a span of 2.3 to 6.8 has the cell corners 3 to 6 inside it, and so the
    // cells 3, 4 and 5.
    const int x0 = std::max(0, static_cast<int>(std::ceil(low_x))), x1 = std::min(columns_, static_cast<int>(std::floor(high_x)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(low_y))), y1 = std::min(rows_, static_cast<int>(std::floor(high_y)));
    if (x1 - x0 < 1 || y1 - y0 < 1) return;
    const auto stride = static_cast<std::size_t>(columns_ + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            bool in = true;
            for (int i = 0; i < 4 && in; ++i) {
                const Point &a = q[i], &b = q[(i + 1) % 4];
                in = sign * cross(b.x - a.x, b.y - a.y, static_cast<float>(x) - a.x, static_cast<float>(y) - a.y) >= 0.0f;
            }
            // Written for the whole window, inside or not, so marks left by an earlier face are
            // never read below.
            inside_[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)] = in ? 1 : 0;
        }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x);
            // The projected face is convex, so a cell with all four corners inside is covered
            // whole.
            if (!(inside_[c] && inside_[c + 1] && inside_[c + stride] && inside_[c + stride + 1])) continue;
            float& cell = depth_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x)];
            cell = std::min(cell, depth);
        }
}

bool OcclusionGrid::hides(const Vec3& low, const Vec3& high) const {
    if (occluders_ == 0) return false;
    float low_x = far_away, low_y = far_away, high_x = -far_away, high_y = -far_away, nearest = far_away;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick a side per axis: 5 is high x, low y, high z.
        const Vec3 p((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
        Point s{};
        if (!project(p, s)) return false;
        low_x = std::min(low_x, s.x);
        high_x = std::max(high_x, s.x);
        low_y = std::min(low_y, s.y);
        high_y = std::max(high_y, s.y);
        nearest = std::min(nearest, s.depth);
    }
    // Rounded outwards, the opposite of add_face: 2.3 to 6.8 touches the cells 2 to 6. What lies
    // beyond the grid's edge is not tested.
    const int x0 = std::max(0, static_cast<int>(std::floor(low_x))), x1 = std::min(columns_, static_cast<int>(std::ceil(high_x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low_y))), y1 = std::min(rows_, static_cast<int>(std::ceil(high_y)));
    // Off the grid altogether: the frustum's business.
    if (x1 <= x0 || y1 <= y0) return false;
    // One cell at or beyond the box's nearest depth is enough to show it. Equal depths count as
    // seen, so an occluder's own faces cannot hide a box that encloses it.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (depth_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x)] >= nearest)
                return false;
    return true;
}

}  // namespace engine
