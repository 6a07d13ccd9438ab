/*
 * Turns mesh renderers into instances and sorts them into per-shape lists for a camera or the
 * shadow pass. RenderableCache keeps the instances of each renderer between frames, remakes them
 * through collect_renderables when an input changed, and hands long-unchanged ones to
 * StandingShapes instead of the frame's list. The two cull functions then filter that list by
 * layer, distance, bounding sphere and occlusion. The cache relies on entries_ staying sorted by
 * creation order, because it walks them side by side with the renderers.
 */
#include "platform/window/view/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/window/view/occlusion.h"
#include "platform/window/view/standing_shapes.h"

namespace engine {

namespace {

constexpr float look_lit = 0.0f, look_emissive = 1.0f, look_wheel = 2.0f;

// Roads, pavements, lawns and the sea: wide and thin, they only ever shade
// the ground they lie on, and would fill the whole shadow map.
bool lies_flat(const Mat4& model, Shape shape) {
    // A plane has no thickness of its own: its y column scales nothing.
    const Vec3 x = Vec3(model[0]), y = shape == Shape::plane ? Vec3(0.0f) : Vec3(model[1]), z = Vec3(model[2]);
    // Summing the absolute y parts of the three axes gives the world height of the turned unit
    // cube's bounding box; width and depth work alike. A box of 10 x 0.1 x 6, unrotated, has
    // height 0.1 and a smaller side of 6, so it is flat. A strip of 20 x 0.1 x 3 is not.
    const float height = std::abs(x.y) + std::abs(y.y) + std::abs(z.y);
    const float width = std::abs(x.x) + std::abs(y.x) + std::abs(z.x);
    const float depth = std::abs(x.z) + std::abs(y.z) + std::abs(z.z);
    return height < 0.3f && std::min(width, depth) > 4.0f;
}

Renderable make_renderable(const Mat4& model, Shape shape, const MeshRenderer& r, const Material& m) {
    Renderable out;
    out.shape = shape;
    out.layer = r.object().layer;
    out.casts_shadows = r.cast_shadows && !m.emissive && !lies_flat(model, shape);
    out.transparent = m.color.a < 0.99f;
    Instance& in = out.instance;
    in.model = model;
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, where
    // the model matrix itself would tilt them.
    const glm::mat3 n = glm::inverseTranspose(glm::mat3(model));
    const float look = m.emissive ? look_emissive : (shape == Shape::wheel ? look_wheel : look_lit);
    in.normal0 = Vec4(n[0], look);
    // The surface travels as a float in w; surface_of in the standing shapes rounds it back.
    in.normal1 = Vec4(n[1], static_cast<float>(m.surface));
    in.normal2 = Vec4(n[2], 0.0f);
    in.color = {m.color.r, m.color.g, m.color.b, m.color.a};
    out.centre = Vec3(model[3]);
    // Half the diagonal of the scaled unit cube: sides of 3, 4 and 12 give 6.5. Every culling test
    // relies on this sphere, so a shape reaching beyond half a unit from its centre on an axis
    // would need a larger one.
    out.radius = 0.5f * std::sqrt(glm::dot(Vec3(model[0]), Vec3(model[0])) + glm::dot(Vec3(model[1]), Vec3(model[1])) +
                                  glm::dot(Vec3(model[2]), Vec3(model[2])));
    return out;
}

// A capsule of size (x, y, z): round ends as tall as they are wide.
void add_capsule(const Mat4& object_to_world, const MeshRenderer& r, std::vector<Renderable>& out) {
    const Vec3 s = r.size;
    const float cap = 0.5f * (s.x + s.z);  // height of a whole sphere
    // Too short for a straight part: one sphere squeezed to the whole size.
    if (s.y <= cap) {
        const Mat4 m = object_to_world * glm::translate(Mat4(1.0f), r.offset) * glm::scale(Mat4(1.0f), s);
        out.push_back(make_renderable(m, Shape::sphere, r, *r.material));
        return;
    }
    // Size (1, 3, 1) gives cap 1 and body 2: a cylinder from -1 to 1 with spheres centred at its
    // two ends, reaching -1.5 and 1.5, which makes the full height of 3.
    const float body = s.y - cap;
    const Mat4 base = object_to_world * glm::translate(Mat4(1.0f), r.offset);
    out.push_back(make_renderable(base * glm::scale(Mat4(1.0f), Vec3(s.x, body, s.z)), Shape::cylinder, r, *r.material));
    for (float side : {0.5f, -0.5f}) {
        const Mat4 m = base * glm::translate(Mat4(1.0f), Vec3(0, side * body, 0)) * glm::scale(Mat4(1.0f), Vec3(s.x, cap, s.z));
        out.push_back(make_renderable(m, Shape::sphere, r, *r.material));
    }
}

}  // namespace

void collect_renderables(const std::vector<MeshRenderer*>& renderers, std::vector<Renderable>& out) {
    out.clear();
    for (const MeshRenderer* r : renderers) {
        if (!r->visible || !r->material || r->material->color.a <= 0.0f) continue;
        const Mat4 object_to_world = r->transform().world_matrix();
        if (r->shape == Shape::capsule) {
            add_capsule(object_to_world, *r, out);
            continue;
        }
        const Mat4 m = object_to_world * glm::translate(Mat4(1.0f), r->offset) * glm::scale(Mat4(1.0f), r->size);
        out.push_back(make_renderable(m, r->shape, *r, *r->material));
    }
}

// Whatever make_renderable, add_capsule or the skip test in collect_renderables reads must also be
// recorded here, or a change to it would leave stale instances in the cache.
RenderableCache::Inputs RenderableCache::inputs_of(const MeshRenderer& r) {
    Inputs in;
    const Transform& t = r.transform();
    (void)t.world_matrix();  // the version stands for the matrix read next
    in.pose_version = t.version();
    in.material = r.material.get();
    if (r.material) {
        // The material's values are copied as well as its address, so a colour changed in place is
        // noticed.
        in.color = r.material->color;
        in.emissive = r.material->emissive;
        in.surface = r.material->surface;
    }
    in.shape = r.shape;
    in.offset = r.offset;
    in.size = r.size;
    in.cast_shadows = r.cast_shadows;
    in.visible = r.visible;
    in.layer = r.object().layer;
    return in;
}

// Moving is a final state for an entry, since only settling ones are promoted. A renderer that
// changes now and then thus cannot make its batch be rebuilt again and again.
void RenderableCache::leave_standing(Entry& e, StandingShapes* standing) {
    if (e.stillness == Stillness::standing && standing) standing->remove(e.id);
    e.stillness = Stillness::moving;
}

void RenderableCache::collect(const std::vector<MeshRenderer*>& renderers, std::vector<Renderable>& out,
                              StandingShapes* standing) {
    out.clear();
    ++frame_;
    remade_ = 0;
    // Creation orders are only compared within one scene, so another scene starts with no entries.
    // frame_ and next_id_ run on, which keeps ids unique.
    if (!renderers.empty() && renderers.front()->scene().serial() != scene_serial_) {
        scene_serial_ = renderers.front()->scene().serial();
        entries_.clear();
        if (standing) standing->clear();
    }
    // Not drawn this frame (hidden, destroyed): out of the batches; kept a
    // while in case it is shown again.
    auto carry_unseen = [&](Entry& e) {
        if (e.stillness == Stillness::standing) leave_standing(e, standing);
        e.unchanged = 0;
        // seen is not advanced here, so an entry is dropped once its renderer has been absent for
        // 600 frames.
        if (frame_ - e.seen < 600) next_.push_back(std::move(e));
    };
    // After the swap at the end of the last call this holds the entries of the frame before it;
    // clearing them keeps the storage for reuse.
    next_.clear();
    next_.reserve(renderers.size());
    std::vector<MeshRenderer*> one(1);
    std::size_t k = 0;
    std::uint64_t last_order = 0;
    bool sorted = true;
    for (MeshRenderer* r : renderers) {
        const std::uint64_t order = r->creation_order();
        // Notes whether the renderers really came in rising order; if not, next_ is sorted at the
        // end so that the next walk can match entries again.
        sorted = sorted && (next_.empty() || order > last_order);
        last_order = order;
        while (k < entries_.size() && entries_[k].order < order) carry_unseen(entries_[k++]);
        Entry e;
        if (k < entries_.size() && entries_[k].order == order) {
            // The same order at another address is a different renderer: the old shapes leave the
            // batches and the new one starts with a fresh entry.
            if (entries_[k].renderer == r) e = std::move(entries_[k]);
            else leave_standing(entries_[k], standing);
            ++k;
        }
        const Inputs in = inputs_of(*r);
        // seen is 0 only in a fresh entry, as frame_ is at least 1 by now.
        if (e.seen == 0 || !(e.inputs == in)) {
            if (e.stillness == Stillness::standing) leave_standing(e, standing);
            e.unchanged = 0;
            // A list of one lets collect_renderables do the work, so cached and uncached instances
            // are made by the same rules.
            one[0] = r;
            collect_renderables(one, e.made);
            e.inputs = in;
            e.renderer = r;
            e.order = order;
            ++remade_;
        } else if (e.stillness == Stillness::settling && ++e.unchanged >= settle_frames && standing && !e.made.empty() &&
                   std::all_of(e.made.begin(), e.made.end(), joins_batches)) {
            // An entry made in frame 1 counts its first unchanged frame in frame 2 and gets here
            // in frame 91. One shape that cannot join keeps the whole renderer out, so a capsule
            // with its round parts is always drawn alone.
            e.stillness = Stillness::standing;
            e.id = next_id_++;
            standing->add(e.id, e.made);
        }
        e.seen = frame_;
        // Tested after the promotion, so a renderer that has just joined the batches is already
        // left out of this frame's list.
        if (e.stillness != Stillness::standing) out.insert(out.end(), e.made.begin(), e.made.end());
        next_.push_back(std::move(e));
    }
    while (k < entries_.size()) carry_unseen(entries_[k++]);
    if (!sorted) std::sort(next_.begin(), next_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    entries_.swap(next_);
}

std::size_t DrawBatches::count() const {
    std::size_t n = 0;
    for (const auto& v : opaque) n += v.size();
    for (const auto& v : transparent) n += v.size();
    return n;
}

// Empties the lists but keeps their storage, so refilling them each frame seldom allocates.
void DrawBatches::clear() {
    for (auto& v : opaque) v.clear();
    for (auto& v : transparent) v.clear();
}

void cull_for_camera(const std::vector<Renderable>& all, const CameraView& view, DrawBatches& out,
                     float layer_distance_scale, const OcclusionGrid* occlusion) {
    out.clear();
    const Camera& camera = *view.camera;
    const Frustum frustum = frustum_of(view.view_projection);
    struct Far {
        float distance;
        const Renderable* r;
    };
    std::vector<Far> transparent;
    for (const Renderable& r : all) {
        // The clamp keeps the shift and the array index in range for odd layer numbers.
        const auto layer = static_cast<unsigned>(std::clamp(r.layer, 0, 31));
        if ((camera.culling_mask & (1u << layer)) == 0) continue;
        const float layer_distance = camera.layer_cull_distances[layer] * layer_distance_scale;
        // A layer distance of 200 at scale 0.5 with the far plane at 1000 culls at 100; a layer
        // distance of 0 leaves the far plane.
        const float cull = layer_distance > 0.0f ? std::min(layer_distance, view.far_plane) : view.far_plane;
        // Distance along the view for ortho cameras would cull the map by
        // height; only perspective cameras cull by distance.
        const float d = glm::distance(view.position, r.centre);
        if (!view.orthographic && d - r.radius > cull) continue;
        if (!frustum.intersects_sphere(r.centre, r.radius)) continue;
        // Comes last because it projects eight corners and scans cells. The grid must have been
        // filled for this same view.
        if (occlusion && occlusion->hides_sphere(r.centre, r.radius)) continue;
        if (r.transparent) transparent.push_back({d, &r});
        else out.opaque[static_cast<int>(r.shape)].push_back(r.instance);
    }
    // Blending needs the far ones drawn first. The pointers into `all` stay valid because the list
    // is not changed here.
    std::sort(transparent.begin(), transparent.end(), [](const Far& a, const Far& b) { return a.distance > b.distance; });
    for (const Far& f : transparent) out.transparent[static_cast<int>(f.r->shape)].push_back(f.r->instance);
}

void cull_for_shadow(const std::vector<Renderable>& all, const Mat4& light_view_projection, DrawBatches& out) {
    out.clear();
    const Frustum box = frustum_of(light_view_projection);
    for (const Renderable& r : all) {
        // Transparent shapes cast no shadow, so out.transparent stays empty. Camera layers and
        // distances play no part here.
        if (!r.casts_shadows || r.transparent) continue;
        if (!box.intersects_sphere(r.centre, r.radius)) continue;
        out.opaque[static_cast<int>(r.shape)].push_back(r.instance);
    }
}

}  // namespace engine
