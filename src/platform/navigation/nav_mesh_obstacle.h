#pragma once
// Something the agents steer round that is no part of the mesh: a car. The
// agents near it keep clear of its box on the ground (size along its own x
// and z), moving or standing, using the velocity of its rigid body: they
// wait for one that comes their way and walk round one that stands.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class Rigidbody;

class NavMeshObstacle : public Component {
public:
    Vec3 size{2.0f, 1.5f, 4.8f};

    void awake() override;
    Vec3 velocity() const;

private:
    // Looked up once: asked for by every agent step.
    mutable Ref<Rigidbody> body_;
    mutable bool body_looked_up_ = false;
};

}  // namespace engine
