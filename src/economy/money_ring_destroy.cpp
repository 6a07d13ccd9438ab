/*
 * Plays the clip through the object's own audio source and schedules the object's removal after
 * lifetime seconds, whether or not a source was found.
 */
#include "economy/money_ring_destroy.h"

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

void money_ring_destroy::awake() {
    if (auto* source = object().get<engine::AudioSource>()) {
        source->clip = money_ring;
        source->play();
    }
    scene().destroy(object(), lifetime);
}
