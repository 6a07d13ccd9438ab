/*
 * Builds scenery from primitives in layers. make_block works out a centre height and calls
 * make_shape, which creates the object, has add_shape put a renderer on it and, when solid, adds a
 * collider chosen by shape.
 */
#include "content/look/shapes.h"

#include "platform/physics/collider.h"

namespace content {

using namespace engine;

MeshRenderer& add_shape(SceneObject& object, Shape shape, const Vec3& offset, const Vec3& size,
                        const MaterialRef& material) {
    auto& r = object.add<MeshRenderer>();
    r.shape = shape;
    r.offset = offset;
    r.size = size;
    r.material = material;
    return r;
}

SceneObject& make_shape(Scene& scene, const std::string& name, Shape shape, const Vec3& position,
                        const Vec3& size, const MaterialRef& material, bool solid, SceneObject* parent) {
    SceneObject& o = scene.create(name, parent);
    o.transform.set_local_position(position);
    add_shape(o, shape, {0, 0, 0}, size, material);
    if (!solid) return o;
    // Sizes are full extents, so a sphere with size.x = 2 gets radius 1; y and z play no part in a
    // sphere's collider. Shapes without a case of their own, such as cylinders, collide as a box
    // of the full size.
    switch (shape) {
        case Shape::sphere:
            o.add<SphereCollider>().radius = size.x / 2;
            break;
        case Shape::capsule: {
            auto& c = o.add<CapsuleCollider>();
            c.radius = size.x / 2;
            c.height = size.y;
            break;
        }
        default:
            o.add<BoxCollider>().size = size;
            break;
    }
    return o;
}

SceneObject& make_block(Scene& scene, const std::string& name, float x, float z, float base, const Vec3& size,
                        const MaterialRef& material, bool solid, SceneObject* parent) {
    // Positions are centres, so half the height is added: base 0 with size.y 6 puts the centre at
    // y = 3.
    return make_shape(scene, name, Shape::box, {x, base + size.y / 2, z}, size, material, solid, parent);
}

}  // namespace content
