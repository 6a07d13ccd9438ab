#pragma once
// Draws the scene's renderers through each live camera, in depth order and
// into its viewport: sun shadows, lit shapes by surface, the sky where
// nothing stands, then see-through shapes and particles; at the render
// scale, then brought to the window's size with antialiasing.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/rendering.h"
#include "platform/window/gl/instance_stream.h"
#include "platform/window/gl/mesh_cache.h"
#include "platform/window/gl/particle_batch.h"
#include "platform/window/gl/particle_renderer.h"
#include "platform/window/gl/post_pass.h"
#include "platform/window/gl/quality.h"
#include "platform/window/gl/shader_program.h"
#include "platform/window/gl/shadow_map.h"
#include "platform/window/gl/sky.h"
#include "platform/window/gl/static_batches.h"
#include "platform/window/view/draw_list.h"
#include "platform/window/view/occlusion.h"
#include "platform/window/view/scene_snapshot.h"
#include "platform/window/view/standing_shapes.h"

namespace engine::gfx {

class FrameTarget;

struct RenderStats {
    std::size_t cameras = 0;
    std::size_t instances = 0;
    std::size_t draw_calls = 0;
    std::size_t triangles = 0;  // the shadow pass's too
    std::size_t particles = 0;
    std::size_t batches = 0;          // standing batches drawn, shadow pass included
    std::size_t batches_rebuilt = 0;  // made again this frame
    std::size_t hidden_batches = 0;   // in view, behind nearer buildings
    std::size_t pending_batches = 0;  // still being built, their shapes drawn alone
};

class SceneRenderer {
public:
    // False with the reason in `error` (shader compiler output).
    bool create(std::string& error);
    // The engine's quality level, 0..5.
    void set_quality(int level);
    // Times the level's render scale (the adaptive quality's first step).
    void set_scale(float scale) { scale_ = scale; }
    const RenderQuality& quality() const { return quality_; }
    bool software() const { return software_; }
    // A frame in three steps: the work that needs no GL (gathering,
    // culling, sorting); the shadow and camera passes into the scene
    // buffer, started on their way; then, once the caller had other work
    // to do while a software renderer draws them, the picture brought to
    // the target (antialiased at the level it was drawn at).
    void prepare(const SceneSnapshot& snapshot, const Color& ambient, const FrameTarget& target);
    RenderStats draw_scene();
    void finish(FrameTarget& target);
    // The city's standing shapes, merged into batches (for tests).
    const StandingShapes& standing() const { return standing_; }
    // The batches the last perspective camera drew, near to far.
    const std::vector<VisibleBatch>& drawn_batches() const { return drawn_batches_; }
    // The surfaces whose programs are built (bit s: surface s).
    unsigned built_surfaces() const;

private:
    // Instances of one shape, by surface and by detail, and where they lie
    // in the frame's instance stream.
    struct Bucket {
        std::vector<Instance> near, far;
        InstanceRange near_range, far_range;
    };
    using Buckets = std::array<std::array<Bucket, shape_count>, surface_count>;
    // See-through instances of one shape and surface, far to near.
    struct TransparentRun {
        Shape shape;
        int surface;
        InstanceRange range;
    };
    // What a camera draws this frame, made before any GL call.
    struct CameraPass {
        CameraView view;
        FrameLighting lighting;
        bool shadows = false;
        Mat4 light_view_projection{1.0f};
        bool standing_shadow_stale = false;
        std::vector<VisibleBatch> standing_casters;  // when stale
        Buckets casters;                              // the moving ones
        Buckets shapes;
        std::vector<VisibleBatch> batches;
        std::vector<TransparentRun> transparent;
        std::size_t instances = 0;
    };

    void gather_pending();
    bool batch_ready(const VisibleBatch& v) const;
    // Changes when what stands changes, and when a batch of it reaches the GPU.
    std::uint64_t standing_on_gpu() const { return standing_.version() + static_batches_.uploads(); }
    void prepare_camera(CameraPass& pass);
    void draw_camera(CameraPass& pass, float seconds);
    void sort_out(const std::array<std::vector<Instance>, shape_count>& batches, const CameraView& view,
                  bool shadow_pass, Buckets& out);
    void stage(Buckets& buckets);
    void draw_buckets(const Buckets& buckets, const CameraPass* picture);
    // The standing batches of one surface, each lit by the point lights
    // that reach it; leaves the program drawing instances, with every light.
    void draw_standing(int surface, const CameraPass& pass);
    void set_points(ShaderProgram& p, const FrameLighting& lighting, unsigned mask);
    void set_lighting_uniforms(ShaderProgram& p, const CameraView& view, const FrameLighting& lighting,
                               bool shadows, const Mat4& light_view_projection, float seconds);
    // Builds the programs this frame's surfaces lack for the level's taps
    // and pattern distance, one a frame, the plain one first.
    void build_programs();
    bool build_program(int surface, std::string& error);
    // The surface's program, or the plain one while that is not built.
    ShaderProgram& program_for(int surface);
    // The surfaces of this frame's shapes, standing batches included.
    unsigned surfaces_to_draw() const;

    struct ProgramKey {
        int shadow_taps = 0;
        float detail_distance = 0;
        bool operator==(const ProgramKey&) const = default;
    };
    static constexpr int plain_surface = static_cast<int>(Surface::plain);
    std::array<ShaderProgram, surface_count> programs_;
    std::array<ProgramKey, surface_count> program_keys_{};
    unsigned programs_failed_ = 0;
    bool built_before_frame_ = false;
    MeshCache meshes_;
    ShadowMap shadow_map_;
    Sky sky_;
    ParticleRenderer particles_;
    ParticleBatch particle_batch_;
    const std::vector<ParticleSystem*>* particle_systems_ = nullptr;  // this frame's
    SceneBuffer scene_buffer_;
    PostPass post_;
    RenderQuality quality_;
    int quality_level_ = -1;
    float scale_ = 1.0f;
    bool software_ = false;
    bool shadows_available_ = false;
    std::vector<Renderable> renderables_;
    // With the shapes of the batches still being built, when there are any.
    std::vector<Renderable> camera_alone_, shadow_alone_;
    const std::vector<Renderable>* camera_shapes_ = &renderables_;
    const std::vector<Renderable>* shadow_shapes_ = &renderables_;
    RenderableCache renderable_cache_;
    StandingShapes standing_;
    StaticBatches static_batches_;
    std::vector<VisibleBatch> drawn_batches_;
    InstanceStream stream_;
    OcclusionGrid occlusion_;
    std::vector<CameraPass> passes_;
    std::size_t pass_count_ = 0;
    int width_ = 1, height_ = 1;  // of the scene buffer this frame
    bool finish_antialias_ = false;
    DrawBatches batches_;
    std::vector<Instance> run_;
    struct Sorted {
        float distance;
        const Instance* instance;
        std::vector<Instance>* list;
    };
    std::vector<Sorted> sorted_;
    RenderStats stats_;
    double started_ = 0;
};

}  // namespace engine::gfx
