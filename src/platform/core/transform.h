#pragma once
// Position, rotation and scale of a scene object, local to its parent.

#include <vector>

#include "platform/core/math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& object() const { return owner_; }

    // Local, relative to the parent.
    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_scale() const { return local_scale_; }
    Vec3 local_euler_angles() const { return euler_from_quat(local_rotation_); }
    void set_local_position(const Vec3& p) { local_position_ = p; }
    void set_local_rotation(const Quat& q) { local_rotation_ = glm::normalize(q); }
    void set_local_euler_angles(const Vec3& degrees) { local_rotation_ = quat_from_euler(degrees); }
    void set_local_scale(const Vec3& s) { local_scale_ = s; }

    // World space.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 euler_angles() const { return euler_from_quat(rotation()); }
    Vec3 lossy_scale() const;
    void set_position(const Vec3& world);
    void set_rotation(const Quat& world);
    void set_euler_angles(const Vec3& degrees) { set_rotation(quat_from_euler(degrees)); }
    Mat4 world_matrix() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 transform_point(const Vec3& local) const;
    Vec3 inverse_transform_point(const Vec3& world) const;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // keep_world: the object stays where it is in the world.
    void set_parent(Transform* parent, bool keep_world = true);
    bool is_child_of(const Transform& other) const;

private:
    friend class Scene;
    void detach_child(Transform* child);

    SceneObject& owner_;
    Vec3 local_position_{0, 0, 0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
