#pragma once
// What the economy asks of the garage controller's object: its component and
// the language it speaks.

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

class Garage_controller;

namespace economy {

inline constexpr const char* garage_controller_name = "Garage_controller";
inline constexpr const char* main_camera_name = "Main Camera";

// The component on the object, or null when the object or component is gone.
Garage_controller* garage_of(const engine::Ref<engine::SceneObject>& garage_object);
// Language number 1; English whenever the controller is missing.
bool speaks_russian(const engine::Ref<engine::SceneObject>& garage_object);
// Straight-line distance between two objects; false when either is gone.
bool distance_between(const engine::SceneObject& a, const engine::Ref<engine::SceneObject>& b, float& out);

}  // namespace economy
