#pragma once
// Position, rotation and scale of a scene object, local to its parent. The
// world values are kept and recomputed only after a change of the object or
// of a parent.

#include <cstdint>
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
    void set_local_position(const Vec3& p) {
        local_position_ = p;
        moved();
    }
    void set_local_rotation(const Quat& q) {
        local_rotation_ = glm::normalize(q);
        moved();
    }
    void set_local_euler_angles(const Vec3& degrees) {
        local_rotation_ = quat_from_euler(degrees);
        moved();
    }
    void set_local_scale(const Vec3& s) {
        local_scale_ = s;
        moved();
    }

    // World space.
    Vec3 position() const {
        refresh();
        return world_position_;
    }
    Quat rotation() const {
        refresh();
        return world_rotation_;
    }
    Vec3 euler_angles() const { return euler_from_quat(rotation()); }
    Vec3 lossy_scale() const {
        refresh();
        return world_scale_;
    }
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

    // Changes whenever the world pose or scale may have changed (this object
    // or a parent moved, or the parent changed). Read the pose first, then
    // the version, to compare against later.
    std::uint32_t version() const { return version_; }
    // Counts every change of any transform's parent, in every scene.
    static std::uint64_t parent_changes() { return parent_changes_; }

private:
    friend class Scene;
    void detach_child(Transform* child);
    // This transform and every descendant: world values are stale.
    void moved();
    void refresh() const;

    SceneObject& owner_;
    Vec3 local_position_{0, 0, 0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // A stale transform's descendants are all stale too: moved() stops there.
    mutable bool world_stale_ = true;
    mutable bool matrix_stale_ = true;
    std::uint32_t version_ = 0;
    static inline std::uint64_t parent_changes_ = 0;
    mutable Vec3 world_position_{0, 0, 0};
    mutable Quat world_rotation_{1, 0, 0, 0};
    mutable Vec3 world_scale_{1, 1, 1};
    mutable Mat4 world_matrix_{1.0f};
};

}  // namespace engine
