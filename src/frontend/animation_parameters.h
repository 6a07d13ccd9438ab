#pragma once
// Setting a boolean parameter of a model's animation controller. The one
// place the menu touches animation.

#include <map>
#include <string>

#include "platform/core/component.h"

namespace engine {
class SceneObject;
}

namespace frontend {

// Parameters kept on the model while it has no controller of its own.
class Animation_parameters : public engine::Component {
public:
    std::map<std::string, bool> values;
};

void set_animation_parameter(engine::SceneObject* animator, const std::string& name, bool value);
bool animation_parameter(const engine::SceneObject* animator, const std::string& name);

}  // namespace frontend
