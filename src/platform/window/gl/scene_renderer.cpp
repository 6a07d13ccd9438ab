/*
 * Draws a scene snapshot in three calls a frame, in this order: prepare() culls, sorts and stages
 * instances, draw_scene() uploads them and draws each camera into an off-screen buffer, and
 * finish() brings that buffer to the target. The steps hand over through the first pass_count_
 * entries of passes_, one for each camera. Shapes drawn alone share one instance stream, in which
 * a pass holds only ranges; standing shapes come from merged batches kept on the GPU. create()
 * must succeed before all this, as it builds the plain program that stands in for the others.
 */
#include "platform/window/gl/scene_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/core/engine.h"
#include "platform/window/gl/frame_target.h"
#include "platform/window/gl/shaders.h"

namespace engine::gfx {

namespace {

double now_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What hides the most first, the ground that lies under everything last.
constexpr int surface_draw_order[] = {
    static_cast<int>(Surface::facade),   static_cast<int>(Surface::roof),   static_cast<int>(Surface::plain),
    static_cast<int>(Surface::foliage),  static_cast<int>(Surface::bark),   static_cast<int>(Surface::sidewalk),
    static_cast<int>(Surface::paving),   static_cast<int>(Surface::road),   static_cast<int>(Surface::asphalt),
    static_cast<int>(Surface::grass),    static_cast<int>(Surface::sand),   static_cast<int>(Surface::water),
};
// Buckets are drawn only by walking this list, so a surface left out would never appear. The check
// compares counts alone: each surface has to be listed exactly once.
static_assert(std::size(surface_draw_order) == surface_count);

// The surface number travels as a float, so it is rounded, not cut: 2.9999 gives 3. The clamp
// keeps the result fit as an array index and as a bit position.
int surface_of(const Instance& in) { return std::clamp(static_cast<int>(in.normal1.w + 0.5f), 0, surface_count - 1); }

// Half the diagonal of the box whose edges are the model matrix's three axes. Edges of 2, 3 and 6
// give sqrt(4 + 9 + 36) = 7, so a radius of 3.5.
float radius_of(const Instance& in) {
    return 0.5f * std::sqrt(glm::dot(Vec3(in.model[0]), Vec3(in.model[0])) + glm::dot(Vec3(in.model[1]), Vec3(in.model[1])) +
                            glm::dot(Vec3(in.model[2]), Vec3(in.model[2])));
}

}  // namespace

bool SceneRenderer::create(std::string& error) {
    // Needs a current GL context, from which the renderer's name is read. The answer has to be
    // known before the quality is chosen, since render_quality() depends on it.
    software_ = is_software_renderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    quality_ = render_quality(system().quality_level, software_);
    quality_level_ = system().quality_level;
    // Built here, so that a renderer that cannot build them says so at
    // once: the plain surface, which every scene has and which stands in
    // for a surface whose own program is not built yet.
    if (!build_program(plain_surface, error)) {
        error = "surface 0: " + error;
        return false;
    }
    built_before_frame_ = true;
    if (!sky_.create(error)) return false;
    if (!particles_.create(error)) return false;
    if (!post_.create(error)) return false;
    meshes_.create();
    std::string shadow_error;
    // Unlike the parts above, a shadow map that cannot be made does not fail the start:
    // prepare_camera() then leaves shadows out of every pass.
    shadows_available_ = shadow_map_.create(quality_.shadow_map_size, shadow_error);
    if (!shadows_available_) log("window: no shadows (" + shadow_error + ")");
    started_ = now_seconds();
    return true;
}

// The taps and the detail distance are written into the shader source, so another value means
// another program. The key is stored only after a successful build; on failure the old program
// stays together with its old key, and the two keep matching.
bool SceneRenderer::build_program(int surface, std::string& error) {
    const auto s = static_cast<std::size_t>(surface);
    const ProgramKey key{quality_.shadow_taps, quality_.detail_distance};
    const std::string fragment = shaders::mesh_fragment(surface, key.shadow_taps, key.detail_distance);
    if (!programs_[s].build(shaders::mesh_vertex().c_str(), fragment.c_str(), error)) return false;
    program_keys_[s] = key;
    return true;
}

// A surface's program is built when a frame first has that surface to
// draw, one a frame: a software renderer compiles each on its first draw,
// a fifth of a second, so a start compiles only the plain one for its
// first frame, and a new scene or level spreads the rest over its first
// frames. Meanwhile the plain program draws the surface, or, after a
// change of level, its program for the level before.
void SceneRenderer::build_programs() {
    // The one create() built counts for the first frame.
    if (std::exchange(built_before_frame_, false)) return;
    // A change of level changes this key, which makes each program built for other values count as
    // outdated though it can still draw.
    const ProgramKey wanted{quality_.shadow_taps, quality_.detail_distance};
    unsigned current = 0;
    for (int s = 0; s < surface_count; ++s)
        if (programs_[static_cast<std::size_t>(s)].id() != 0 && program_keys_[static_cast<std::size_t>(s)] == wanted)
            current |= 1u << s;
    // One bit for each surface: twelve surfaces give 4095. Once each is current or has failed, the
    // walk over all shapes in surfaces_to_draw() is saved.
    constexpr unsigned all = (1u << surface_count) - 1u;
    if ((current | programs_failed_) == all) return;
    const unsigned plain = 1u << plain_surface;
    // The plain program is wanted even when no shape uses it, because others fall back on it. If
    // plain were bit 0, with 0110 in use and 0011 current, 0100 would be left to build. A surface
    // that failed once is not tried again.
    const unsigned to_build = (surfaces_to_draw() | plain) & ~(current | programs_failed_);
    if (to_build == 0) return;
    // The stand-in first, then the unbuilt before the outdated.
    int next = (to_build & plain) ? plain_surface : -1;
    // An outdated program still draws its surface's own look, while an unbuilt one shows as plain,
    // so the unbuilt gain more. Both loops are skipped when plain was chosen, and each stops at
    // its first hit.
    for (int s = 0; s < surface_count && next < 0; ++s)
        if ((to_build & (1u << s)) && programs_[static_cast<std::size_t>(s)].id() == 0) next = s;
    for (int s = 0; s < surface_count && next < 0; ++s)
        if (to_build & (1u << s)) next = s;
    std::string error;
    if (!build_program(next, error)) {
        // Said once; the stand-in (or nothing, for the plain one) draws it.
        programs_failed_ |= 1u << next;
        log("window: surface " + std::to_string(next) + ": " + error);
    }
}

// An id of 0 means never built. After a change of level the old program keeps its id, so it goes
// on drawing until build_programs() replaces it.
ShaderProgram& SceneRenderer::program_for(int surface) {
    ShaderProgram& own = programs_[static_cast<std::size_t>(surface)];
    return own.id() != 0 ? own : programs_[static_cast<std::size_t>(plain_surface)];
}

// Outdated programs count here, unlike in build_programs(), which compares their keys too.
unsigned SceneRenderer::built_surfaces() const {
    unsigned built = 0;
    for (int s = 0; s < surface_count; ++s)
        if (programs_[static_cast<std::size_t>(s)].id() != 0) built |= 1u << s;
    return built;
}

// Reads the lists that prepare() filled, so it has to run after it. Batches with a negative
// surface serve the shadow pass alone and need no surface program; shifting by their number would
// be undefined.
unsigned SceneRenderer::surfaces_to_draw() const {
    unsigned used = 0;
    for (const Renderable& r : renderables_) used |= 1u << surface_of(r.instance);
    for (const StandingShapes::Batch& b : standing_.batches())
        if (b.members > 0 && b.key.surface >= 0) used |= 1u << b.key.surface;
    return used;
}

// Compiles no surface program itself: the new values make the keys differ, and build_programs()
// catches up over the next frames. The shadow map is made again only if the new level has shadows
// and wants another size.
void SceneRenderer::set_quality(int level) {
    if (level == quality_level_) return;
    quality_level_ = level;
    quality_ = render_quality(level, software_);
    if (quality_.shadows && shadow_map_.size() != quality_.shadow_map_size) {
        std::string error;
        shadows_available_ = shadow_map_.create(quality_.shadow_map_size, error);
    }
}

// The order matters: collect() fills renderables_ and standing_, sync() works from standing_,
// gather_pending() asks what sync() left unfinished, and prepare_camera() reads the lists chosen
// there and adds to the stream that begin_frame() opened.
void SceneRenderer::prepare(const SceneSnapshot& snapshot, const Color& ambient, const FrameTarget& target) {
    stats_ = {};
    // Only a pointer is kept, and draw_camera() reads through it, so the snapshot must live until
    // draw_scene() has returned.
    particle_systems_ = &snapshot.particle_systems;
    const float scale = quality_.render_scale * scale_;
    // A target 1920 wide at a scale of 0.75 gives 1440. The lower bound of 1 keeps a target of
    // size zero from asking for an empty buffer.
    width_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(target.width()) * scale)));
    height_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(target.height()) * scale)));
    renderable_cache_.collect(snapshot.renderers, renderables_, &standing_);
    static_batches_.sync(standing_);
    stats_.batches_rebuilt = static_batches_.rebuilt_last_sync();
    stats_.pending_batches = static_batches_.pending();
    gather_pending();
    stream_.begin_frame();
    pass_count_ = 0;
    for (Camera* camera : cameras_in_draw_order(snapshot.cameras)) {
        // The vector only grows, so passes keep the memory of their lists from frame to frame.
        // Entries from pass_count_ on are left over from earlier frames and must not be drawn. The
        // reference is taken after the growth, which may move the elements.
        if (pass_count_ == passes_.size()) passes_.emplace_back();
        CameraPass& pass = passes_[pass_count_++];
        pass.view = make_camera_view(*camera, width_, height_);
        pass.lighting = gather_lighting(snapshot.lights, ambient, pass.view.position);
        prepare_camera(pass);
    }
}

