#pragma once
// What the window layer draws: shapes with shared materials, cameras, lights.
// Headless these are plain state.

#include <array>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// How the window draws a material's surface: its colour alone, or one of the
// patterns it paints from the position (the colour tints the pattern).
enum class Surface {
    plain,
    asphalt,   // junctions and open ground
    road,      // a street: lane, edge lines and crossings at both ends
    sidewalk,  // a block's kerb stones and paving slabs
    paving,    // squares
    grass,
    sand,
    water,     // waves that move
    facade,    // floors of windows, doors on the ground floor, ledges
    roof,      // tiles or gravel, by the slope
    foliage,
    bark,
};
inline constexpr int surface_count = 12;

// Shared by renderers: changing its colour changes every renderer using it.
struct Material {
    std::string name;
    Color color{0.8f, 0.8f, 0.8f, 1.0f};
    // Glows: drawn unlit (lamps, light bars, markers).
    bool emissive = false;
    Surface surface = Surface::plain;
};
using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef make_material(std::string name, Color color, bool emissive = false) {
    return std::make_shared<Material>(Material{std::move(name), color, emissive, Surface::plain});
}

// Unit shapes, centred on the object; the transform's scale sizes them.
// box: 1x1x1; sphere: diameter 1; cylinder and capsule: diameter 1, height 1,
// along y; ramp: a wedge rising towards +z; plane: 1x1 on y = 0; wheel: a
// cylinder along x.
enum class Shape { box, sphere, cylinder, capsule, ramp, plane, wheel };

class MeshRenderer : public Component {
public:
    Shape shape = Shape::box;
    MaterialRef material;
    // Offset and size of the shape in the object's local space.
    Vec3 offset{0, 0, 0};
    Vec3 size{1, 1, 1};
    bool cast_shadows = true;
    bool visible = true;
};

class Camera : public Component {
public:
    float field_of_view = 60.0f;  // vertical, degrees
    float near_plane = 0.3f;
    float far_plane = 1000.0f;
    // Per-layer cull distances; 0 uses the far plane.
    std::array<float, 32> layer_cull_distances{};
    // Layers drawn, one bit a layer.
    unsigned culling_mask = 0xFFFFFFFFu;
    // Higher depth draws later (on top).
    float depth = 0.0f;
    // Part of the screen, 0..1, origin bottom left.
    Vec4 viewport{0, 0, 1, 1};
    bool orthographic = false;
    float orthographic_size = 50.0f;
    Color clear_color{0.55f, 0.75f, 0.95f, 1.0f};
    bool clear_sky = true;
};

enum class LightType { directional, point, spot };

class Light : public Component {
public:
    LightType type = LightType::directional;
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    float range = 10.0f;
};

// The engine's quality levels run from 0 (fastest) to 5; the garage uses 3
// for high and 1 for low. What a level draws:
struct QualitySettings {
    bool shadows;
};
inline QualitySettings quality_settings(int level) { return {level >= 2}; }

}  // namespace engine
