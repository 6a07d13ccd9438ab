/*
 * Turns lines of text into engine actions and writes back the answers. run reads a line under a
 * byte limit, execute splits it into a CommandContext, and dispatch tries the commands that need
 * the driver's own state before the joined tables. Failures travel as exceptions up to execute,
 * which turns them into an error answer and sets failed_: the script goes on, but run returns 1.
 * stop_requested is polled between frames, lines and skipped bytes, so long work can end early.
 */
#include "platform/console/script_driver.h"

#include "platform/console/animation_commands.h"
#include "platform/console/parse.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace engine {

namespace {

// The buffer fits any finite float: the largest has 39 digits before the point, 44 characters with
// sign, point and decimals.
std::string fixed3(float v) {
    char buf[64];
    if (std::abs(v) < 0.0005f) v = 0.0f;  // no "-0.000"
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

std::string vec3_text(const Vec3& v) { return fixed3(v.x) + " " + fixed3(v.y) + " " + fixed3(v.z); }

}  // namespace

// The returned reference points into args, so it lasts only as long as the context and while args
// is unchanged.
const std::string& CommandContext::arg(std::size_t i, const char* what) const {
    if (i >= args.size()) throw CommandError(std::string("missing ") + what);
    return args[i];
}

// Goes through arg first, so an absent argument and an unreadable one get different messages.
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

// The argument is read before the scene is required, so a command without its object name reports
// that even when no scene is loaded.
SceneObject& CommandContext::object(std::size_t i) const {
    const std::string& name = arg(i, "object name");
    SceneObject* o = require_scene().find(name);
    if (!o) throw CommandError("no object " + name);
    return *o;
}

// Splits at whitespace; a quote groups words only at the start of a word. For example, put "Old
// Truck" 1 gives put, Old Truck and 1, while a"b c" gives a"b and c". A missing closing quote
// takes the rest of the line, and "" gives an empty word.
std::vector<std::string> ScriptDriver::split(const std::string& line, std::vector<std::size_t>* starts) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        // The offset is that of the opening quote, not of the text inside it, so raw text cut from
        // here keeps its quotes.
        if (starts) starts->push_back(i);
        std::string word;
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

// Table order matters: dispatch runs the first entry whose name matches, so a name repeated in a
// later table is never reached.
ScriptDriver::ScriptDriver(std::vector<StaticField> statics) : statics_(std::move(statics)) {
    run_frame_ = [](float dt) { scenes().tick(dt); };
    for (const auto* table : {&core_commands(), &physics_commands(), &animation_commands(), &scene_commands()})
        commands_.insert(commands_.end(), table->begin(), table->end());
}

// The stop test runs before each frame. A stopped run simply ends early, without an exception, so
// step and frames still answer ok.
void ScriptDriver::frames(std::int64_t n) {
    for (std::int64_t i = 0; i < n && !stop_requested(); ++i) run_frame_(dt_);
}

// An empty should_stop_ means that nothing can ask for a stop.
bool ScriptDriver::stop_requested() const { return should_stop_ && should_stop_(); }

namespace {

// Refuses a run longer than max_frames_per_run, naming the limit.
void check_run_length(double frames) {
    // Compares as double so that step can test its count before converting it to an integer; a
    // huge count would not fit the conversion.
    if (frames > static_cast<double>(ScriptDriver::max_frames_per_run))
        throw CommandError("a run is at most " + std::to_string(ScriptDriver::max_frames_per_run) +
                           " frames; split it into several");
}

}  // namespace

std::string ScriptDriver::dispatch(CommandContext& ctx, const std::string& name) {
    // Gives handlers the driver's own frame loop, so their frames use the same dt_ and stop test
    // as the frames command.
    ctx.run_frames = [this](int n) { frames(n); };
    if (name == "step") {
        const float s = ctx.number(0, "seconds");
        if (s < 0) throw CommandError("seconds must not be negative");
        // Whole frames only, to the nearest count: with dt_ at 0.02, step 1 runs 50 frames and
        // step 0.05 runs 3, since the quotient is just above 2.5. Less than half a frame runs none
        // and still answers ok.
        const double count = std::round(static_cast<double>(s) / static_cast<double>(dt_));
        check_run_length(count);
        ctx.require_scene();
        frames(static_cast<std::int64_t>(count));
        return "ok";
    }
    if (name == "frames") {
        const int n = ctx.whole_number(0, "frame count");
        if (n < 0) throw CommandError("frame count must not be negative");
        check_run_length(n);
        ctx.require_scene();
        frames(n);
        return "ok";
    }
    if (name == "dt") {
        const float s = ctx.number(0, "frame time");
        if (!(s >= min_frame_time && s <= 1))
            throw CommandError("frame time must be from " + std::to_string(min_frame_time) + " to 1 second");
        // Applies to later frames only, and also changes how many frames a later step works out
        // to.
        dt_ = s;
        return "ok";
    }
    if (name == "quit") {
        scenes().quit();
        // run tests this flag before reading the next line, so the ok for quit is still written.
        quit_ = true;
        return "ok";
    }
    if (name == "static" || name == "setstatic") {
        const std::string& field = ctx.arg(0, "field name");
        for (const StaticField& f : statics_) {
            if (f.name != field) continue;
            if (name == "static") return f.get();
            // set returns false for text it cannot use. By then arg has proved that args[1]
            // exists, so the message can index it.
            if (!f.set(ctx.arg(1, "value"))) throw CommandError("bad value for " + field + ": " + ctx.args[1]);
            return "ok";
        }
        throw CommandError("no static field " + field);
    }
    for (const CommandSpec& c : commands_)
        if (name == c.name) return c.run(ctx);
    throw CommandError("unknown command " + name);
}

// Blank lines and # comments get no answer. The characters listed are those isspace accepts in the
// C locale, so a line that passes gives split at least one word and execute can use words[0].
bool ScriptDriver::answers(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r\n\v\f");
    return first != std::string::npos && line[first] != '#';
}

// Keeps an answer on one line. Backslash is doubled so that a real newline, written as \n, differs
// from a backslash followed by n in the text.
std::string ScriptDriver::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Other control bytes become two hex digits, so byte 27 is written \x1b. The
                // unsigned value matters: bytes from 0x80 up would be negative as signed chars and
                // be escaped too, breaking UTF-8 text.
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
    // Drops the carriage return of a CRLF line, which would otherwise end up in the raw text that
    // type and setpref store.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::size_t> starts;
    std::vector<std::string> words = split(line, &starts);
    CommandContext ctx;
    // Fetched anew for every line, because a command such as load can change the current scene.
    ctx.scene = scenes().current();
    ctx.args.assign(words.begin() + 1, words.end());
    // The raw text starts at the first argument, with quotes and spacing as written; text_after
    // cuts from it.
    if (starts.size() > 1) ctx.rest = line.substr(starts[1]);
    try {
        // `log` answers several lines and escapes each itself.
        const std::string answer = dispatch(ctx, words[0]);
        return words[0] == "log" ? answer : escaped(answer);
    } catch (const std::exception& e) {
        // Set here and never cleared in this code, so a single failed command decides the exit
        // code even when later ones succeed.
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
            // Reading straight from the buffer bypasses the stream's own state, so the end of
            // input is recorded by hand. A last line without a newline still counts, because any
            // is true once a byte was read.
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        // The newline test comes first, so a line of exactly limit bytes is accepted. With a limit
        // of 5, "abcde" passes and "abcdef" stops at the f, which is consumed but not kept.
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
        // Asked again because a stop may arrive while read_line waits for input; the line just
        // read is then not run.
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
        // Flushed after every answer, so a program that waits for one answer before sending its
        // next command does not hang.
        out.flush();
        if (!out) break;  // nobody reads the answers any more
        // Skipping comes after the answer, so the error goes out even if the rest of the long line
        // is slow to arrive.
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

// The rest of the table: commands that only need the scene and the store.
namespace {

// The type word comes first so that int 1 and string 1 can be told apart.
std::string pref_text(const Prefs::Value& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(*f));
        return std::string("float ") + buf;
    }
    return "string " + std::get<std::string>(v);
}

// Finds the object and its component of type W, or throws naming the kind. It does not check
// visibility, which callers test themselves where it matters.
template <typename W>
W& widget(CommandContext& ctx, const char* kind) {
    SceneObject& o = ctx.object(0);
    W* w = o.get<W>();
    if (!w) throw CommandError(o.name + " has no " + kind);
    return *w;
}

// Used by click and press. release takes the button through widget instead, so a button that is
// hidden or disabled while held can still be released.
Button& usable_button(CommandContext& ctx) {
    Button& b = widget<Button>(ctx, "button");
    if (!b.object().is_live()) throw CommandError(b.object().name + " is not shown");
    if (!b.interactable) throw CommandError(b.object().name + " is not interactable");
    return b;
}

// The text after the first n words of the raw line.
std::string text_after(const CommandContext& ctx, std::size_t n) {
    std::vector<std::size_t> starts;
    ScriptDriver::split(ctx.rest, &starts);
    // With n words or fewer there is no text: type then enters an empty string and setpref stores
    // one, without an error.
    if (starts.size() <= n) return "";
    return ctx.rest.substr(starts[n]);
}

}  // namespace

