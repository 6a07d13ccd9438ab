// The driver's commands on the running scene's widgets and objects, the
// saved game, the debug log and sound.

#include <cstdio>
#include <variant>

#include "platform/console/answer_text.h"
#include "platform/console/command.h"
#include "platform/console/object_names.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace engine {

namespace {

// The type word, one space, then the value. The prefs command relies on that first space to find
// where the type ends.
std::string pref_text(const Prefs::Value& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(*f));
        return std::string("float ") + buf;
    }
    return "string " + std::get<std::string>(v);
}

// The component of type W on the object named by argument 0; kind only words the error. It does
// not test whether the object is shown, so handlers that need that check is_live themselves.
template <typename W>
W& widget(CommandContext& ctx, const char* kind) {
    SceneObject& o = ctx.object(0);
    W* w = o.get<W>();
    if (!w) throw CommandError(o.name + " has no " + kind);
    return *w;
}

// The checks shared by click and press: the button's object must be live and the button
// interactable, and the error says which of the two failed.
Button& usable_button(CommandContext& ctx) {
    Button& b = widget<Button>(ctx, "button");
    if (!b.object().is_live()) throw CommandError(b.object().name + " is not shown");
    if (!b.interactable) throw CommandError(b.object().name + " is not interactable");
    return b;
}

}  // namespace

// The table is built on the first call and kept. Its handlers capture nothing: arguments and scene
// come through the context, while scenes, saved values and the log are reached through their
// global accessors.
const std::vector<CommandSpec>& core_commands() {
    static const std::vector<CommandSpec> commands = {
        {"load", "load N",
         [](CommandContext& ctx) {
             // No require_scene here, since this command has to work before any scene is running.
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
             // Unlike press, this asks for neither a live object nor an interactable button, so a
             // button that was hidden or disabled while held down can still be let go.
             widget<Button>(ctx, "button").release();
             return std::string("ok");
         }},
        {"slide", "slide OBJ V",
         [](CommandContext& ctx) {
             Slider& s = widget<Slider>(ctx, "slider");
             const float v = ctx.number(1, "value");
             if (!s.object().is_live()) throw CommandError(s.object().name + " is not shown");
             // Reached only when the value has parsed and the slider is shown, so a refused
             // command does not move it.
             s.slide_to(v);
             return std::string("ok");
         }},
        {"type", "type OBJ TEXT",
         [](CommandContext& ctx) {
             InputField& f = widget<InputField>(ctx, "input field");
             if (!f.object().is_live()) throw CommandError(f.object().name + " is not shown");
             // Takes the rest of the line after the object name, not a single argument, so the
             // text may contain spaces.
             f.type(ctx.text_from(1));
             return std::string("ok");
         }},
        {"text", "text OBJ",
         [](CommandContext& ctx) {
             SceneObject& o = ctx.object(0);
             // The object's own Text wins, then what an InputField holds, and only then a Text
             // found through the children, which is how a button answers with a label kept on a
             // child object.
             if (Text* t = o.get<Text>()) return t->text;
             if (InputField* f = o.get<InputField>()) return f->text;
             if (Text* t = o.get_in_children<Text>()) return t->text;
             throw CommandError(o.name + " has no text");
         }},
        {"shown", "shown OBJ",
         [](CommandContext& ctx) {
             // Uses find_named and not ctx.object, because a missing object is an answer here,
             // "false", and not an error. Only a missing scene or argument throws.
             SceneObject* o = find_named(ctx.require_scene(), ctx.arg(0, "object name"));
             return std::string(o && o->active_in_hierarchy() ? "true" : "false");
         }},
        {"exists", "exists OBJ",
         [](CommandContext& ctx) {
             return std::string(find_named(ctx.require_scene(), ctx.arg(0, "object name")) ? "true" : "false");
         }},
        {"pos", "pos OBJ", [](CommandContext& ctx) { return vec3_text(ctx.object(0).transform.position()); }},
        {"rot", "rot OBJ", [](CommandContext& ctx) { return vec3_text(ctx.object(0).transform.euler_angles()); }},
        {"put", "put OBJ X Y Z [YAW]",
         [](CommandContext& ctx) {
             SceneObject& o = ctx.object(0);
             // All the numbers are read before the transform is touched, so a bad Z or yaw leaves
             // the object where it was.
             const Vec3 p{ctx.number(1, "x"), ctx.number(2, "y"), ctx.number(3, "z")};
             // OBJ X Y Z make four arguments, so a fifth is the yaw.
             const bool has_yaw = ctx.args.size() > 4;
             const float yaw = has_yaw ? ctx.number(4, "yaw") : 0.0f;
             o.transform.set_position(p);
             // Without a yaw the rotation is kept; with one, the x and z angles are reset to 0 as
             // well.
             if (has_yaw) o.transform.set_euler_angles({0, yaw, 0});
             return std::string("ok");
         }},
        {"pref", "pref KEY",
         [](CommandContext& ctx) {
             const std::string& key = ctx.arg(0, "key");
             const auto& all = prefs().all();
             auto it = all.find(key);
             // A key that is not there answers a bare "none", which differs from a saved string of
             // that word, answered as "string none".
             return it == all.end() ? std::string("none") : pref_text(it->second);
         }},
        {"setpref", "setpref KEY int|float|string TEXT",
         [](CommandContext& ctx) {
             const std::string& key = ctx.arg(0, "key");
             const std::string& type = ctx.arg(1, "type");
             // The usage ends in TEXT, so the general limit on arguments does not apply and extra
             // words are refused here: "setpref K int 5 6" has four arguments and fails.
             if ((type == "int" || type == "float") && ctx.args.size() > 3)
                 throw CommandError("too many arguments for setpref (an " + type + " is one word)");
             if (type == "int") {
                 prefs().set_int(key, ctx.whole_number(2, "value"));
             } else if (type == "float") {
                 prefs().set_float(key, ctx.number(2, "value"));
             } else if (type == "string") {
                 prefs().set_string(key, ctx.text_from(2));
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
                 // Turns the space after the type into a colon, so an int 5 under the key coins is
                 // listed as coins=int:5. Only the first space changes: "string a b" becomes
                 // "string:a b". There is one to find in every case, as pref_text writes it.
                 v[v.find(' ')] = ':';
                 out += key + "=" + v;
             }
             return out.empty() ? std::string("(empty)") : out;
         }},
        {"log", "log",
         [](CommandContext&) {
             // Each message goes on a "log: " line of its own and "ok" ends the answer, so with
             // nothing new the answer is just "ok".
             std::string out;
             for (const std::string& line : engine_context().debug_log.take_new())
                 out += "log: " + ScriptDriver::escaped(line) + "\n";
             return out + "ok";
         }},
        {"sound", "sound OBJ",
         [](CommandContext& ctx) {
             SceneObject& o = ctx.object(0);
             AudioSource* s = o.get<AudioSource>();
             if (!s) throw CommandError(o.name + " has no audio source");
             // The clip last played comes before the one assigned to the source, as the two may
             // differ; "none" means there is neither.
             const std::string clip = s->last_played() ? s->last_played()->name
                                      : s->clip        ? s->clip->name
                                                       : std::string("none");
             return clip + (s->is_sounding() ? " playing" : " stopped");
         }},
    };
    return commands;
}

}  // namespace engine
