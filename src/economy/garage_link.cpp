/*
 * Measures between two objects only while both exist; on false, out keeps its old value.
 */
#include "economy/garage_link.h"

namespace economy {

bool distance_between(const engine::SceneObject& a, const engine::Ref<engine::SceneObject>& b, float& out) {
    if (!a.alive() || !b) return false;
    out = engine::distance(a.transform.position(), b->transform.position());
    return true;
}

}  // namespace economy
