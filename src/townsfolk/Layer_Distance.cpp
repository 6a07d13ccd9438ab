/*
 * Hands the distances to the camera again each frame, so values changed while running take effect.
 */
#include "townsfolk/Layer_Distance.h"

#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"

using namespace engine;

void Layer_Distance::start() { apply(); }
void Layer_Distance::update() { apply(); }

void Layer_Distance::apply() {
    if (auto* camera = object().get<Camera>()) camera->layer_cull_distances = distances;
}
