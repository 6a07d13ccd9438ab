#pragma once
// One command of the script driver: its name and what it does. Handlers answer
// one line ("ok", a value) or throw CommandError, whose text becomes
// "error: <text>".

#include <cstddef>
#include <functional>
#include <optional>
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
    // The live object named by argument i (NAME or NAME#K), or CommandError.
    SceneObject& object(std::size_t i) const;
    // The text after the first n arguments, unquoted (see parse_text), or
    // CommandError when it is badly quoted.
    std::string text_from(std::size_t n) const;
    // Runs frames of the running scene through the engine, as `frames` does.
    std::function<void(int)> run_frames;
};

// The usage names the arguments, and so how many a command takes: each word
// after the name is one, [bracketed] ones optional; a last word TEXT takes the
// rest of the line. A line with more is refused before the command runs.
struct CommandSpec {
    const char* name;
    const char* usage;
    std::function<std::string(CommandContext&)> run;
};

// The most arguments the usage allows; none when it ends in TEXT.
std::optional<std::size_t> most_arguments(const std::string& usage);

// Command tables of the seams; the driver joins them.
const std::vector<CommandSpec>& core_commands();
// What the window's own commands (screenshot, key, controls) answer without
// a window; the window replaces them.
const std::vector<CommandSpec>& headless_commands();
const std::vector<CommandSpec>& physics_commands();
const std::vector<CommandSpec>& scene_commands();

}  // namespace engine
