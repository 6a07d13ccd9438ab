/*
 * Turns the live objects of a scene into triangles and solid volumes for a navigation mesh.
 * Objects are first sorted into walkable and obstacle pieces, each a placed unit box or a
 * collider's mesh, because obstacles can be judged against the walkable bounds only once those are
 * complete. The kept pieces then go through add_box, add_triangles and add_solid_box, which append
 * world-space data to the flat arrays of NavGeometry. Area 0 means not walkable in all these
 * steps. The result holds copies, with no pointers back into the scene.
 */
#include "platform/navigation/nav_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/navigation/navigation_area.h"
#include "platform/physics/collider.h"

namespace engine {

namespace {

// Compared with the y of a unit normal: a 30 degree slope gives 0.866 and passes, a 60 degree one
// gives 0.5 and does not.
constexpr float walkable_slope_cos = 0.7071f;  // 45 degrees

// The unit box's faces: four corners each, and the outward normal.
struct Face {
    // In order around the edge, so that 0-1-2 and 0-2-3 cover the face and corners 0 and 2 lie
    // opposite each other.
    Vec3 corner[4];
};
constexpr float h = 0.5f;
const Face box_faces[6] = {
    {{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}},      // top
    {{{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}},  // bottom
    {{{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}}},  // -x
    {{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}},      // +x
    {{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}},  // -z
    {{{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}},      // +z
};

Vec3 apply(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }

// Centre and size are in the object's local space, so its own scale and rotation apply to both.
Mat4 box_matrix(const Transform& t, const Vec3& center, const Vec3& size) {
    return glm::scale(glm::translate(t.world_matrix(), center), size);
}

struct Bounds {
    // Starts inside out, so that the first point added sets both ends.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
    void add(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool overlaps(const Bounds& o, float margin) const {
        return min.x - margin <= o.max.x && max.x + margin >= o.min.x && min.y - margin <= o.max.y &&
               max.y + margin >= o.min.y && min.z - margin <= o.max.z && max.z + margin >= o.min.z;
    }
};

// Takes all eight corners, since under a rotation any of them may become an extreme.
Bounds box_bounds(const Mat4& m) {
    Bounds b;
    for (float x : {-h, h})
        for (float y : {-h, h})
            for (float z : {-h, h}) b.add(apply(m, {x, y, z}));
    return b;
}

// A solid piece of the scene and where it is, before it is known whether it
// touches the walkable part.
struct Piece {
    Mat4 m;
    // Borrowed from the scene's collider, so a piece must not outlive the collecting.
    const MeshCollider* mesh = nullptr;  // else a unit box under m
    unsigned char area = 0;
    Bounds bounds;
};

void add_collider_pieces(const SceneObject& o, const Transform& t, unsigned char area, std::vector<Piece>& out,
                         bool obstacles_only) {
    for (const auto& c : o.components()) {
        auto* col = dynamic_cast<const Collider*>(c.get());
        if (!col || !c->alive() || !col->enabled || col->is_trigger) continue;
        if (obstacles_only && col->attached_rigidbody()) continue;  // moving things are not scenery
        Piece p;
        p.area = area;
        if (auto* box = dynamic_cast<const BoxCollider*>(col)) {
            p.m = box_matrix(t, box->center, box->size);
        } else if (auto* sphere = dynamic_cast<const SphereCollider*>(col)) {
            // Spheres and capsules are stood in for by the boxes around them. A capsule is at
            // least as high as it is wide: radius 0.5 and height 0.6 give a 1x1x1 box.
            p.m = box_matrix(t, sphere->center, Vec3(sphere->radius * 2));
        } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(col)) {
            const float d = capsule->radius * 2;
            p.m = box_matrix(t, capsule->center, {d, std::max(capsule->height, d), d});
        } else if (auto* mesh = dynamic_cast<const MeshCollider*>(col)) {
            p.m = t.world_matrix();
            p.mesh = mesh;
            // A mesh is bounded by its own vertices, so it is stored here and skips the unit box
            // bounds below.
            for (const Vec3& v : mesh->vertices) p.bounds.add(apply(p.m, v));
            out.push_back(p);
            continue;
        } else {
            continue;
        }
        p.bounds = box_bounds(p.m);
        out.push_back(p);
    }
}

// Takes the shape from the first source that gives one: the marker's own box, then the object's
// colliders, then its box and plane renderers.
void add_walkable_pieces(const SceneObject& o, const NavigationArea& marker, std::vector<Piece>& out) {
    // Shifted by one because 0 means obstacle: area 0 is stored as 1, and an area of -3 is clamped
    // to 0 and also stored as 1.
    const auto area = static_cast<unsigned char>(std::clamp(marker.area, 0, nav_area_count - 1) + 1);
    const Transform& t = o.transform;
    if (marker.size != Vec3(0)) {
        Piece p{box_matrix(t, marker.center, marker.size), nullptr, area, {}};
        p.bounds = box_bounds(p.m);
        out.push_back(p);
        return;
    }
    const std::size_t before = out.size();
    add_collider_pieces(o, t, area, out, false);
    if (out.size() != before) return;
    for (const auto& c : o.components()) {
        auto* r = dynamic_cast<const MeshRenderer*>(c.get());
        if (!r || !c->alive() || (r->shape != Shape::box && r->shape != Shape::plane)) continue;
        // A plane becomes a box of no height. Its side faces then have no area, and add_box leaves
        // them unwalkable.
        const Vec3 size = r->shape == Shape::plane ? Vec3(r->size.x, 0.0f, r->size.z) : r->size;
        Piece p{box_matrix(t, r->offset, size), nullptr, area, {}};
        p.bounds = box_bounds(p.m);
        out.push_back(p);
    }
}

// FNV-1a over the raw bytes, so equality is bit for bit: 0.0 and -0.0 hash differently. T must
// have no padding, whose bytes could vary.
template <typename T>
void hash_bytes(std::uint64_t& hash, const std::vector<T>& v) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(v.data());
    for (std::size_t i = 0; i < v.size() * sizeof(T); ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

}  // namespace

// Can be false even with a marked area, when its faces are all too steep.
bool NavGeometry::has_walkable() const {
    return std::any_of(areas.begin(), areas.end(), [](unsigned char a) { return a != 0; });
}

void NavGeometry::add_box(const Mat4& m, unsigned char area) {
    const Vec3 centre = apply(m, {0, 0, 0});
    for (const Face& f : box_faces) {
        // Read before this face's corners are added. Faces share no vertices, so a box adds 24 of
        // them.
        const int base = static_cast<int>(vertices.size() / 3);
        Vec3 corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = apply(m, f.corner[i]);
            vertices.insert(vertices.end(), {corners[i].x, corners[i].y, corners[i].z});
        }
        // Only an upward face that is not too steep can be walked on; the
        // outward side is found from the box's centre, whatever m mirrors.
        Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const Vec3 face_centre = (corners[0] + corners[2]) * 0.5f;
        if (glm::dot(normal, face_centre - centre) < 0) normal = -normal;
        const float len = glm::length(normal);
        const bool walkable = area != 0 && len > 1e-9f && normal.y / len >= walkable_slope_cos;
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        // One entry for each of the face's two triangles, which keeps areas in step with
        // triangles.
        areas.insert(areas.end(), 2, walkable ? area : 0);
    }
}

// Stores an upright prism: the box's outline from above, between its lowest and highest corner.
// For a tilted box this takes in more room than the box itself.
void NavGeometry::add_solid_box(const Mat4& m) {
    std::vector<glm::vec2> corners;
    Solid solid;
    solid.bottom = std::numeric_limits<float>::max();
    solid.top = std::numeric_limits<float>::lowest();
    for (float x : {-h, h})
        for (float y : {-h, h})
            for (float z : {-h, h}) {
                const Vec3 c = apply(m, {x, y, z});
                // From here to the hull, the 2D y holds the world z.
                corners.emplace_back(c.x, c.z);
                solid.bottom = std::min(solid.bottom, c.y);
                solid.top = std::max(solid.top, c.y);
            }
    // The convex hull of the corners seen from above (Andrew's monotone chain).
    std::sort(corners.begin(), corners.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull;
    // The first pass builds one side of the outline from left to right, the second the other side
    // over the reversed corners.
    for (int pass = 0; pass < 2; ++pass) {
        // Keeps the second pass from removing points of the first. Dropping turns of zero or less
        // also removes repeated corners, so an upright box's eight come down to four.
        const std::size_t floor = hull.size();
        for (const glm::vec2& c : corners) {
            while (hull.size() >= floor + 2 && cross(hull[hull.size() - 2], hull.back(), c) <= 0) hull.pop_back();
            hull.push_back(c);
        }
        // The last point of a pass is the first of the next, so it is dropped here to be stored
        // once.
        hull.pop_back();
        std::reverse(corners.begin(), corners.end());
    }
    // A box seen edge-on, such as a wall of no thickness, leaves two points and adds no solid.
    if (hull.size() < 3) return;  // no footprint
    for (const glm::vec2& c : hull) solid.footprint.insert(solid.footprint.end(), {c.x, solid.bottom, c.y});
    solids.push_back(std::move(solid));
}

void NavGeometry::add_triangles(const Mat4& m, const std::vector<Vec3>& verts, const std::vector<int>& indices,
                                unsigned char area) {
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vec3& v : verts) {
        const Vec3 w = apply(m, v);
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
    }
    const int count = static_cast<int>(verts.size());
    // Left-over indices that make no full triangle are ignored: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Checked against this mesh's own vertex count, before base is added; otherwise a bad
        // index could reach another piece's vertices or run past the end.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const Vec3 va = apply(m, verts[a]), vb = apply(m, verts[b]), vc = apply(m, verts[c]);
        // Counter-clockwise seen from above faces up.
        const Vec3 n = glm::cross(vb - va, vc - va);
        const float len = glm::length(n);
        const bool walkable = area != 0 && len > 1e-9f && n.y / len >= walkable_slope_cos;
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
        areas.push_back(walkable ? area : 0);
    }
}

// Depends on order too: the same pieces collected in another order give another hash. Data added
// to NavGeometry that shapes the mesh has to be hashed here as well.
std::uint64_t NavGeometry::hash() const {
    std::uint64_t hash = 1469598103934665603ull;
    hash_bytes(hash, vertices);
    hash_bytes(hash, triangles);
    hash_bytes(hash, areas);
    for (const Solid& solid : solids) {
        hash_bytes(hash, solid.footprint);
        hash_bytes(hash, std::vector<float>{solid.bottom, solid.top});
    }
    return hash;
}

NavGeometry collect_nav_geometry(const Scene& scene) {
    std::vector<Piece> walkable, obstacles;
    for (const auto& object : scene.objects()) {
        const SceneObject& o = *object;
        if (!o.is_live()) continue;
        const auto* marker = o.get<NavigationArea>();
        // An object whose marker is disabled falls through to the obstacles, like one without a
        // marker.
        if (marker && marker->enabled)
            add_walkable_pieces(o, *marker, walkable);
        else
            add_collider_pieces(o, o.transform, 0, obstacles, true);
    }
    NavGeometry g;
    Bounds walk;
    for (const Piece& p : walkable) {
        walk.add(p.bounds.min);
        walk.add(p.bounds.max);
    }
    // With nothing to walk on, obstacles do not matter, and the bounds keep their zero defaults
    // instead of the inside-out start values.
    if (walkable.empty()) return g;
    g.walkable_min = walk.min;
    g.walkable_max = walk.max;
    auto add = [&g](const Piece& p) {
        if (p.mesh)
            g.add_triangles(p.m, p.mesh->vertices, p.mesh->indices, p.area);
        else
            g.add_box(p.m, p.area);
    };
    for (const Piece& p : walkable) add(p);
    // Obstacles that stand clear of everything walkable change nothing.
    for (const Piece& p : obstacles)
        if (p.bounds.overlaps(walk, 0.5f)) {
            // The margin lets near misses in: an obstacle 0.4 away from the walkable bounds is
            // kept, one 0.6 away is not.
            add(p);
            // Mesh obstacles add their triangles but no solid volume, as a solid is made from a
            // unit box.
            if (!p.mesh) g.add_solid_box(p.m);
        }
    return g;
}

}  // namespace engine
