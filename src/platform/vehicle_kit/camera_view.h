#pragma once
// Whether a place can be seen by a camera of the scene: inside the view
// frustum of any live camera that draws the layer, within its far plane or
// its cull distance for that layer.
// Walls are not considered: what is behind a house counts as seen.

#include "platform/core/math.h"

namespace engine {

class Scene;

bool seen_by_any_camera(const Scene& scene, const Vec3& point, float radius, int layer = 0);

}  // namespace engine