RenderStats SceneRenderer::draw_scene() {
    meshes_.reset_counters();
    particles_.reset_counters();
    scene_buffer_.resize(width_, height_);
    scene_buffer_.bind();
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor box, so it has to be off for the whole buffer to be cleared. This
    // colour stays wherever no camera draws.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.05f, 0.05f, 0.06f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Subtracted as doubles and narrowed afterwards: a clock's large count held in a float would
    // lose the fractions that animation needs.
    const float seconds = static_cast<float>(now_seconds() - started_);
    // Has to come before the cameras are drawn: uniforms belong to a program, and draw_camera()
    // sets them on those that exist by then.
    build_programs();
    static_batches_.reset_counters();
    // The ranges handed out while staging point into this buffer, so nothing may be drawn from
    // them before the upload.
    stream_.upload();
    for (std::size_t i = 0; i < pass_count_; ++i) {
        draw_camera(passes_[i], seconds);
        ++stats_.cameras;
    }
    glDisable(GL_SCISSOR_TEST);
    // The renderer starts on the picture now, not when it is finished.
    glFlush();
    // Copied, so that a set_quality() call between drawing and finish() does not change how this
    // picture is finished.
    finish_antialias_ = quality_.antialias;
    stats_.draw_calls = meshes_.draw_calls() + particles_.draw_calls() + static_batches_.draw_calls();
    stats_.triangles = meshes_.triangles() + static_batches_.triangles();
    stats_.batches = static_batches_.draw_calls();
    return stats_;
}

