// The window's own commands as they answer without a window. The on-screen
// controls fade only while a keyboard or pad drives, which never happens
// headless: there they are always shown.

#include <string>

#include "platform/console/command.h"

namespace engine {

const std::vector<CommandSpec>& headless_commands() {
    static const std::vector<CommandSpec> commands = {
        {"screenshot", "screenshot PATH",
         [](CommandContext&) -> std::string { throw CommandError("no window to take a screenshot of (headless)"); }},
        {"key", "key NAME",
         [](CommandContext&) -> std::string { throw CommandError("no window to press keys in (headless)"); }},
        {"controls", "controls", [](CommandContext&) { return std::string("shown"); }},
    };
    return commands;
}

}  // namespace engine
