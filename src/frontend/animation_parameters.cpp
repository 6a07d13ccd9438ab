/*
 * Keeps named booleans in a component on the model itself, which the first write adds; reading
 * never adds anything and gives false for a null model, a missing component or an unknown name.
 */
#include "frontend/animation_parameters.h"

#include "platform/core/scene_object.h"

namespace frontend {

void set_animation_parameter(engine::SceneObject* animator, const std::string& name, bool value) {
    if (!animator) return;
    auto* params = animator->get<Animation_parameters>();
    if (!params) params = &animator->add<Animation_parameters>();
    params->values[name] = value;
}

bool animation_parameter(const engine::SceneObject* animator, const std::string& name) {
    const auto* params = animator ? animator->get<Animation_parameters>() : nullptr;
    if (!params) return false;
    auto it = params->values.find(name);
    return it != params->values.end() && it->second;
}

}  // namespace frontend