void SceneRenderer::finish(FrameTarget& target) {
    target.bind();
    const int width = scene_buffer_.width(), height = scene_buffer_.height();
    if (finish_antialias_) {
        post_.draw(scene_buffer_, target.width(), target.height(), true);
    } else {
        // No pass of its own: the picture is only brought to the window's size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_buffer_.framebuffer());
        // At equal sizes each pixel is copied exactly; linear filtering is used only when the
        // picture is stretched or shrunk.
        const bool same_size = width == target.width() && height == target.height();
        glBlitFramebuffer(0, 0, width, height, 0, 0, target.width(), target.height(), GL_COLOR_BUFFER_BIT,
                          same_size ? GL_NEAREST : GL_LINEAR);
        target.bind();
    }
}

// The shapes of batches whose GPU copy is still being built are drawn
// alone meanwhile, in the picture and in the shadow.
void SceneRenderer::gather_pending() {
    // Set afresh each frame. With nothing pending both passes read renderables_ itself, and the
    // two copies below are not made.
    camera_shapes_ = shadow_shapes_ = &renderables_;
    if (static_batches_.pending() == 0) return;
    camera_alone_ = renderables_;
    shadow_alone_ = renderables_;
    const auto& batches = standing_.batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        if (batches[b].members == 0 || static_batches_.ready(b, batches[b].version)) continue;
        const std::vector<Renderable> shapes = standing_.shapes_of(b);
        // The sign of the surface splits the batches: a negative one belongs to the shadow pass,
        // the others to the picture. So a pending batch's shapes join just one of the two lists.
        std::vector<Renderable>& alone = batches[b].key.surface < 0 ? shadow_alone_ : camera_alone_;
        alone.insert(alone.end(), shapes.begin(), shapes.end());
    }
    camera_shapes_ = &camera_alone_;
    shadow_shapes_ = &shadow_alone_;
}

