#pragma once
// Marks an object's geometry as walkable for the navigation mesh. The shape is
// the marker's own box when `size` is set, else the object's box colliders,
// else its box and plane renderers. Everything else that stands solid in the
// scene (standing colliders) is an obstacle the mesh goes around.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Areas 0..15; a query's area mask has bit a set for area a.
inline constexpr int nav_area_count = 16;
inline constexpr int nav_all_areas = -1;

class NavigationArea : public Component {
public:
    int area = 0;
    // A box in the object's local space, centred on `center`; zero uses the
    // object's colliders or renderers.
    Vec3 size{0, 0, 0};
    Vec3 center{0, 0, 0};
};

}  // namespace engine
