#include "platform/window/gl/quality.h"

#include <algorithm>
#include <string>

namespace engine::gfx {

namespace {

// Level: shadows, map, distance, taps, scale, antialias, clouds, detail px,
// shadow detail px, low-detail distance, layer distances, smallest caster,
// fine-pattern distance. The software levels up to 3 share their taps and
// pattern distance, so that the adaptive quality moving between them
// builds no program anew.
const RenderQuality gpu_levels[] = {
    {false, 1024, 0, 4, 0.75f, false, false, 3.0f, 6.0f, 15.0f, 0.6f, 0.0f, 1000.0f},
    {false, 1024, 0, 4, 1.0f, false, true, 2.5f, 5.0f, 20.0f, 0.75f, 0.0f, 1000.0f},
    {true, 1024, 35, 4, 1.0f, true, true, 2.0f, 4.0f, 25.0f, 0.85f, 0.0f, 1000.0f},
    {true, 2048, 50, 4, 1.0f, true, true, 1.5f, 3.0f, 30.0f, 1.0f, 0.0f, 1000.0f},
    {true, 2048, 70, 8, 1.0f, true, true, 1.0f, 2.0f, 45.0f, 1.0f, 0.0f, 1000.0f},
    {true, 4096, 90, 8, 1.0f, true, true, 0.75f, 1.5f, 60.0f, 1.0f, 0.0f, 1000.0f},
};
const RenderQuality software_levels[] = {
    {false, 1024, 0, 1, 0.5f, false, false, 4.0f, 8.0f, 12.0f, 0.5f, 0.3f, 45.0f},
    {false, 1024, 0, 1, 0.6f, false, false, 3.0f, 6.0f, 15.0f, 0.6f, 0.3f, 45.0f},
    {true, 1024, 30, 1, 0.6f, true, true, 3.0f, 6.0f, 18.0f, 0.7f, 0.3f, 45.0f},
    {true, 1024, 40, 1, 0.7f, true, true, 2.5f, 5.0f, 22.0f, 0.8f, 0.3f, 45.0f},
    {true, 2048, 50, 4, 0.85f, true, true, 2.0f, 4.0f, 30.0f, 0.9f, 0.2f, 60.0f},
    {true, 2048, 70, 8, 1.0f, true, true, 1.5f, 3.0f, 40.0f, 1.0f, 0.0f, 90.0f},
};

}  // namespace

RenderQuality render_quality(int level, bool software_renderer) {
    const int i = std::clamp(level, 0, 5);
    return software_renderer ? software_levels[i] : gpu_levels[i];
}

bool casts_shadow(const RenderQuality& quality, float radius, float distance, float pixels_per_metre) {
    // Near the eye small shapes keep their shade: the player's own figure
    // is made of them.
    constexpr float small_casters_up_to = 25.0f;
    // With a least radius of 0.3, a shape of radius 0.2 is dropped at 30 m but goes on to the next
    // test at 20 m.
    if (radius < quality.shadow_caster_min_radius && distance > small_casters_up_to) return false;
    // The radius in pixels is radius * pixels_per_metre / distance; multiplying out avoids
    // dividing by zero. An eye within the radius always passes.
    return distance <= radius || radius * pixels_per_metre >= quality.shadow_detail_pixels * distance;
}

bool is_software_renderer(const char* renderer_name) {
    // An unknown renderer counts as a graphics card.
    if (!renderer_name) return false;
    const std::string name = renderer_name;
    for (const char* word : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace engine::gfx