// The version is part of the question: a GPU copy made from an older state of the batch does not
// count. gather_pending() asks the same, so a batch is drawn either merged or shape by shape, not
// both.
bool SceneRenderer::batch_ready(const VisibleBatch& v) const {
    return static_batches_.ready(v.index, standing_.batches()[v.index].version);
}

// Shapes too small to see (or, for the shadow pass, to cast a shade worth
// drawing) are dropped, far round ones get fewer faces. For the picture
// each bucket runs near to far, so that hidden pixels fail the
// depth test before they are shaded.
void SceneRenderer::sort_out(const std::array<std::vector<Instance>, shape_count>& batches, const CameraView& view,
                             bool shadow_pass, Buckets& out) {
    for (auto& by_shape : out)
        for (Bucket& b : by_shape) {
            b.near.clear();
            b.far.clear();
        }
    // Pixels per unit of size at one metre.
    const float pixels_per_metre =
        view.orthographic ? 1e9f : static_cast<float>(view.viewport.height) * 0.5f * view.projection[1][1];
    const float low_detail = quality_.low_detail_distance;
    sorted_.clear();
    for (int s = 0; s < shape_count; ++s)
        for (const Instance& in : batches[static_cast<std::size_t>(s)]) {
            // Measured from the camera in the shadow pass too, where the view is still the
            // camera's and not the light's.
            const float distance = glm::distance(Vec3(in.model[3]), view.position);
            const float radius = radius_of(in);
            // With a viewport 1080 high and projection[1][1] at 2, a metre seen from one metre
            // away spans 1080 pixels. A radius of 0.5 then gives 540, and with detail_pixels at 3
            // the shape is kept up to 180 metres. Multiplying by the distance avoids dividing by
            // zero, and an eye inside the radius always keeps the shape.
            const bool keep = shadow_pass ? casts_shadow(quality_, radius, distance, pixels_per_metre)
                                          : view.orthographic || distance <= radius ||
                                                radius * pixels_per_metre >= quality_.detail_pixels * distance;
            if (!keep) continue;
            Bucket& b = out[static_cast<std::size_t>(surface_of(in))][static_cast<std::size_t>(s)];
            // The nearest point decides, not the centre, so a large shape reaching into the near
            // range keeps all its faces.
            std::vector<Instance>& list = distance - radius > low_detail ? b.far : b.near;
            // Small records are sorted instead of whole instances. Their pointers hold because the
            // input is not changed and the list objects stay in place in `out`, even while their
            // contents grow.
            if (!shadow_pass) sorted_.push_back({distance, &in, &list});
            else list.push_back(in);
        }
    if (shadow_pass) return;
    // One sort serves all buckets: handing the instances out in this order leaves each list near
    // to far.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) { return a.distance < b.distance; });
    for (const Sorted& e : sorted_) e.list->push_back(*e.instance);
}

// Packs the chosen lights at the front of the arrays: mask 101 in binary puts lights 0 and 2 into
// slots 0 and 1. The lighting must hold no more than max_points lights. With none chosen only the
// count is sent, and the old array values are not read.
void SceneRenderer::set_points(ShaderProgram& p, const FrameLighting& lighting, unsigned mask) {
    Vec4 positions[FrameLighting::max_points];
    Vec3 colours[FrameLighting::max_points];
    int count = 0;
    for (std::size_t i = 0; i < lighting.points.size(); ++i) {
        if ((mask & (1u << i)) == 0) continue;
        positions[count] = point_light_position(lighting.points[i]);
        colours[count] = point_light_colour(lighting.points[i]);
        ++count;
    }
    p.set("u_point_count", count);
    if (count == 0) return;
    p.set("u_point_position", positions, count);
    p.set("u_point_color", colours, count);
}

