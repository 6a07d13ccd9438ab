#include "platform/window/gl/scene_renderer.h"

#include "platform/core/engine.h"
#include "platform/window/gl/frame_target.h"
#include "platform/window/gl/shaders.h"

namespace engine::gfx {

namespace {
constexpr int shadow_map_size = 1024;
}

bool SceneRenderer::create(std::string& error) {
    if (!mesh_program_.build(shaders::mesh_vertex, shaders::mesh_fragment, error)) return false;
    if (!sky_.create(error)) return false;
    meshes_.create();
    std::string shadow_error;
    shadows_available_ = shadow_map_.create(shadow_map_size, shadow_error);
    if (!shadows_available_) log("window: no shadows (" + shadow_error + ")");
    return true;
}

RenderStats SceneRenderer::render(const SceneSnapshot& snapshot, const Color& ambient, FrameTarget& target) {
    stats_ = {};
    meshes_.reset_counters();
    target.bind();
    glViewport(0, 0, target.width(), target.height());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.05f, 0.05f, 0.06f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    renderable_cache_.collect(snapshot.renderers, renderables_);
    for (Camera* camera : cameras_in_draw_order(snapshot.cameras)) {
        const CameraView view = make_camera_view(*camera, target.width(), target.height());
        const FrameLighting lighting = gather_lighting(snapshot.lights, ambient, view.position);
        draw_camera(view, lighting, target);
        ++stats_.cameras;
    }
    glDisable(GL_SCISSOR_TEST);
    stats_.draw_calls = meshes_.draw_calls();
    return stats_;
}

void SceneRenderer::draw_camera(const CameraView& view, const FrameLighting& lighting, FrameTarget& target) {
    const Camera& camera = *view.camera;
    const bool shadows = shadows_on_ && shadows_available_ && !view.orthographic;
    Mat4 light_view_projection{1.0f};
    if (shadows) {
        light_view_projection = shadow_map_.fit(view.position, view.forward, lighting.towards_sun);
        cull_for_shadow(renderables_, light_view_projection, batches_);
        shadow_map_.begin(light_view_projection);
        for (Shape s : all_shapes) meshes_.draw(s, batches_.opaque[static_cast<int>(s)]);
        shadow_map_.end();
    }

    target.bind();
    const PixelRect& vp = view.viewport;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    const Vec3 horizon{camera.clear_color.r, camera.clear_color.g, camera.clear_color.b};
    if (camera.clear_sky && view.orthographic) {
        glClearColor(horizon.x, horizon.y, horizon.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
        if (camera.clear_sky) sky_.draw(view, horizon, lighting);
    }

    cull_for_camera(renderables_, view, batches_);
    stats_.instances += batches_.count();

    mesh_program_.use();
    set_lighting_uniforms(view, lighting, shadows, light_view_projection);
    mesh_program_.set("u_fog_color", horizon);
    mesh_program_.set("u_fog_start", view.orthographic ? 1e9f : view.far_plane * 0.3f);
    mesh_program_.set("u_fog_end", view.orthographic ? 2e9f : view.far_plane);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The picture is mirrored (see camera_view.cpp), so fronts turn clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    for (Shape s : all_shapes) meshes_.draw(s, batches_.opaque[static_cast<int>(s)]);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Glass lies a hair off the body behind it: shadowing it would speckle.
    mesh_program_.set("u_shadows", 0);
    // Flat water and glass first, then the rest, each far to near.
    meshes_.draw(Shape::plane, batches_.transparent[static_cast<int>(Shape::plane)]);
    for (Shape s : all_shapes)
        if (s != Shape::plane) meshes_.draw(s, batches_.transparent[static_cast<int>(s)]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void SceneRenderer::set_lighting_uniforms(const CameraView& view, const FrameLighting& lighting, bool shadows,
                                          const Mat4& light_view_projection) {
    ShaderProgram& p = mesh_program_;
    p.set("u_view_projection", view.view_projection);
    p.set("u_camera_position", view.position);
    p.set("u_sun_direction", lighting.towards_sun);
    p.set("u_sun_color", lighting.sun_color);
    p.set("u_ambient", lighting.ambient);
    p.set("u_shadows", shadows ? 1 : 0);
    p.set("u_light_view_projection", light_view_projection);
    p.set("u_shadow_texel", 1.0f / static_cast<float>(shadow_map_size));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadow_map_.texture() : 0);
    p.set("u_shadow_map", 0);
    const int count = static_cast<int>(lighting.points.size());
    p.set("u_point_count", count);
    if (count > 0) {
        Vec4 positions[FrameLighting::max_points];
        Vec3 colours[FrameLighting::max_points];
        for (int i = 0; i < count; ++i) {
            positions[i] = Vec4(lighting.points[static_cast<std::size_t>(i)].position,
                                lighting.points[static_cast<std::size_t>(i)].range);
            colours[i] = lighting.points[static_cast<std::size_t>(i)].color;
        }
        glUniform4fv(p.location("u_point_position"), count, &positions[0].x);
        glUniform3fv(p.location("u_point_color"), count, &colours[0].x);
    }
}

}  // namespace engine::gfx
