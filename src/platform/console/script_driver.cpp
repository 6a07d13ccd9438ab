/*
 * Turns lines of text into calls on a table of named commands, and each result or exception into
 * an answer. run() reads a line of bounded length, execute() splits it and fills a CommandContext,
 * and dispatch() finds the command by name, checks the argument count against its usage string and
 * runs it. Commands report bad input by throwing; execute() turns that into an error answer and
 * sets the failed flag that run() returns as its exit status. The stop check is asked between
 * lines and between frames, so a long run can end early.
 */
#include "platform/console/script_driver.h"

#include "platform/console/animation_commands.h"
#include "platform/console/object_names.h"
#include "platform/console/parse.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>

#include "platform/core/engine.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/scene.h"

namespace engine {

// Index 0 is the first word after the command name. The other accessors go through this one, so a
// missing argument gets the same error everywhere. The reference points into args.
const std::string& CommandContext::arg(std::size_t i, const char* what) const {
    if (i >= args.size()) throw CommandError(std::string("missing ") + what);
    return args[i];
}

float CommandContext::number(std::size_t i, const char* what) const {
    const std::string& text = arg(i, what);
    const auto v = parse_number(text);
    if (!v) throw CommandError(std::string("not a number for ") + what + ": " + text);
    return *v;
}

int CommandContext::whole_number(std::size_t i, const char* what) const {
    const std::string& text = arg(i, what);
    const auto v = parse_whole_number(text);
    if (!v) throw CommandError(std::string("not a whole number for ") + what + ": " + text);
    return *v;
}

Scene& CommandContext::require_scene() const {
    if (!scene) throw CommandError("no scene loaded (use: load N)");
    return *scene;
}

// The name is fetched first, so a missing name is reported before a missing scene.
SceneObject& CommandContext::object(std::size_t i) const {
    const std::string& name = arg(i, "object name");
    SceneObject* o = find_named(require_scene(), name);
    if (!o) throw CommandError("no object " + name);
    return *o;
}

// rest begins at the first argument, so splitting it again gives offsets that line up with args.
// With rest `Bob "hi there"` and n = 1 the offsets are 0 and 4, and parse_text gets `"hi there"`
// with its quotes.
std::string CommandContext::text_from(std::size_t n) const {
    std::vector<std::size_t> starts;
    ScriptDriver::split(rest, &starts);
    if (starts.size() <= n) return "";
    return parse_text(rest.substr(starts[n]));
}

// Counts the words of the usage string after the command name: "setstatic NAME V" allows 2. A
// closing TEXT lifts the limit, because unquoted text splits into as many words as it has.
std::optional<std::size_t> most_arguments(const std::string& usage) {
    std::vector<std::string> words = ScriptDriver::split(usage);
    if (words.empty()) return 0;
    const std::string& last = words.back();
    if (words.size() > 1 && (last == "TEXT" || last == "[TEXT]")) return std::nullopt;
    return words.size() - 1;
}

std::vector<std::string> ScriptDriver::split(const std::string& line, std::vector<std::size_t>* starts) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        // For a quoted word this is the place of the opening quote, not of its first character.
        if (starts) starts->push_back(i);
        std::string word;
        // A quote counts only at the start of a word: `a"b c"` splits into `a"b` and `c"`. An
        // unclosed quote takes the rest of the line, and `""` gives an empty word that still
        // counts as an argument.
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? line.size() : close;
            word = line.substr(i + 1, end - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

ScriptDriver::ScriptDriver(std::vector<StaticField> statics) : statics_(std::move(statics)) {
    run_frame_ = [](float dt) { scenes().tick(dt); };
    add_own_commands();
    // Tables added later win over earlier ones and over the driver's own commands when names
    // clash, since add_command replaces.
    for (const auto* table :
         {&core_commands(), &physics_commands(), &animation_commands(), &scene_commands(), &headless_commands()})
        for (const CommandSpec& c : *table) add_command(c);
}

// A replacement keeps the place of the command it replaces, so the order of commands() does not
// change.
void ScriptDriver::add_command(CommandSpec command) {
    for (CommandSpec& c : commands_)
        if (std::string(c.name) == command.name) {
            c = std::move(command);
            return;
        }
    commands_.push_back(std::move(command));
}

void ScriptDriver::frames(std::int64_t n) {
    for (std::int64_t i = 0; i < n && !stop_requested(); ++i) run_frame_(dt_);
}

// Without a check set nothing asks for a stop; calling an empty std::function would throw.
bool ScriptDriver::stop_requested() const { return should_stop_ && should_stop_(); }

namespace {

// Refuses a run longer than max_frames_per_run, naming the limit.
void check_run_length(double frames) {
    // Compared as a double, before the caller converts to an integer: a count too large for
    // int64_t must not reach that cast. Exactly the maximum is still allowed.
    if (frames > static_cast<double>(ScriptDriver::max_frames_per_run))
        throw CommandError("a run is at most " + std::to_string(ScriptDriver::max_frames_per_run) +
                           " frames; split it into several");
}

}  // namespace

// The commands that change the driver itself: its frames, its frame time,
// the end of the run and the shared statics it was given.
void ScriptDriver::add_own_commands() {
    add_command({"step", "step S", [this](CommandContext& ctx) {
                     const float s = ctx.number(0, "seconds");
                     if (s < 0) throw CommandError("seconds must not be negative");
                     // Rounds to the nearest whole frame: at the default 1/60, `step 0.5` runs 30
                     // frames, while `step 0.001` comes to 0.06 and runs none.
                     const double count = std::round(static_cast<double>(s) / static_cast<double>(dt_));
                     check_run_length(count);
                     // Called only for its exception, so that without a scene the command fails
                     // instead of running frames.
                     ctx.require_scene();
                     frames(static_cast<std::int64_t>(count));
                     return std::string("ok");
                 }});
    add_command({"frames", "frames N", [this](CommandContext& ctx) {
                     const int n = ctx.whole_number(0, "frame count");
                     if (n < 0) throw CommandError("frame count must not be negative");
                     check_run_length(n);
                     ctx.require_scene();
                     frames(n);
                     return std::string("ok");
                 }});
    add_command({"dt", "dt S", [this](CommandContext& ctx) {
                     const float s = ctx.number(0, "frame time");
                     // Written as a negated range so that NaN, which fails both comparisons, is
                     // refused too. The lower bound also keeps dt_ above zero, which `step`
                     // divides by.
                     if (!(s >= min_frame_time && s <= 1))
                         throw CommandError("frame time must be from " + std::to_string(min_frame_time) +
                                            " to 1 second");
                     dt_ = s;
                     return std::string("ok");
                 }});
    add_command({"quit", "quit", [this](CommandContext&) {
                     scenes().quit();
                     // run() sees this only after the answer to `quit` has been written.
                     quit_ = true;
                     return std::string("ok");
                 }});
    add_command({"static", "static NAME",
                 [this](CommandContext& ctx) { return static_field(ctx.arg(0, "field name")).get(); }});
    add_command({"setstatic", "setstatic NAME V", [this](CommandContext& ctx) {
                     const StaticField& f = static_field(ctx.arg(0, "field name"));
                     // Once ctx.arg(1) has returned, args[1] is known to exist for the message
                     // below.
                     if (!f.set(ctx.arg(1, "value")))
                         throw CommandError("bad value for " + f.name + ": " + ctx.args[1]);
                     return std::string("ok");
                 }});
}

const StaticField& ScriptDriver::static_field(const std::string& name) const {
    for (const StaticField& f : statics_)
        if (f.name == name) return f;
    throw CommandError("no static field " + name);
}

std::string ScriptDriver::dispatch(CommandContext& ctx, const std::string& name) {
    // Lets commands from other tables run frames with this driver's frame time and stop check.
    ctx.run_frames = [this](int n) { frames(n); };
    for (const CommandSpec& c : commands_) {
        if (name != c.name) continue;
        const std::optional<std::size_t> most = most_arguments(c.usage);
        // Only an excess is caught here; a missing argument is reported when the command asks for
        // it.
        if (most && ctx.args.size() > *most)
            throw CommandError("too many arguments for " + name + " (usage: " + c.usage + ")");
        return c.run(ctx);
    }
    throw CommandError("unknown command " + name);
}

// `#` starts a comment only as the first visible character; later in a line it is an ordinary
// argument.
bool ScriptDriver::answers(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r\n\v\f");
    return first != std::string::npos && line[first] != '#';
}

std::string ScriptDriver::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the `< 0x20` test,
        // so UTF-8 text would come out as escapes.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20 || u == 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", u);
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string ScriptDriver::execute(const std::string& raw) {
    if (!answers(raw)) return "";
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::size_t> starts;
    std::vector<std::string> words = split(line, &starts);
    CommandContext ctx;
    ctx.scene = scenes().current();
    // answers() has found a visible character, so there is at least one word and begin() + 1 is
    // valid.
    ctx.args.assign(words.begin() + 1, words.end());
    if (starts.size() > 1) ctx.rest = line.substr(starts[1]);
    // Noted before it runs, so a command that fails is noted as well.
    replay::session().note_command(line);
    try {
        // `log` answers several lines and escapes each itself.
        const std::string answer = dispatch(ctx, words[0]);
        return words[0] == "log" ? answer : escaped(answer);
    } catch (const std::exception& e) {
        failed_ = true;
        return "error: " + escaped(e.what());
    }
}

namespace {

// Reads one line of at most limit bytes. At a longer line it stops there with
// too_long set, the rest of the line unread. False at the end of input.
bool read_line(std::istream& in, std::string& line, std::size_t limit, bool& too_long) {
    line.clear();
    too_long = false;
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    while (true) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        // Tested after the newline, so a line of exactly limit bytes passes. The byte that goes
        // over is consumed and dropped.
        if (line.size() == limit) {
            too_long = true;
            return true;
        }
        line += static_cast<char>(c);
    }
}

}  // namespace

int ScriptDriver::run(std::istream& in, std::ostream& out) {
    std::string line;
    bool too_long = false;
    while (!quit_ && !stop_requested() && read_line(in, line, max_line_bytes, too_long)) {
        // The read may have waited a long time; a line that arrives after a stop was asked for is
        // not carried out.
        if (stop_requested()) break;
        std::string answer;
        if (too_long) {
            failed_ = true;
            answer = "error: line longer than " + std::to_string(max_line_bytes) + " bytes; skipped";
        } else if (answers(line)) {
            answer = execute(line);
        } else {
            continue;
        }
        out << answer << '\n';
        out.flush();
        if (!out) break;  // nobody reads the answers any more
        // The error is answered first, since the rest of the line may be slow to come.
        if (too_long) skip_rest_of_line(in);
    }
    return failed_ ? 1 : 0;
}

// Reads the rest of a long line without keeping it; a signal still ends it.
void ScriptDriver::skip_rest_of_line(std::istream& in) const {
    std::streambuf* buf = in.rdbuf();
    while (!stop_requested()) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) return in.setstate(std::ios::eofbit);
        if (c == '\n') return;
    }
}

}  // namespace engine
