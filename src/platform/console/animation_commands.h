#pragma once
// The script driver's `anim OBJ PARAM`: the value of an animation parameter
// of the AnimationController on OBJ ("true" or "false"); an error when OBJ is
// missing, has no controller or its graph has no such parameter.

#include <vector>

#include "platform/console/command.h"

namespace engine {

const std::vector<CommandSpec>& animation_commands();

}  // namespace engine
