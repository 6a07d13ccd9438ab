#pragma once
// A navigation agent: plans a path over the scene's navigation mesh to its
// destination and steers around other agents (DetourCrowd). It supplies a
// desired velocity; whatever moves the body (the kit's on-foot character)
// follows it, and the agent follows the body. On an object without a moving
// rigid body the agent moves the object itself (when update_position is on).
// Until the mesh is ready the agent stands, its path pending.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/navigation/navigation_area.h"

namespace engine {

class NavigationSystem;
class Rigidbody;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;          // m/s, the most it steers at
    float acceleration = 8.0f;   // m/s^2
    float angular_speed = 120.0f;  // degrees per second, for update_rotation
    float radius = 0.3f;
    float height = 1.8f;
    float stopping_distance = 0.0f;  // arrived this close to the destination
    bool update_position = true;
    bool update_rotation = true;
    int area_mask = nav_all_areas;  // the areas its paths may cross
    // Steers without avoiding other agents and without shortening its path
    // by sight (a far agent nobody watches): cheaper, and still on its path.
    bool cheap_steering = false;

    void awake() override;
    void on_destroy() override;

    // Plans a path to the nearest mesh point of target. False when the point
    // is off the mesh, or the agent stands off it (it then has no
    // destination and stands).
    bool set_destination(const Vec3& target);
    Vec3 destination() const { return destination_; }
    bool has_destination() const { return has_destination_; }

    // Stopped agents keep their path and destination but steer nowhere.
    void stop();
    void resume();
    bool is_stopped() const { return stopped_; }

    Vec3 desired_velocity() const { return desired_velocity_; }
    Vec3 velocity() const { return velocity_; }
    // Along the path from the agent to its destination; 0 without one.
    float remaining_distance() const { return remaining_distance_; }
    // A path is asked for and not yet found (also while the mesh is built).
    // Answered within a few crowd steps; a stopped agent's path is searched
    // once it is resumed.
    bool path_pending() const;
    bool on_nav_mesh() const { return crowd_index_ >= 0; }
    // Where the agent stands on the mesh.
    Vec3 next_position() const { return next_position_; }

private:
    friend class NavigationSystem;
    // A dynamic body that physics or a mover moves: the agent follows it.
    bool moved_by_body();
    Ref<Rigidbody> body_;
    bool body_looked_up_ = false;
    Vec3 destination_{0, 0, 0};
    bool has_destination_ = false;
    bool destination_dirty_ = false;
    bool requested_ = false;  // a destination was asked for and not yet answered
    bool off_mesh_ = false;   // it tried to join the mesh where there is none
    bool stopped_ = false;
    Vec3 desired_velocity_{0, 0, 0};
    Vec3 velocity_{0, 0, 0};
    Vec3 next_position_{0, 0, 0};
    float remaining_distance_ = 0.0f;
    int crowd_index_ = -1;
    NavigationSystem* system_ = nullptr;
};

}  // namespace engine
