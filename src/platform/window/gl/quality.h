#pragma once
// What each of the engine's quality levels (0..5) draws, on a graphics card
// and on a software renderer (Mesa's llvmpipe, where every pixel costs CPU
// time, so the same level draws fewer pixels).

namespace engine::gfx {

struct RenderQuality {
    bool shadows = true;
    int shadow_map_size = 2048;
    float shadow_distance = 50.0f;  // metres from the camera that get shadows
    int shadow_taps = 4;
    float render_scale = 1.0f;  // of the window's pixels the city is drawn at
    bool antialias = true;
    bool clouds = true;
    // Shapes smaller than this many pixels on screen are not drawn, nor cast
    // shadows when smaller than shadow_detail_pixels.
    float detail_pixels = 1.5f;
    float shadow_detail_pixels = 3.0f;
    // Round shapes further than this are drawn with fewer faces.
    float low_detail_distance = 30.0f;
    // Of the distances the scene gives its layers (props, people, traffic).
    float layer_distance_scale = 1.0f;
    // Shapes smaller than this (metres from centre to corner: litter, signs,
    // lamp heads) cast no shadow unless near the camera.
    float shadow_caster_min_radius = 0.0f;
    // Metres from the camera past which surfaces leave out their fine
    // pattern (grain, stains, leaves), smaller than a pixel there.
    float detail_distance = 1000.0f;
};

RenderQuality render_quality(int level, bool software_renderer);

// Whether a shape of this size, this far from the camera, goes into the
// shadow map: not when small in metres and away from the camera, nor
// when too small on screen.
bool casts_shadow(const RenderQuality& quality, float radius, float distance, float pixels_per_metre);

// True for a renderer that draws on the CPU.
bool is_software_renderer(const char* renderer_name);

}  // namespace engine::gfx
