#pragma once
// Which language is on: the garage controller keeps it; everyone else asks here.

#include "platform/core/ref.h"

namespace engine {
class SceneObject;
}

namespace common {

enum class Language { english, russian };

// The language of the garage controller on the object; English when the
// object or its controller is gone.
Language language_on(const engine::Ref<engine::SceneObject>& garage_object);

}  // namespace common
