#include "townsfolk/Miss_check_rotate.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

using namespace engine;

void Miss_check_rotate::update() {
    rotate_y += spin_speed * time().delta();
    // The x and z of the rotation's quaternion, read as angles, as the game
    // has always done: both 0 for an upright object.
    const Quat q = transform().rotation();
    transform().set_euler_angles({q.x, rotate_y, q.z});
}
