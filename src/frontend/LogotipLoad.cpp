/*
 * Turns named animation events into two actions, loading a scene by number or removing this
 * object; a number without a scene is logged and nothing loads, and other event names are ignored.
 */
#include "frontend/LogotipLoad.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

void LogotipLoad::LoadScene_event(int scene_nomber) {
    if (!engine::scenes().has_scene(scene_nomber)) {
        engine::log("splash: no scene " + std::to_string(scene_nomber));
        return;
    }
    engine::scenes().load(scene_nomber);
}

void LogotipLoad::DeleteObject_event() { scene().destroy(object()); }

void LogotipLoad::on_animation_event(const engine::AnimationEvent& event) {
    if (event.function == "LoadScene_event") LoadScene_event(event.int_parameter);
    else if (event.function == "DeleteObject_event") DeleteObject_event();
}