// Expects the surface's program in use and already holding every light, as set_lighting_uniforms()
// leaves it. `set` remembers the mask last sent, so neighbouring batches reached by the same
// lights cost no new uniforms.
void SceneRenderer::draw_standing(int surface, const CameraPass& pass) {
    ShaderProgram& p = program_for(surface);
    const FrameLighting& lighting = pass.lighting;
    const unsigned all = (1u << lighting.points.size()) - 1u;
    unsigned set = all;
    bool any = false;
    for (const VisibleBatch& v : pass.batches) {
        const StandingShapes::Batch& b = standing_.batches()[v.index];
        if (b.key.surface != surface) continue;
        if (!any) p.set("u_baked", 1);
        any = true;
        // A light counts when the batch's box is nearer than its range. The bit numbers follow
        // lighting.points, the numbering set_points() expects.
        unsigned mask = 0;
        for (std::size_t i = 0; i < lighting.points.size(); ++i)
            if (distance_to_box(lighting.points[i].position, b.low, b.high) < lighting.points[i].range) mask |= 1u << i;
        if (mask != set) set_points(p, lighting, mask);
        set = mask;
        static_batches_.draw(v.index, v.far, v.min_radius);
    }
    if (!any) return;
    // Put back because draw_buckets() goes on with single instances in the same program, and
    // because the plain program may serve several surfaces in turn.
    p.set("u_baked", 0);
    if (set != all) set_points(p, lighting, all);
}

void SceneRenderer::stage(Buckets& buckets) {
    for (auto& by_shape : buckets)
        for (Bucket& b : by_shape) {
            // Empty lists are added too, so that a reused pass does not keep a range from an
            // earlier frame.
            b.near_range = stream_.add(b.near);
            b.far_range = stream_.add(b.far);
        }
}

// The shadow pass when `picture` is null.
void SceneRenderer::draw_buckets(const Buckets& buckets, const CameraPass* picture) {
    const GLuint buffer = stream_.buffer();
    for (int surface : surface_draw_order) {
        const auto& by_shape = buckets[static_cast<std::size_t>(surface)];
        // The shadow pass sets no program here and draws with the one in use since
        // shadow_map_.begin(). The picture changes program once per surface, and standing batches
        // and single shapes share it.
        if (picture) {
            program_for(surface).use();
            draw_standing(surface, *picture);
        }
        for (Shape shape : all_shapes) {
            const Bucket& b = by_shape[static_cast<std::size_t>(shape)];
            meshes_.draw(shape, buffer, b.near_range, false);
            meshes_.draw(shape, buffer, b.far_range, true);
        }
    }
}

