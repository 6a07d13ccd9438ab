#pragma once
// One command of the script driver: its name and what it does. Handlers answer
// one line ("ok", a value) or throw CommandError, whose text becomes
// "error: <text>".

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a handler may use: the running scene (null before `load`) and ways to
// read its arguments.
struct CommandContext {
    Scene* scene = nullptr;
    std::vector<std::string> args;  // after the command name; quotes removed
    std::string rest;               // the raw text after the command name

    // Argument i, or CommandError naming what is missing.
    const std::string& arg(std::size_t i, const char* what) const;
    float number(std::size_t i, const char* what) const;
    int whole_number(std::size_t i, const char* what) const;
    Scene& require_scene() const;
    // The live object named by argument i, or CommandError.
    SceneObject& object(std::size_t i) const;
    // Runs frames of the running scene through the engine, as `frames` does.
    std::function<void(int)> run_frames;
};

struct CommandSpec {
    const char* name;
    const char* usage;
    std::function<std::string(CommandContext&)> run;
};

// Command tables of the seams; the driver joins them.
const std::vector<CommandSpec>& core_commands();
const std::vector<CommandSpec>& physics_commands();
const std::vector<CommandSpec>& scene_commands();

}  // namespace engine
