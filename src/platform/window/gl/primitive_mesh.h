#pragma once
// Vertex data of the unit shapes that renderers draw (see rendering.h for
// their sizes). Triangles wind counter-clockwise seen from outside in the
// math's own right-handed sense; the renderer mirrors x, so on screen they
// are clockwise.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/media/rendering.h"

namespace engine::gfx {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Low detail: spheres, cylinders and wheels with fewer faces, for far away.
MeshData build_primitive(Shape shape, bool low_detail = false);

inline constexpr Shape all_shapes[] = {Shape::box,  Shape::sphere, Shape::cylinder, Shape::capsule,
                                       Shape::ramp, Shape::plane,  Shape::wheel};
inline constexpr int shape_count = 7;

}  // namespace engine::gfx