// Works through shadows, standing batches, solid shapes and see-through shapes in turn. batches_
// is scratch space for both culls, so the casters must be sorted out before cull_for_camera()
// fills it again.
void SceneRenderer::prepare_camera(CameraPass& pass) {
    const CameraView& view = pass.view;
    pass.shadows = quality_.shadows && shadows_available_ && !view.orthographic;
    pass.light_view_projection = Mat4{1.0f};
    // The pass may hold an earlier frame's lists. They are emptied even when this camera has no
    // shadows, since the casters are staged either way.
    pass.standing_shadow_stale = false;
    pass.standing_casters.clear();
    for (auto& by_shape : pass.casters)
        for (Bucket& b : by_shape) {
            b.near.clear();
            b.far.clear();
        }
    if (pass.shadows) {
        pass.light_view_projection = shadow_map_.fit(view, pass.lighting.towards_sun, quality_.shadow_distance);
        // The shadow of what stands is kept between frames and drawn again only when the light's
        // matrix or the standing shapes on the GPU have changed.
        pass.standing_shadow_stale = shadow_map_.standing_stale(pass.light_view_projection, standing_on_gpu());
        if (pass.standing_shadow_stale) {
            ShadowDetail detail;
            detail.pixels_per_metre = pixels_per_metre(view);
            detail.detail_pixels = quality_.shadow_detail_pixels;
            detail.min_radius = quality_.shadow_caster_min_radius;
            cull_batches_for_shadow(standing_, pass.light_view_projection, view.position, detail, pass.standing_casters);
            // The shapes of a batch left out here are in shadow_shapes_ and cast as single ones.
            // When its upload finishes, standing_on_gpu() changes, which makes the standing shadow
            // stale, and the batch is drawn into it.
            std::erase_if(pass.standing_casters, [&](const VisibleBatch& v) { return !batch_ready(v); });
        }
        cull_for_shadow(*shadow_shapes_, pass.light_view_projection, batches_);
        sort_out(batches_.opaque, view, true, pass.casters);
    }
    stage(pass.casters);

    // Blocks behind the buildings nearer the eye, and what stands or moves
    // among them, are not drawn.
    cull_batches_for_camera(standing_, view, quality_.layer_distance_scale, quality_.detail_pixels,
                            quality_.low_detail_distance, pass.batches);
    occlusion_.begin(view);
    // Done before unready batches are removed: their shapes are still drawn, one by one, and so
    // still hide what lies behind them.
    standing_.add_occluders(pass.batches, occlusion_);
    const std::size_t seen = pass.batches.size();
    std::erase_if(pass.batches, [&](const VisibleBatch& v) {
        const StandingShapes::Batch& b = standing_.batches()[v.index];
        return occlusion_.hides(b.low, b.high);
    });
    // Counted before the unready are dropped, so that those are not taken for hidden ones.
    stats_.hidden_batches += seen - pass.batches.size();
    std::erase_if(pass.batches, [&](const VisibleBatch& v) { return !batch_ready(v); });
    if (!view.orthographic) drawn_batches_ = pass.batches;
    cull_for_camera(*camera_shapes_, view, batches_, quality_.layer_distance_scale, &occlusion_);
    sort_out(batches_.opaque, view, false, pass.shapes);
    stage(pass.shapes);

    // Flat water and glass first, then the rest, each far to near, in runs
    // of one surface.
    pass.transparent.clear();
    // A run ends where the surface changes, even if the same surface comes back later: water,
    // water, plain, water makes three runs. Joining the first and last would break the far to near
    // order that blending needs.
    auto add_transparent = [&](Shape shape) {
        const auto& list = batches_.transparent[static_cast<std::size_t>(shape)];
        std::size_t i = 0;
        while (i < list.size()) {
            const int surface = surface_of(list[i]);
            run_.clear();
            while (i < list.size() && surface_of(list[i]) == surface) run_.push_back(list[i++]);
            pass.transparent.push_back({shape, surface, stream_.add(run_)});
        }
    };
    add_transparent(Shape::plane);
    for (Shape s : all_shapes)
        if (s != Shape::plane) add_transparent(s);
    // Those drawn, not those left out for their size.
    pass.instances = 0;
    for (const auto& by_shape : pass.shapes)
        for (const Bucket& b : by_shape) pass.instances += b.near.size() + b.far.size();
    for (const TransparentRun& run : pass.transparent) pass.instances += run.range.count;
}

