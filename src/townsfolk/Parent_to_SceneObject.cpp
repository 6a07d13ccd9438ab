/*
 * Looks the parent up by name once, so one created later is not picked up.
 */
#include "townsfolk/Parent_to_SceneObject.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"

using namespace engine;

void Parent_to_SceneObject::start() {
    SceneObject* parent = scene().find(Parent_name);
    // Finding itself counts as not found: an object cannot be its own parent.
    if (!parent || parent == &object()) {
        log("Parent_to_SceneObject: no scene object \"" + Parent_name + "\" for " + object().name);
        return;
    }
    transform().set_parent(&parent->transform, true);
}
