#pragma once
// The city's language, as its garage controller holds it.

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace frontend {

// Language number exactly 1; English whenever the controller is missing.
bool garage_speaks_russian(const engine::Ref<engine::SceneObject>& garage_object);

}  // namespace frontend
