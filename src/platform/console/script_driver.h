#pragma once
// The script driver: runs the game from text commands, one a line, each
// answered on one line (the README lists the commands).

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/console/command.h"

namespace engine {

// A shared static field the driver can read and set by name
// ("Garage_controller.moneys").
struct StaticField {
    std::string name;
    std::function<std::string()> get;
    // Returns false when the text is not a valid value.
    std::function<bool(const std::string&)> set;
};

class ScriptDriver {
public:
    explicit ScriptDriver(std::vector<StaticField> statics = {});
    // Its own commands hold on to it: it stays where it was made.
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs frames; by default through scenes().tick(). The window replaces it
    // so that a script's frames are drawn.
    void set_frame_runner(std::function<void(float dt)> run_frame) { run_frame_ = std::move(run_frame); }

    // Adds a command of the program's own, or replaces the one of that name
    // (the window replaces the headless `screenshot`, `key` and `controls`).
    void add_command(CommandSpec command);

    // The longest line read; a longer one is answered with an error and skipped.
    static constexpr std::size_t max_line_bytes = 65536;
    // The most frames one `step` or `frames` runs, and the shortest frame time.
    static constexpr std::int64_t max_frames_per_run = 1000000;
    static constexpr float min_frame_time = 0.0001f;

    // Asked before each frame and each line; true ends the run (a signal).
    void set_stop_check(std::function<bool()> should_stop) { should_stop_ = std::move(should_stop); }

    // Carries out one line and returns its answer, on one line: line breaks
    // and other control characters are escaped (see answers()). Never throws.
    std::string execute(const std::string& line);
    // False for blank lines and comments, the only lines without an answer.
    static bool answers(const std::string& line);
    // Backslash, \n, \r and \t as two characters; other control bytes as \xHH.
    static std::string escaped(const std::string& text);

    // Reads commands until the end of input or `quit`, writing each answer and
    // flushing before the next read. Returns the exit status: 1 if any
    // command failed.
    int run(std::istream& in, std::ostream& out);

    // Every command it knows, in the order added.
    const std::vector<CommandSpec>& commands() const { return commands_; }

    bool failed() const { return failed_; }
    bool quit_requested() const { return quit_; }
    float frame_time() const { return dt_; }

    // Splits a line into words; "double quotes" keep spaces (a name in
    // quotes is taken as it stands; only a TEXT argument reads escapes).
    static std::vector<std::string> split(const std::string& line, std::vector<std::size_t>* starts = nullptr);

private:
    void add_own_commands();
    const StaticField& static_field(const std::string& name) const;
    std::string dispatch(CommandContext& ctx, const std::string& name);
    void frames(std::int64_t n);
    bool stop_requested() const;
    void skip_rest_of_line(std::istream& in) const;

    std::vector<StaticField> statics_;
    std::vector<CommandSpec> commands_;
    std::function<void(float)> run_frame_;
    std::function<bool()> should_stop_;
    float dt_ = 1.0f / 60.0f;
    bool failed_ = false;
    bool quit_ = false;
};

}  // namespace engine
