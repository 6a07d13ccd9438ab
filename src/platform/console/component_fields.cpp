/*
 * Keeps a table of component fields that can be read and set by name, and converts their values to
 * and from text. component_fields() builds the one shared table on its first call with the traffic
 * and particle entries in it, and later add or expose calls extend it. A caller looks up an entry,
 * passes the object to that entry's own find, and hands the component it gets to get or set.
 * Entries made by expose go through the field_text and read_field overloads chosen by the member's
 * type.
 */
#include "platform/console/component_fields.h"

#include <cstdio>

#include "platform/console/object_names.h"
#include "platform/console/parse.h"
#include "platform/particles/particle_system.h"
#include "platform/vehicle_kit/traffic_manager.h"

namespace engine {

void ComponentFields::add(ComponentField field) {
    // A second entry for the same pair of names replaces the first in place, so find can stop at
    // its first match. Adding may move the vector's storage, so a pointer returned by find must
    // not be kept across an add.
    for (ComponentField& f : fields_)
        if (f.component == field.component && f.field == field.field) {
            f = std::move(field);
            return;
        }
    fields_.push_back(std::move(field));
}

const ComponentField* ComponentFields::find(const std::string& component, const std::string& field) const {
    for (const ComponentField& f : fields_)
        if (f.component == component && f.field == field) return &f;
    return nullptr;
}

bool ComponentFields::has_component(const std::string& component) const {
    for (const ComponentField& f : fields_)
        if (f.component == component) return true;
    return false;
}

namespace {

bool read_bool(const std::string& text, bool& v) {
    if (text != "true" && text != "false" && text != "1" && text != "0") return false;
    v = text == "true" || text == "1";
    return true;
}

void expose_traffic_manager(ComponentFields& f) {
    const std::string c = "TrafficManager";
    f.expose(c, "max_pedestrians", &TrafficManager::max_pedestrians);
    f.expose(c, "max_traffic_cars", &TrafficManager::max_traffic_cars);
    f.expose(c, "player", &TrafficManager::player);
    f.expose_read_only(c, "live_pedestrians", &TrafficManager::live_pedestrians);
    f.expose_read_only(c, "live_traffic_cars", &TrafficManager::live_traffic_cars);
    f.expose_read_only(c, "spawned_total", &TrafficManager::spawned_total);
    f.expose_read_only(c, "traffic_cars_spawned_total", &TrafficManager::traffic_cars_spawned_total);
}

// `playing` plays or stops the system as its owner would.
void expose_particle_system(ComponentFields& f) {
    const std::string c = "ParticleSystem";
    // get and set cast without checking, so they must be given the component that this entry's own
    // find returned, and not null.
    f.add({c, "playing", [](SceneObject& o) -> Component* { return o.get<ParticleSystem>(); },
           [](Component& p) { return field_text(static_cast<ParticleSystem&>(p).is_playing()); },
           [](Component& p, const std::string& text) {
               bool play = false;
               if (!read_bool(text, play)) return false;
               auto& system = static_cast<ParticleSystem&>(p);
               play ? system.play() : system.stop();
               return true;
           }});
    f.add(
        {c, "particles", [](SceneObject& o) -> Component* { return o.get<ParticleSystem>(); },
         [](Component& p) { return field_text(static_cast<int>(static_cast<ParticleSystem&>(p).particles().size())); },
         nullptr});
    f.expose(c, "emission_rate", &ParticleSystem::emission_rate);
    f.expose(c, "max_particles", &ParticleSystem::max_particles);
}

ComponentFields with_seam_fields() {
    ComponentFields fields;
    expose_traffic_manager(fields);
    expose_particle_system(fields);
    return fields;
}

}  // namespace

ComponentFields& component_fields() {
    // Built on the first call, so start-up code in other files can register fields whatever order
    // the statics are initialised in.
    static ComponentFields fields = with_seam_fields();
    return fields;
}

std::string field_text(float v) {
    char buf[32];
    // Seven significant digits: 0.1f is written as 0.1, and 12345678 as 1.234568e+07.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}
std::string field_text(int v) { return std::to_string(v); }
std::string field_text(bool v) { return v ? "true" : "false"; }
// As a name that finds the object again (NAME#K for a clone).
std::string field_text(const Ref<SceneObject>& v) { return v ? address_of(v->scene(), *v) : "none"; }

bool read_field(const std::string& text, float& v, Scene&) {
    const auto n = parse_number(text);
    // v is written only on success, so a refused text leaves the field as it was.
    if (n) v = *n;
    return n.has_value();
}
bool read_field(const std::string& text, int& v, Scene&) {
    const auto n = parse_whole_number(text);
    if (n) v = *n;
    return n.has_value();
}
bool read_field(const std::string& text, bool& v, Scene&) { return read_bool(text, v); }
bool read_field(const std::string& text, Ref<SceneObject>& v, Scene& scene) {
    // Tested before the lookup, so the word clears the reference even when an object bears that
    // name; such an object is still reachable as none#1.
    if (text == "none") {
        v.reset();
        return true;
    }
    SceneObject* o = find_named(scene, text);
    if (!o) return false;
    v.reset(o);
    return true;
}

}  // namespace engine
