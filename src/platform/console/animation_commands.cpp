/*
 * Answers one boolean animation parameter as text; each failed lookup becomes a CommandError, in
 * the order object, argument, controller, parameter.
 */
#include "platform/console/animation_commands.h"

#include "platform/animation/animation_controller.h"
#include "platform/core/scene_object.h"

namespace engine {

namespace {

std::string read_parameter(CommandContext& ctx) {
    SceneObject& object = ctx.object(0);
    const std::string& name = ctx.arg(1, "parameter");
    const AnimationController* controller = object.get<AnimationController>();
    if (!controller) throw CommandError(object.name + " has no animation controller");
    // An empty optional means the parameter is unknown, which must stay distinct from a known
    // parameter that is false, so test the optional before reading it.
    const std::optional<bool> value = controller->get_bool(name);
    if (!value) throw CommandError("no animation parameter " + name + " on " + object.name);
    return *value ? "true" : "false";
}

}  // namespace

const std::vector<CommandSpec>& animation_commands() {
    static const std::vector<CommandSpec> commands{
        {"anim", "anim OBJ PARAM", read_parameter},
    };
    return commands;
}

}  // namespace engine
