/*
 * Groups the shapes of renderers that stand still into batches by ground cell, surface and layer,
 * and builds one world-space mesh for each batch. Shadow casters are placed a second time, in
 * batches of surface -1 that only the shadow pass draws. Each mesh is ordered by falling size, so
 * culling can pick a threshold radius and count_in turns it into how many indices to draw. Batches
 * are known by index throughout; emptied ones stay in place so that indices hold until clear().
 */
#include "platform/window/view/standing_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/media/rendering.h"
#include "platform/window/gl/primitive_mesh.h"

namespace engine {

namespace {

// Undoes the float packing of make_renderable; the added half guards against a value just under
// the whole number.
int surface_of(const Instance& in) { return std::clamp(static_cast<int>(in.normal1.w + 0.5f), 0, surface_count - 1); }

bool is_round(Shape s) { return s == Shape::sphere || s == Shape::cylinder || s == Shape::wheel; }

const gfx::MeshData& unit_mesh(Shape shape, bool low_detail) {
    // Built once on first use. C++ makes that initialisation thread-safe, which matters because
    // batch meshes are also built on BatchBuilder's thread.
    static const auto meshes = [] {
        std::array<std::array<gfx::MeshData, gfx::shape_count>, 2> m;
        for (int low = 0; low < 2; ++low)
            for (Shape s : gfx::all_shapes)
                m[static_cast<std::size_t>(low)][static_cast<std::size_t>(s)] = gfx::build_primitive(s, low != 0);
        return m;
    }();
    return meshes[low_detail ? 1 : 0][static_cast<std::size_t>(shape)];
}

std::uint64_t packed(const BatchKey& k) {
    // Going through 16 bits stops a negative cell from spreading its sign over the other fields:
    // -1 becomes 0xFFFF. Cells must lie within -32768..32767 and layers within 0..63, or different
    // keys would pack to the same number.
    const auto cell = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); };
    return cell(k.cell_x) | cell(k.cell_z) << 16 | static_cast<std::uint64_t>(k.surface + 1) << 32 |
           static_cast<std::uint64_t>(k.layer & 63) << 40;
}

// Vertices are moved to world space, so each one must also carry what an instance would have
// supplied: the shape's size, its look, its origin's x and z, and the unscaled position and
// normal.
void append(BatchMesh& mesh, const Renderable& r, bool low_detail) {
    const Instance& in = r.instance;
    const gfx::MeshData& unit = unit_mesh(r.shape, low_detail);
    const glm::mat3 normals(Vec3(in.normal0), Vec3(in.normal1), Vec3(in.normal2));
    const Vec3 size(glm::length(Vec3(in.model[0])), glm::length(Vec3(in.model[1])), glm::length(Vec3(in.model[2])));
    const Vec3 origin(in.model[3]);
    // The unit mesh counts its indices from 0; this offset moves them to the vertices appended
    // here.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const gfx::MeshVertex& v : unit.vertices) {
        BatchVertex out;
        out.position = Vec3(in.model * Vec4(v.position, 1.0f));
        out.normal = normals * v.normal;
        out.local_and_x = Vec4(v.position * size, origin.x);
        out.size_and_look = Vec4(size, in.normal0.w);
        out.local_normal_and_z = Vec4(v.normal, origin.z);
        out.color = in.color;
        mesh.vertices.push_back(out);
    }
    for (std::uint32_t i : unit.indices) mesh.indices.push_back(first + i);
}

}  // namespace

bool joins_batches(const Renderable& r) { return !r.transparent && !is_round(r.shape); }

std::size_t StandingShapes::batch_for(const BatchKey& key) {
    // The next free index is stored only if the key is new. batches_ and members_ grow together,
    // so one index serves both.
    const auto [it, made] = index_.try_emplace(packed(key), batches_.size());
    if (made) {
        batches_.push_back({});
        batches_.back().key = key;
        members_.emplace_back();
    }
    return it->second;
}

void StandingShapes::add(std::uint64_t id, const std::vector<Renderable>& shapes) {
    std::vector<std::size_t>& placed = placed_[id];
    auto place = [&](const BatchKey& key, const Renderable& r) {
        const std::size_t b = batch_for(key);
        members_[b].push_back({id, r});
        // Taken only after batch_for, whose push_back may move the batches.
        Batch& batch = batches_[b];
        const Vec3 extent(r.radius);
        // The first member sets the box outright; merging with the zero box that refit leaves
        // behind would stretch it to the world's origin.
        if (batch.members == 0) {
            batch.low = r.centre - extent;
            batch.high = r.centre + extent;
        } else {
            batch.low = glm::min(batch.low, r.centre - extent);
            batch.high = glm::max(batch.high, r.centre + extent);
        }
        ++batch.members;
        batch.largest = std::max(batch.largest, r.radius);
        ++batch.version;
        // Noted once per batch, so that remove refits a batch once however many shapes the id has
        // there.
        if (std::find(placed.begin(), placed.end(), b) == placed.end()) placed.push_back(b);
    };
    for (const Renderable& r : shapes) {
        BatchKey key;
        // floor, not a plain cast: half a cell left of the origin belongs to cell -1, where a cast
        // would give 0 and make that cell twice as wide.
        key.cell_x = static_cast<int>(std::floor(r.centre.x / cell_size));
        key.cell_z = static_cast<int>(std::floor(r.centre.z / cell_size));
        key.surface = surface_of(r.instance);
        key.layer = r.layer;
        place(key, r);
        // Shadows need neither surface nor layer, so all casters of a cell share one batch
        // whatever they are made of.
        if (r.casts_shadows) {
            key.surface = -1;
            key.layer = 0;
            place(key, r);
        }
    }
    ++version_;
}