void SceneRenderer::draw_camera(CameraPass& pass, float seconds) {
    const CameraView& view = pass.view;
    const Camera& camera = *view.camera;
    const FrameLighting& lighting = pass.lighting;
    if (pass.shadows) {
        if (pass.standing_shadow_stale) {
            // Takes the same matrix and GPU count that standing_stale() was asked about, so that
            // the next frame can compare with them.
            shadow_map_.begin_standing(pass.light_view_projection, standing_on_gpu());
            shadow_map_.program().set("u_baked", 1);
            for (const VisibleBatch& v : pass.standing_casters) static_batches_.draw(v.index, true, v.min_radius);
            shadow_map_.program().set("u_baked", 0);
            shadow_map_.end();
        }
        shadow_map_.begin(pass.light_view_projection);
        draw_buckets(pass.casters, nullptr);
        shadow_map_.end();
    }

    // The shadow passes draw elsewhere with a viewport of their own, so buffer and viewport are
    // set again here.
    scene_buffer_.bind();
    const PixelRect& vp = view.viewport;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    // The viewport does not limit glClear. Without the scissor, one camera's clear would wipe the
    // pictures of the others.
    glEnable(GL_SCISSOR_TEST);
    const SkyColours sky = sky_colours_for(camera.clear_color);
    // A perspective camera with a sky needs no colour clear, since the sky is drawn below. One
    // without clear_sky loses only the depth, and so draws on top of what earlier cameras left.
    if (camera.clear_sky && view.orthographic) {
        glClearColor(camera.clear_color.r, camera.clear_color.g, camera.clear_color.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // Each program keeps its own uniforms, and program_for() may pick any of them, so all are
    // given this camera's values.
    for (ShaderProgram& p : programs_) {
        p.use();
        set_lighting_uniforms(p, view, lighting, pass.shadows, pass.light_view_projection, seconds);
        p.set("u_horizon", sky.horizon);
        p.set("u_zenith", sky.zenith);
        const FogRange fog = fog_range(view);
        p.set("u_fog_start", fog.start);
        p.set("u_fog_end", fog.end);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The picture is mirrored (see camera_view.cpp), so fronts turn clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    draw_buckets(pass.shapes, &pass);
    // The sky follows the solid shapes, once the depth buffer knows what they cover. Face culling
    // is off for this draw alone.
    glDisable(GL_CULL_FACE);
    if (camera.clear_sky && !view.orthographic) sky_.draw(view, sky, lighting, seconds, quality_.clouds);
    glEnable(GL_CULL_FACE);

    glEnable(GL_BLEND);
    // The alpha behind stays the brightness the antialiasing reads.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Depth is still tested but no longer written: solid shapes hide glass, while glass does not
    // cut off the glass and particles drawn after it.
    glDepthMask(GL_FALSE);
    // Glass lies a hair off the body behind it: shadowing it would speckle.
    for (ShaderProgram& p : programs_) {
        p.use();
        // Lasts for this camera only; set_lighting_uniforms() sets the switch anew for the next
        // one.
        p.set("u_shadows", 0);
    }
    for (const TransparentRun& run : pass.transparent) {
        program_for(run.surface).use();
        meshes_.draw(run.shape, stream_.buffer(), run.range, false);
    }
    // Built again for each camera, since it depends on the view, and capped by quality level and
    // kind of renderer.
    particle_batch_.build(*particle_systems_, view, particle_cap(quality_level_, software_));
    particles_.draw(particle_batch_.instances(), view, lighting, sky);
    stats_.particles += particle_batch_.instances().size();
    stats_.instances += pass.instances;
    // glClear obeys the depth mask as well: left off, the next camera's depth clear would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// The program must be in use. draw_camera() calls this for each camera before its first surface is
// drawn.
void SceneRenderer::set_lighting_uniforms(ShaderProgram& p, const CameraView& view, const FrameLighting& lighting,
                                          bool shadows, const Mat4& light_view_projection, float seconds) {
    p.set("u_view_projection", view.view_projection);
    p.set("u_camera_position", view.position);
    p.set("u_sun_direction", lighting.towards_sun);
    p.set("u_sun_color", linear_sun(lighting.sun_color));
    // The scene's ambient is the sky's light; the ground gives back less,
    // warmer.
    const Vec3 sky_ambient = linear_sky_ambient(lighting.ambient);
    p.set("u_sky_ambient", sky_ambient);
    p.set("u_ground_ambient", sky_ambient * Vec3(0.5f, 0.45f, 0.38f));
    p.set("u_time", seconds);
    p.set("u_shadows", shadows ? 1 : 0);
    p.set("u_light_view_projection", light_view_projection);
    // The width of one shadow map pixel in texture coordinates, 1/2048 for a map of 2048. The
    // lower bound prevents a division by zero when no map exists.
    const float texel = 1.0f / static_cast<float>(std::max(shadow_map_.size(), 1));
    p.set("u_shadow_texel", texel);
    p.set("u_shadow_offset", shadow_map_.texel_world() * 1.2f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadow_map_.texture() : 0);
    // The number of the texture unit chosen above, not the texture's name.
    p.set("u_shadow_map", 0);
    // Sends all lights of the camera, the state from which draw_standing() narrows the set and to
    // which it returns.
    const int count = static_cast<int>(lighting.points.size());
    p.set("u_point_count", count);
    if (count > 0) {
        Vec4 positions[FrameLighting::max_points];
        Vec3 colours[FrameLighting::max_points];
        for (int i = 0; i < count; ++i) {
            positions[i] = point_light_position(lighting.points[static_cast<std::size_t>(i)]);
            colours[i] = point_light_colour(lighting.points[static_cast<std::size_t>(i)]);
        }
        p.set("u_point_position", positions, count);
        p.set("u_point_color", colours, count);
    }
}

}  // namespace engine::gfx
