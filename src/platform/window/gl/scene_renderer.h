#pragma once
// Draws the scene's renderers through each live camera, in depth order and
// into its viewport: sky, sun shadows, lit shapes, then see-through ones.

#include <memory>
#include <string>
#include <vector>

#include "platform/window/gl/mesh_cache.h"
#include "platform/window/gl/shader_program.h"
#include "platform/window/gl/shadow_map.h"
#include "platform/window/gl/sky.h"
#include "platform/window/view/draw_list.h"
#include "platform/window/view/scene_snapshot.h"

namespace engine::gfx {

class FrameTarget;

struct RenderStats {
    std::size_t cameras = 0;
    std::size_t instances = 0;
    std::size_t draw_calls = 0;
};

class SceneRenderer {
public:
    // False with the reason in `error` (shader compiler output).
    bool create(std::string& error);
    void set_shadows(bool on) { shadows_on_ = on; }
    RenderStats render(const SceneSnapshot& snapshot, const Color& ambient, FrameTarget& target);

private:
    void draw_camera(const CameraView& view, const FrameLighting& lighting, FrameTarget& target);
    void set_lighting_uniforms(const CameraView& view, const FrameLighting& lighting, bool shadows,
                               const Mat4& light_view_projection);

    ShaderProgram mesh_program_;
    MeshCache meshes_;
    ShadowMap shadow_map_;
    Sky sky_;
    bool shadows_on_ = true;
    bool shadows_available_ = false;
    std::vector<Renderable> renderables_;
    RenderableCache renderable_cache_;
    DrawBatches batches_;
    RenderStats stats_;
};

}  // namespace engine::gfx
