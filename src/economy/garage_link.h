#pragma once
// What the economy asks of the garage controller's object: its component and
// the language it speaks.

#include "common/garage_link.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace economy {

inline constexpr const char* garage_controller_name = common::garage_controller_name;
inline constexpr const char* main_camera_name = "Main Camera";

// The controller on the object, or null when the object or component is gone.
inline common::Garage_link* garage_of(const engine::Ref<engine::SceneObject>& garage_object) {
    return common::garage_link(garage_object);
}
// Straight-line distance between two objects; false when either is gone.
bool distance_between(const engine::SceneObject& a, const engine::Ref<engine::SceneObject>& b, float& out);

}  // namespace economy
