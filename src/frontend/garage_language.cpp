/*
 * Looks the controller up again at each call, so a changed language number counts from the next
 * call on.
 */
#include "frontend/garage_language.h"

#include "garage/Garage_controller.h"

namespace frontend {

bool garage_speaks_russian(const engine::Ref<engine::SceneObject>& garage_object) {
    const Garage_controller* gc = garage_object ? garage_object->get<Garage_controller>() : nullptr;
    return gc && gc->language_nomber == 1.0f;
}

}  // namespace frontend
