#pragma once
// The city's shapes that stand still, merged into batches: one per square
// cell of the ground, surface and layer, drawn in one call each and culled
// by the cell's box; and per cell the shadow casters, for the sun's map. A
// batch lists its shapes largest first, so that a draw far away leaves out
// the small ones by drawing less of it. A batch whose members change is
// marked to be built again.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/draw_list.h"
#include "platform/window/view/occlusion.h"

namespace engine {

// A vertex of a batch, in the world, with what the shapes' shading reads
// from an instance: the point and normal in the shape's own metres, its
// size, its look and where it stands (the seed of its pattern).
struct BatchVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 local_and_x;         // xyz: the point from the shape's centre; w: the shape's x
    Vec4 size_and_look;       // xyz: the shape's size; w: its look
    Vec4 local_normal_and_z;  // xyz: the unit shape's normal; w: the shape's z
    Vec4 color;
};
static_assert(sizeof(BatchVertex) == 22 * sizeof(float));

struct BatchMesh {
    std::vector<BatchVertex> vertices;
    // Near: the round shapes in full detail, from 0; far: in low detail,
    // from far_first. Each the shapes largest first.
    std::vector<std::uint32_t> indices;
    std::uint32_t far_first = 0;
    // Where the shapes of at least this radius end, near and far; by
    // falling radius.
    struct Part {
        float radius;
        std::uint32_t near_count, far_count;
    };
    std::vector<Part> parts;
    // Indices of the shapes of at least min_radius (all for 0).
    std::uint32_t count(bool far, float min_radius) const { return count_in(parts, far, min_radius); }
    static std::uint32_t count_in(const std::vector<Part>& parts, bool far, float min_radius);
};

// Solid shapes with flat faces go into the batches. Round ones stay
// instances: merged, their many faces would cost more memory than all the
// rest, and alone each is culled and drawn with fewer faces far away.
bool joins_batches(const Renderable& r);

struct VisibleBatch;

struct BatchKey {
    int cell_x = 0, cell_z = 0;
    int surface = 0;  // -1: the cell's shadow casters
    int layer = 0;
    bool operator==(const BatchKey&) const = default;
};

// The mesh of a batch of these shapes; touches nothing else, so any
// thread may build it.
BatchMesh build_batch_mesh(std::vector<Renderable> shapes);

class StandingShapes {
public:
    static constexpr float cell_size = 96.0f;

    struct Batch {
        BatchKey key;
        Vec3 low{0, 0, 0}, high{0, 0, 0};  // the members' bounds
        std::size_t members = 0;
        float largest = 0;  // radius of the largest member
        // Bumped at every change; the GPU copy is made again when it differs.
        std::uint64_t version = 1;
        Vec3 centre() const { return 0.5f * (low + high); }
        float radius() const { return 0.5f * glm::distance(low, high); }
    };

    void add(std::uint64_t id, const std::vector<Renderable>& shapes);
    void remove(std::uint64_t id);
    void clear();

    // Never erased: an index stays the same batch until clear().
    const std::vector<Batch>& batches() const { return batches_; }
    bool contains(std::uint64_t id) const { return placed_.contains(id); }
    // Which batches hold the shapes of id (empty when none).
    std::vector<std::size_t> batches_of(std::uint64_t id) const;
    // Changes at every add, remove and clear.
    std::uint64_t version() const { return version_; }
    // Bumped by clear(): the GPU copies are all stale.
    std::uint64_t generation() const { return generation_; }

    BatchMesh build_mesh(std::size_t batch) const { return build_batch_mesh(shapes_of(batch)); }
    // A copy of a batch's shapes, to build its mesh from on another thread.
    std::vector<Renderable> shapes_of(std::size_t batch) const;
    // The buildings of these batches (solid facade boxes, a few metres each
    // way at least) into a camera's occlusion grid.
    void add_occluders(const std::vector<VisibleBatch>& batches, OcclusionGrid& grid) const;

private:
    struct Member {
        std::uint64_t id;
        Renderable shape;
    };
    std::size_t batch_for(const BatchKey& key);
    void refit(std::size_t batch);

    std::vector<Batch> batches_;
    std::vector<std::vector<Member>> members_;  // by batch
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> placed_;
    std::unordered_map<std::uint64_t, std::size_t> index_;  // packed key to batch
    std::uint64_t version_ = 0, generation_ = 0;
};

// A batch to draw, and how far the nearest of it is from the eye.
struct VisibleBatch {
    std::size_t index = 0;
    float distance = 0;
    bool far = false;  // beyond the low-detail distance: round shapes with fewer faces
    float min_radius = 0;  // smaller shapes are left out
};

// What a camera draws of the batches: by its culling mask and layer cull
// distances (times layer_distance_scale), its frustum, and of each the
// shapes bigger on screen than detail_pixels; near to far.
void cull_batches_for_camera(const StandingShapes& shapes, const CameraView& view, float layer_distance_scale,
                             float detail_pixels, float low_detail_distance, std::vector<VisibleBatch>& out);

// The shadow casters' batches inside the sun's box, and of each the shapes
// whose shade is bigger than detail_pixels on screen; beyond
// small_casters_up_to metres from the eye, none under min_radius.
struct ShadowDetail {
    float pixels_per_metre = 600;
    float detail_pixels = 3;
    float min_radius = 0;
    float small_casters_up_to = 25;
};
void cull_batches_for_shadow(const StandingShapes& shapes, const Mat4& light_view_projection, const Vec3& eye,
                             const ShadowDetail& detail, std::vector<VisibleBatch>& out);
// Pixels per metre of size at one metre, of a view.
float pixels_per_metre(const CameraView& view);

// From p to the nearest point of the box.
float distance_to_box(const Vec3& p, const Vec3& low, const Vec3& high);

}  // namespace engine
