/*
 * Registers the obstacle with its scene's navigation on awake and reports the velocity of its
 * rigid body, or zero when it has none.
 */
#include "platform/navigation/nav_mesh_obstacle.h"

#include "platform/core/scene.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void NavMeshObstacle::awake() { navigation(scene()).add_obstacle(*this); }

Vec3 NavMeshObstacle::velocity() const {
    if (!body_looked_up_) {
        body_ = object().get<Rigidbody>();
        body_looked_up_ = true;
    }
    const Rigidbody* body = body_.get();
    return body ? body->velocity() : Vec3(0);
}

}  // namespace engine
