#include "economy/garage_link.h"

#include "common/language.h"

namespace economy {

bool speaks_russian(const engine::Ref<engine::SceneObject>& garage_object) {
    return common::language_on(garage_object) == common::Language::russian;
}

bool distance_between(const engine::SceneObject& a, const engine::Ref<engine::SceneObject>& b, float& out) {
    if (!a.alive() || !b) return false;
    out = engine::distance(a.transform.position(), b->transform.position());
    return true;
}

}  // namespace economy
