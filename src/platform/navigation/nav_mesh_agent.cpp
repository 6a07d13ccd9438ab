/*
 * The agent only records what is wanted and leaves the planning to the navigation system, which is
 * a friend of the class. set_destination raises the requested and dirty flags, and path_pending
 * reports the first of them once the mesh is ready. A null system_ counts as a mesh that is not
 * ready, so a target is then accepted without a check.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void NavMeshAgent::awake() {
    next_position_ = transform().position();
    navigation(scene()).add_agent(*this);
}

void NavMeshAgent::on_destroy() {
    if (system_) system_->remove_agent(*this);
}

bool NavMeshAgent::set_destination(const Vec3& target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return false;
    // Off the mesh, known at once when the mesh is there.
    if (system_ && system_->ready()) {
        // Four radii, but at least 4 m: the default radius of 0.3 gives 1.2, so 4 is used.
        const float reach = std::max(4.0f, radius * 4);
        if (off_mesh_ || !system_->sample_position(target, reach, area_mask)) {
            has_destination_ = false;
            requested_ = false;
            destination_dirty_ = false;
            desired_velocity_ = Vec3(0);
            return false;
        }
    }
    destination_ = target;
    has_destination_ = true;
    destination_dirty_ = true;
    requested_ = true;
    return true;
}

bool NavMeshAgent::moved_by_body() {
    if (!body_looked_up_) {
        body_ = object().get<Rigidbody>();
        body_looked_up_ = true;
    }
    return body_ && !body_->is_kinematic;
}

void NavMeshAgent::stop() {
    stopped_ = true;
    desired_velocity_ = Vec3(0);
}

void NavMeshAgent::resume() { stopped_ = false; }

bool NavMeshAgent::path_pending() const {
    if (!system_ || !system_->ready()) return true;
    return requested_;
}

}  // namespace engine