// A box can grow by merging but not shrink, so after a removal it is measured again from the
// remaining members. It starts inside out, so the first member sets both ends.
void StandingShapes::refit(std::size_t b) {
    Batch& batch = batches_[b];
    batch.members = members_[b].size();
    batch.low = Vec3(std::numeric_limits<float>::max());
    batch.high = -batch.low;
    batch.largest = 0;
    for (const Member& m : members_[b]) {
        batch.largest = std::max(batch.largest, m.shape.radius);
        batch.low = glm::min(batch.low, m.shape.centre - Vec3(m.shape.radius));
        batch.high = glm::max(batch.high, m.shape.centre + Vec3(m.shape.radius));
    }
    if (batch.members == 0) batch.low = batch.high = Vec3(0.0f);
    ++batch.version;
}

void StandingShapes::remove(std::uint64_t id) {
    const auto it = placed_.find(id);
    if (it == placed_.end()) return;
    // Batches that lose their last member remain with a count of 0, which both cull functions
    // skip.
    for (std::size_t b : it->second) {
        std::erase_if(members_[b], [id](const Member& m) { return m.id == id; });
        refit(b);
    }
    placed_.erase(it);
    ++version_;
}

void StandingShapes::clear() {
    batches_.clear();
    members_.clear();
    placed_.clear();
    index_.clear();
    ++version_;
    // After this, batch indices are given out afresh and their versions start over. The generation
    // tells a batch from an earlier one with the same index.
    ++generation_;
}

std::vector<std::size_t> StandingShapes::batches_of(std::uint64_t id) const {
    const auto it = placed_.find(id);
    return it == placed_.end() ? std::vector<std::size_t>{} : it->second;
}

// The parts run from large to small and their counts are running totals. With radii 5, 3, 1 and
// near counts 36, 72, 108, a min_radius of 2 gives 72: the first two shapes.
std::uint32_t BatchMesh::count_in(const std::vector<Part>& parts, bool far, float min_radius) {
    // The last part of at least min_radius.
    const auto end = std::partition_point(parts.begin(), parts.end(), [&](const Part& p) { return p.radius >= min_radius; });
    if (end == parts.begin()) return 0;
    return far ? std::prev(end)->far_count : std::prev(end)->near_count;
}

// Copies the shapes, so the result can be handed to another thread while the batch goes on
// changing.
std::vector<Renderable> StandingShapes::shapes_of(std::size_t b) const {
    std::vector<Renderable> out;
    out.reserve(members_[b].size());
    for (const Member& m : members_[b]) out.push_back(m.shape);
    return out;
}

BatchMesh build_batch_mesh(std::vector<Renderable> all) {
    BatchMesh mesh;
    std::vector<const Renderable*> shapes;
    for (const Renderable& r : all) shapes.push_back(&r);
    // Largest first, because drawing only the shapes above some radius must be a matter of
    // stopping early. The stable sort keeps equal sizes in the order they were added.
    std::stable_sort(shapes.begin(), shapes.end(), [](const Renderable* a, const Renderable* c) { return a->radius > c->radius; });
    // Near, then far: the flat shapes' vertices serve both.
    std::vector<std::uint32_t> first_vertex(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        first_vertex[i] = static_cast<std::uint32_t>(mesh.vertices.size());
        append(mesh, *shapes[i], false);
        mesh.parts.push_back({shapes[i]->radius, static_cast<std::uint32_t>(mesh.indices.size()), 0});
    }
    // Two shapes of 36 indices each give near counts of 36 and 72, far_first 72, and far counts of
    // 36 and 72 measured from there.
    mesh.far_first = static_cast<std::uint32_t>(mesh.indices.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (is_round(shapes[i]->shape)) {
            append(mesh, *shapes[i], true);
        } else {
            const gfx::MeshData& unit = unit_mesh(shapes[i]->shape, false);
            // Only the indices are repeated, pointing at the vertices of the near pass.
            for (std::uint32_t index : unit.indices) mesh.indices.push_back(first_vertex[i] + index);
        }
        mesh.parts[i].far_count = static_cast<std::uint32_t>(mesh.indices.size()) - mesh.far_first;
    }
    return mesh;
}

