#include "content/vehicles/car_cabin.h"

#include <vector>

#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "platform/core/scene_object.h"

using namespace engine;

namespace content::vehicles {

namespace {
// How far the cabin stays inside the glass on each side.
constexpr float inset = 0.06f;
}  // namespace

void add_cabin(SceneObject& car) {
    std::vector<MeshRenderer*> renderers;
    car.get_all_in_children(renderers);
    for (const MeshRenderer* glass : renderers) {
        // Door windows hang on their own pivots; the glass house is on the car.
        if (&glass->object() != &car || !glass->material || !is_car_glass(glass->material->name)) continue;
        const Vec3 size = glass->size - Vec3(2 * inset, inset, 2 * inset);
        const Vec3 at = glass->offset - Vec3(0, inset / 2, 0);
        content::add_shape(car, Shape::box, at, size, content::make_shared_material("car_cabin", {0.16f, 0.18f, 0.22f}));
        return;
    }
}

}  // namespace content::vehicles
