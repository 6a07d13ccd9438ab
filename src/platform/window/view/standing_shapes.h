#pragma once
// The city's shapes that stand still, merged into batches: one per square
// cell of the ground, surface, layer and size class, drawn in one call each
// and culled by the cell's box; and per cell the shadow casters, for the
// sun's map. A batch whose members change is marked to be built again.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/draw_list.h"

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
    std::vector<std::uint32_t> indices;
    // Near: the round shapes in full detail; far: in low detail. The flat
    // shapes lie between, shared by both.
    std::uint32_t near_first = 0, near_count = 0, far_first = 0, far_count = 0;
};

struct BatchKey {
    int cell_x = 0, cell_z = 0;
    int surface = 0;  // -1: the cell's shadow casters
    int layer = 0;
    bool small = false;
    bool operator==(const BatchKey&) const = default;
};

class StandingShapes {
public:
    static constexpr float cell_size = 32.0f;
    // Shapes whose radius is under this go into the small batches, which
    // are not drawn as far.
    static constexpr float small_radius = 0.8f;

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

    BatchMesh build_mesh(std::size_t batch) const;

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
};

// What a camera draws of the batches: by its culling mask and layer cull
// distances (times layer_distance_scale), its frustum, the small ones only
// while their largest member is bigger than detail_pixels; near to far.
void cull_batches_for_camera(const StandingShapes& shapes, const CameraView& view, float layer_distance_scale,
                             float detail_pixels, float low_detail_distance, std::vector<VisibleBatch>& out);

// The shadow casters' batches inside the sun's box; the small ones only
// within small_casters_up_to of the eye (all, when it is negative).
void cull_batches_for_shadow(const StandingShapes& shapes, const Mat4& light_view_projection, const Vec3& eye,
                             float small_casters_up_to, std::vector<VisibleBatch>& out);

// From p to the nearest point of the box.
float distance_to_box(const Vec3& p, const Vec3& low, const Vec3& high);

}  // namespace engine
