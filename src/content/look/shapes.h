#pragma once
// Helpers for building scenery from primitives.

#include <string>

#include "platform/core/scene.h"
#include "platform/media/rendering.h"

namespace content {

inline constexpr int minimap_layer = 8;
// The mini-map's flat world, under the map cameras (120 above the player):
// the map at this height and the marks just above it.
inline constexpr float minimap_map_height = 87.0f;
inline constexpr float minimap_mark_height = 88.5f;

// An object at a local position (relative to parent, or the world) drawing a
// shape of the given size; with solid, a box or sphere or capsule collider of
// the same size.
engine::SceneObject& make_shape(engine::Scene& scene, const std::string& name, engine::Shape shape,
                                const engine::Vec3& position, const engine::Vec3& size,
                                const engine::MaterialRef& material, bool solid = false,
                                engine::SceneObject* parent = nullptr);

// A box whose base stands at y = base (handy for buildings and kerbs).
engine::SceneObject& make_block(engine::Scene& scene, const std::string& name, float x, float z, float base,
                                const engine::Vec3& size, const engine::MaterialRef& material,
                                bool solid = true, engine::SceneObject* parent = nullptr);

// Adds a renderer to an existing object.
engine::MeshRenderer& add_shape(engine::SceneObject& object, engine::Shape shape, const engine::Vec3& offset,
                                const engine::Vec3& size, const engine::MaterialRef& material);

}  // namespace content
