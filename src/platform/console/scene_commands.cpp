// The script driver's commands on scene objects: tagged, field / setfield,
// templates / spawn, push, color, scale.

#include <string>

#include "platform/console/answer_text.h"
#include "platform/console/command.h"
#include "platform/console/component_fields.h"
#include "platform/console/named_templates.h"
#include "platform/console/object_names.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// The fastest a script may push a body: six times the fully upgraded car's
// top speed (180 km/h, 50 m/s); anything above is no speed the game knows.
constexpr int max_push_speed = 300;  // m/s

// Quotes a name that holds a space, so that it still reads as one name in a list separated by
// spaces.
std::string quoted_if_spaced(const std::string& name) {
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + quoted_if_spaced(n);
    return out.empty() ? "none" : out;
}

// "COMPONENT.FIELD" on the object named by argument 0.
struct FieldOnObject {
    // Never null when it comes from field_on, which throws first.
    Component* component;
    // Points into the shared field table, so use it at once and do not keep it across a
    // registration.
    const ComponentField* field;
};

FieldOnObject field_on(CommandContext& ctx) {
    SceneObject& o = ctx.object(0);
    const std::string& path = ctx.arg(1, "COMPONENT.FIELD");
    // Splits at the first dot. A path with no dot, or with nothing before or after it, such as
    // ".fear", is refused.
    const auto dot = path.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == path.size())
        throw CommandError("write the field as COMPONENT.FIELD: " + path);
    const std::string component = path.substr(0, dot), name = path.substr(dot + 1);
    const ComponentField* f = component_fields().find(component, name);
    if (!f) {
        // Tells an unknown component type from a known one that lacks this field. Both answers
        // come from the table alone; whether this object has the component is tested afterwards.
        if (!component_fields().has_component(component)) throw CommandError("no component type " + component);
        throw CommandError(component + " has no field " + name);
    }
    Component* c = f->find(o);
    if (!c) throw CommandError(o.name + " has no " + component);
    return {c, f};
}

// The colour of the object's widget (text, image, button) or renderer, alpha
// last; the first of these the object has, in that order.
Color color_of(SceneObject& o) {
    if (const Text* t = o.get<Text>()) return t->color;
    if (const Image* i = o.get<Image>()) return i->color;
    if (const Button* b = o.get<Button>()) return b->color;
    if (const MeshRenderer* r = o.get<MeshRenderer>()) {
        // A renderer may have no material, and the colour is read from the material.
        if (!r->material) throw CommandError(o.name + "'s renderer has no material");
        return r->material->color;
    }
    throw CommandError(o.name + " has no widget or renderer with a colour");
}

}  // namespace

const std::vector<CommandSpec>& scene_commands() {
    static const std::vector<CommandSpec> commands = {
        {"tagged", "tagged TAG",
         [](CommandContext& ctx) {
             const std::string& tag = ctx.arg(0, "tag");
             std::vector<std::string> names;
             Scene& scene = ctx.require_scene();
             for (SceneObject* o : scene.find_all_with_tag(tag))
                 if (o->active_in_hierarchy()) names.push_back(address_of(scene, *o));
             return joined(names);
         }},
        {"field", "field OBJ COMPONENT.FIELD",
         [](CommandContext& ctx) {
             const FieldOnObject f = field_on(ctx);
             return f.field->get(*f.component);
         }},
        {"setfield", "setfield OBJ COMPONENT.FIELD V",
         [](CommandContext& ctx) {
             const FieldOnObject f = field_on(ctx);
             const std::string& value = ctx.arg(2, "value");
             // Read-only fields have an empty set function, and calling an empty std::function
             // would throw an exception that is not a CommandError. args[1] is there, since
             // field_on has already read it.
             if (!f.field->set) throw CommandError(ctx.args[1] + " is read-only");
             if (!f.field->set(*f.component, value)) throw CommandError("bad value for " + ctx.args[1] + ": " + value);
             return std::string("ok");
         }},
        {"templates", "templates", [](CommandContext&) { return joined(named_templates().names()); }},
        {"spawn", "spawn TEMPLATE NAME X Y Z [YAW]",
         [](CommandContext& ctx) {
             const std::string& name = ctx.arg(0, "template name");
             // Template, name and numbers are all checked before the clone is made, so a refused
             // spawn adds nothing to the scene.
             const Template* t = named_templates().find(name);
             if (!t) throw CommandError("no template " + name + " (see: templates)");
             const std::string& as = ctx.arg(1, "name of the clone");
             const Vec3 at{ctx.number(2, "x"), ctx.number(3, "y"), ctx.number(4, "z")};
             // TEMPLATE NAME X Y Z make five arguments, so a sixth is the yaw; without it the
             // clone is made with a yaw of 0.
             const float yaw = ctx.args.size() > 5 ? ctx.number(5, "yaw") : 0.0f;
             Scene& scene = ctx.require_scene();
             // find_named tries the whole name first, so a clone called Car#2 would hide the
             // second object named Car.
             if (as.find('#') != std::string::npos)
                 throw CommandError("a clone's name may not hold '#' (NAME#K finds the K-th of a name)");
             if (scene.find(as)) throw CommandError("an object named " + as + " is already there");
             SceneObject& clone = scene.clone(*t, at, quat_from_euler({0, yaw, 0}));
             // Renamed after cloning so that later commands can find this clone by the name the
             // script chose.
             clone.name = as;
             return std::string("ok");
         }},
        {"push", "push OBJ VX VY VZ",
         [](CommandContext& ctx) {
             SceneObject& o = ctx.object(0);
             const Vec3 v{ctx.number(1, "vx"), ctx.number(2, "vy"), ctx.number(3, "vz")};
             Rigidbody* rb = o.get<Rigidbody>();
             if (!rb) throw CommandError(o.name + " has no rigid body");
             if (rb->is_kinematic) throw CommandError(o.name + "'s rigid body is kinematic");
             // The limit is on the length of the vector, not on each part: 200 200 200 has a
             // length of about 346 and is refused. Written as a negated <= so that a NaN length
             // fails too; parts so large that their squares overflow give infinity and are also
             // refused.
             if (!(glm::length(v) <= static_cast<float>(max_push_speed)))
                 throw CommandError("a push is at most " + std::to_string(max_push_speed) + " m/s");
             // Sets the velocity outright and does not add to it, so pushing with 0 0 0 asks for a
             // stop.
             rb->set_velocity(v);
             return std::string("ok");
         }},
        {"color", "color OBJ", [](CommandContext& ctx) { return color_text(color_of(ctx.object(0))); }},
        {"scale", "scale OBJ", [](CommandContext& ctx) { return vec3_text(ctx.object(0).transform.local_scale()); }},
    };
    return commands;
}

}  // namespace engine
