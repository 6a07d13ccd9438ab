#include "platform/console/command.h"

namespace engine {

// touch / leave land with the physics seam.
const std::vector<CommandSpec>& physics_commands() {
    static const std::vector<CommandSpec> commands;
    return commands;
}

}  // namespace engine
