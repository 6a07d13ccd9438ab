#include "economy/garage_link.h"

#include "garage/Garage_controller.h"

namespace economy {

Garage_controller* garage_of(const engine::Ref<engine::SceneObject>& garage_object) {
    return garage_object ? garage_object->get<Garage_controller>() : nullptr;
}

bool speaks_russian(const engine::Ref<engine::SceneObject>& garage_object) {
    const Garage_controller* gc = garage_of(garage_object);
    return gc && gc->language_nomber == 1.0f;
}

bool distance_between(const engine::SceneObject& a, const engine::Ref<engine::SceneObject>& b, float& out) {
    if (!a.alive() || !b) return false;
    out = engine::distance(a.transform.position(), b->transform.position());
    return true;
}

}  // namespace economy
