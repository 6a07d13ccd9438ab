/*
 * Converts between local and world poses on demand. Setters store local values and call moved(),
 * which marks the subtree stale; the next read brings the parents up to date first and caches the
 * result. The pose and the matrix have separate stale flags, so reading one does not refresh the
 * other.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.h"

namespace engine {

void Transform::moved() {
    // With both flags set nothing here was read since the last move, so the descendants are stale
    // already and the version stays unchanged.
    if (world_stale_ && matrix_stale_) return;
    world_stale_ = matrix_stale_ = true;
    ++version_;
    for (Transform* child : children_) child->moved();
}

void Transform::refresh() const {
    if (!world_stale_) return;
    if (parent_) {
        parent_->refresh();
        world_position_ = parent_->world_position_ +
                          parent_->world_rotation_ * (parent_->world_scale_ * local_position_);
        world_rotation_ = glm::normalize(parent_->world_rotation_ * local_rotation_);
        world_scale_ = parent_->world_scale_ * local_scale_;
    } else {
        world_position_ = local_position_;
        world_rotation_ = local_rotation_;
        world_scale_ = local_scale_;
    }
    world_stale_ = false;
}

void Transform::set_position(const Vec3& world) {
    local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
    moved();
}

void Transform::set_rotation(const Quat& world) {
    local_rotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world)
                              : glm::normalize(world);
    moved();
}

Mat4 Transform::world_matrix() const {
    if (matrix_stale_) {
        const Mat4 local = glm::translate(Mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                           glm::scale(Mat4(1.0f), local_scale_);
        world_matrix_ = parent_ ? parent_->world_matrix() * local : local;
        matrix_stale_ = false;
    }
    return world_matrix_;
}

Vec3 Transform::transform_point(const Vec3& local) const {
    return position() + rotation() * (lossy_scale() * local);
}

Vec3 Transform::inverse_transform_point(const Vec3& world) const {
    const Vec3 s = lossy_scale();
    const Vec3 unrotated = glm::inverse(rotation()) * (world - position());
    // An axis with zero scale cannot be divided back and gives 0. For an unrotated object at x =
    // 10 with scale 2, world x = 14 gives local x = 2.
    return {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0,
            s.z != 0 ? unrotated.z / s.z : 0};
}

bool Transform::is_child_of(const Transform& other) const {
    // The walk starts at this transform, so it counts as its own child; set_parent relies on that
    // to refuse loops.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::set_parent(Transform* parent, bool keep_world) {
    if (parent == parent_ || (parent && parent->is_child_of(*this))) return;
    // The pose must be read while the old parent is still linked, as refresh() follows parent_.
    const Vec3 world_pos = position();
    const Quat world_rot = rotation();
    if (parent_) parent_->detach_child(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++parent_changes_;
    moved();
    owner_.refresh_hierarchy();
    if (keep_world) {
        // Only position and rotation are restored; the local scale stays, so the world scale
        // follows the new parent.
        set_position(world_pos);
        set_rotation(world_rot);
    }
}

void Transform::detach_child(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
