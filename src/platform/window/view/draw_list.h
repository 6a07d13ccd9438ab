#pragma once
// What to draw this frame: every live renderer as an instance of its shape
// (world matrix, normal matrix, colour), and the instances a camera or the
// sun's shadow pass sees after culling.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/media/rendering.h"
#include "platform/window/gl/primitive_mesh.h"
#include "platform/window/view/camera_view.h"

namespace engine {

// Laid out as the shader's per-instance attributes.
struct Instance {
    Mat4 model{1.0f};
    // Columns of the normal matrix; w of the first holds the look: 0 lit,
    // 1 emissive, 2 lit wheel (hub and spokes drawn on its sides); w of the
    // second the material's surface.
    Vec4 normal0{1, 0, 0, 0}, normal1{0, 1, 0, 0}, normal2{0, 0, 1, 0};
    Vec4 color{1, 1, 1, 1};
};
static_assert(sizeof(Instance) == 32 * sizeof(float));

struct Renderable {
    Instance instance;
    Shape shape = Shape::box;
    int layer = 0;
    bool casts_shadows = true;
    bool transparent = false;
    Vec3 centre{0, 0, 0};
    float radius = 0.5f;
};

// Live, visible renderers with a material, as instances. A capsule becomes a
// cylinder and two spheres, so its ends stay round however it is sized.
void collect_renderables(const std::vector<MeshRenderer*>& renderers, std::vector<Renderable>& out);

class StandingShapes;

// The same, for a city that mostly stands still: a renderer's instances are
// made again only when it, its material, its object's layer or its transform
// changed since the last frame. Renderers come in creation order, as a
// snapshot lists them, and are matched to their entries in one walk.
//
// Given a StandingShapes, a renderer that stayed unchanged for
// settle_frames and whose shapes join batches (joins_batches) goes there (into the city's static batches) and leaves
// `out`; once it changes, is hidden or destroyed it leaves the batches for
// good and is drawn alone again.
class RenderableCache {
public:
    static constexpr int settle_frames = 90;

    void collect(const std::vector<MeshRenderer*>& renderers, std::vector<Renderable>& out,
                 StandingShapes* standing = nullptr);
    std::size_t remade_last_frame() const { return remade_; }

private:
    // Everything a renderer's instances are made from.
    struct Inputs {
        std::uint32_t pose_version = 0;
        const Material* material = nullptr;
        Color color{0, 0, 0, 0};
        bool emissive = false;
        Surface surface = Surface::plain;
        Shape shape = Shape::box;
        Vec3 offset{0, 0, 0}, size{0, 0, 0};
        bool cast_shadows = false, visible = false;
        int layer = 0;
        bool operator==(const Inputs&) const = default;
    };
    enum class Stillness : unsigned char { settling, standing, moving };
    struct Entry {
        const MeshRenderer* renderer = nullptr;
        std::uint64_t order = 0;
        std::uint64_t id = 0;  // in the standing shapes
        Inputs inputs;
        std::vector<Renderable> made;
        std::uint64_t seen = 0;
        int unchanged = 0;
        Stillness stillness = Stillness::settling;
    };
    static Inputs inputs_of(const MeshRenderer& r);
    void leave_standing(Entry& e, StandingShapes* standing);
    // Sorted by creation order.
    std::vector<Entry> entries_, next_;
    std::uint64_t scene_serial_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t next_id_ = 1;
    std::size_t remade_ = 0;
};

struct DrawBatches {
    // Indexed by Shape.
    std::array<std::vector<Instance>, gfx::shape_count> opaque;
    std::array<std::vector<Instance>, gfx::shape_count> transparent;  // far to near
    std::size_t count() const;
    void clear();
};

// What the camera sees: its culling mask, the per-layer cull distance (0: the
// far plane) times layer_distance_scale (lower quality draws small things
// less far) and the frustum.
// Given an occlusion grid, what it hides is left out too.
class OcclusionGrid;
void cull_for_camera(const std::vector<Renderable>& all, const CameraView& view, DrawBatches& out,
                     float layer_distance_scale = 1.0f, const OcclusionGrid* occlusion = nullptr);

// Shadow casters inside a box (the sun's view-projection).
void cull_for_shadow(const std::vector<Renderable>& all, const Mat4& light_view_projection, DrawBatches& out);

}  // namespace engine