const std::vector<CommandSpec>& core_commands() {
    static const std::vector<CommandSpec> commands = {
        {"load", "load N",
         [](CommandContext& ctx) {
             const int n = ctx.whole_number(0, "scene number");
             if (!scenes().load_now(n)) throw CommandError("no scene " + std::to_string(n));
             return std::string("ok");
         }},
        {"click", "click OBJ",
         [](CommandContext& ctx) {
             usable_button(ctx).click();
             return std::string("ok");
         }},
        {"press", "press OBJ",
         [](CommandContext& ctx) {
             usable_button(ctx).press();
             return std::string("ok");
         }},
        {"release", "release OBJ",
         [](CommandContext& ctx) {
             widget<Button>(ctx, "button").release();
             return std::string("ok");
         }},
        {"slide", "slide OBJ V",
         [](CommandContext& ctx) {
             Slider& s = widget<Slider>(ctx, "slider");
             const float v = ctx.number(1, "value");
             if (!s.object().is_live()) throw CommandError(s.object().name + " is not shown");
             s.slide_to(v);
             return std::string("ok");
         }},
        {"type", "type OBJ TEXT",
         [](CommandContext& ctx) {
             InputField& f = widget<InputField>(ctx, "input field");
             if (!f.object().is_live()) throw CommandError(f.object().name + " is not shown");
             // Takes the raw text, not args, so runs of spaces survive, and so do any quotes
             // around the text.
             f.type(text_after(ctx, 1));
             return std::string("ok");
         }},
        {"text", "text OBJ",
         [](CommandContext& ctx) {
             SceneObject& o = ctx.object(0);
             // The object's own text wins, then an input field's content, then a text found
             // through its children, such as a label placed under a button.
             if (Text* t = o.get<Text>()) return t->text;
             if (InputField* f = o.get<InputField>()) return f->text;
             if (Text* t = o.get_in_children<Text>()) return t->text;
             throw CommandError(o.name + " has no text");
         }},
        {"shown", "shown OBJ",
         [](CommandContext& ctx) {
             ctx.require_scene();
             // Uses find instead of ctx.object, so a missing object answers false and does not
             // count as a failed command.
             SceneObject* o = ctx.scene->find(ctx.arg(0, "object name"));
             return std::string(o && o->active_in_hierarchy() ? "true" : "false");
         }},
        {"exists", "exists OBJ",
         [](CommandContext& ctx) {
             ctx.require_scene();
             return std::string(ctx.scene->find(ctx.arg(0, "object name")) ? "true" : "false");
         }},
        {"pos", "pos OBJ", [](CommandContext& ctx) { return vec3_text(ctx.object(0).transform.position()); }},
        {"rot", "rot OBJ", [](CommandContext& ctx) { return vec3_text(ctx.object(0).transform.euler_angles()); }},
        {"put", "put OBJ X Y Z [YAW]",
         [](CommandContext& ctx) {
             SceneObject& o = ctx.object(0);
             // All numbers are parsed before the transform changes, so a bad value moves nothing.
             // Without YAW the rotation is kept; with it, the other two angles become 0.
             const Vec3 p{ctx.number(1, "x"), ctx.number(2, "y"), ctx.number(3, "z")};
             const bool has_yaw = ctx.args.size() > 4;
             const float yaw = has_yaw ? ctx.number(4, "yaw") : 0.0f;
             o.transform.set_position(p);
             if (has_yaw) o.transform.set_euler_angles({0, yaw, 0});
             return std::string("ok");
         }},
        {"pref", "pref KEY",
         [](CommandContext& ctx) {
             const std::string& key = ctx.arg(0, "key");
             const auto& all = prefs().all();
             auto it = all.find(key);
             return it == all.end() ? std::string("none") : pref_text(it->second);
         }},
        {"setpref", "setpref KEY int|float|string V",
         [](CommandContext& ctx) {
             const std::string& key = ctx.arg(0, "key");
             const std::string& type = ctx.arg(1, "type");
             if (type == "int") {
                 prefs().set_int(key, ctx.whole_number(2, "value"));
             } else if (type == "float") {
                 prefs().set_float(key, ctx.number(2, "value"));
             } else if (type == "string") {
                 prefs().set_string(key, text_after(ctx, 2));
             } else {
                 throw CommandError("type must be int, float or string: " + type);
             }
             return std::string("ok");
         }},
        {"delprefs", "delprefs",
         [](CommandContext&) {
             prefs().delete_all();
             return std::string("ok");
         }},
        {"prefs", "prefs",
         [](CommandContext&) {
             std::string out;
             for (const auto& [key, value] : prefs().all()) {
                 if (!out.empty()) out += ';';
                 std::string v = pref_text(value);
                 // Only the first space, the one after the type word, is replaced: "string a b"
                 // becomes "string:a b", listed as key=string:a b.
                 v[v.find(' ')] = ':';
                 out += key + "=" + v;
             }
             return out.empty() ? std::string("(empty)") : out;
         }},
        {"log", "log",
         [](CommandContext&) {
             std::string out;
             // Each line is escaped before its real newline is added, so one log entry takes one
             // output line and the final ok marks the end.
             for (const std::string& line : engine_context().debug_log.take_new())
                 out += "log: " + ScriptDriver::escaped(line) + "\n";
             return out + "ok";
         }},
        {"sound", "sound OBJ",
         [](CommandContext& ctx) {
             SceneObject& o = ctx.object(0);
             AudioSource* s = o.get<AudioSource>();
             if (!s) throw CommandError(o.name + " has no audio source");
             // The clip played last is preferred to the assigned one, since the two can differ;
             // "none" means there is neither.
             const std::string clip = s->last_played() ? s->last_played()->name
                                      : s->clip         ? s->clip->name
                                                        : std::string("none");
             return clip + (s->is_sounding() ? " playing" : " stopped");
         }},
    };
    return commands;
}

}  // namespace engine