void StandingShapes::add_occluders(const std::vector<VisibleBatch>& batches, OcclusionGrid& grid) const {
    constexpr float smallest_side = 2.5f;
    for (const VisibleBatch& v : batches) {
        // Only boxes in facade batches count as occluders. The grid treats each model as a solid
        // unit cube, so a shape that does not fill its cube would hide things that can be seen
        // past it.
        if (batches_[v.index].key.surface != static_cast<int>(Surface::facade)) continue;
        for (const Member& m : members_[v.index]) {
            const Mat4& model = m.shape.instance.model;
            if (m.shape.shape != Shape::box) continue;
            if (glm::length(Vec3(model[0])) < smallest_side || glm::length(Vec3(model[1])) < smallest_side ||
                glm::length(Vec3(model[2])) < smallest_side)
                continue;
            grid.add_box(model);
        }
    }
}

// On each axis only the side the point lies beyond counts, and inside the box all are 0. From (13,
// 5, -4) to a box of 0 to 10 the gaps are 3, 0 and 4, so the distance is 5.
float distance_to_box(const Vec3& p, const Vec3& low, const Vec3& high) {
    return glm::length(glm::max(glm::max(low - p, p - high), Vec3(0.0f)));
}

float pixels_per_metre(const CameraView& view) {
    // For a perspective view projection[1][1] is the cotangent of half the vertical field of view:
    // 720 pixels at 90 degrees give 360. The huge orthographic value brings size thresholds down
    // to almost nothing.
    return view.orthographic ? 1e9f : static_cast<float>(view.viewport.height) * 0.5f * view.projection[1][1];
}

void cull_batches_for_camera(const StandingShapes& shapes, const CameraView& view, float layer_distance_scale,
                             float detail_pixels, float low_detail_distance, std::vector<VisibleBatch>& out) {
    out.clear();
    const Camera& camera = *view.camera;
    const Frustum frustum = frustum_of(view.view_projection);
    // The radius that is detail_pixels wide at one metre.
    const float smallest_per_metre = detail_pixels / pixels_per_metre(view);
    const auto& batches = shapes.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const StandingShapes::Batch& b = batches[i];
        if (b.members == 0 || b.key.surface < 0) continue;
        const auto layer = static_cast<unsigned>(std::clamp(b.key.layer, 0, 31));
        if ((camera.culling_mask & (1u << layer)) == 0) continue;
        const float layer_distance = camera.layer_cull_distances[layer] * layer_distance_scale;
        const float cull = layer_distance > 0.0f ? std::min(layer_distance, view.far_plane) : view.far_plane;
        // Measured to the box and not its centre, so a batch around the camera has distance 0 and
        // is never dropped for distance or size.
        const float d = distance_to_box(view.position, b.low, b.high);
        // With detail_pixels 2 and 360 pixels per metre, a batch 90 metres away needs a radius of
        // 0.5. If its largest shape is smaller, the whole batch is skipped.
        const float min_radius = view.orthographic ? 0.0f : d * smallest_per_metre;
        if (!view.orthographic && (d > cull || b.largest < min_radius)) continue;
        if (!frustum.intersects_sphere(b.centre(), b.radius())) continue;
        out.push_back({i, d, !view.orthographic && d > low_detail_distance, min_radius});
    }
    // Near batches first, so that the depth test can reject more of what lies behind them.
    std::sort(out.begin(), out.end(), [](const VisibleBatch& a, const VisibleBatch& b) { return a.distance < b.distance; });
}

void cull_batches_for_shadow(const StandingShapes& shapes, const Mat4& light_view_projection, const Vec3& eye,
                             const ShadowDetail& detail, std::vector<VisibleBatch>& out) {
    out.clear();
    const Frustum box = frustum_of(light_view_projection);
    const auto& batches = shapes.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const StandingShapes::Batch& b = batches[i];
        if (b.members == 0 || b.key.surface >= 0) continue;
        // Distance is taken from the eye, not the light: what matters is how large the shadow may
        // look to the viewer.
        const float d = distance_to_box(eye, b.low, b.high);
        float min_radius = d * detail.detail_pixels / detail.pixels_per_metre;
        // Beyond small_casters_up_to a fixed least radius applies as well. If the pixel rule asks
        // for 0.5 and detail.min_radius is 1, casters under 1 are dropped there.
        if (d > detail.small_casters_up_to) min_radius = std::max(min_radius, detail.min_radius);
        if (b.largest < min_radius) continue;
        if (!box.intersects_sphere(b.centre(), b.radius())) continue;
        // Shadows always ask for the low-detail indices, whatever the distance.
        out.push_back({i, d, true, min_radius});
    }
}

}  // namespace engine
