/*
 * Keeps a process-wide table of component fields and converts their values to and from text. A
 * field is keyed by its component and field names together; the getters and setters that expose
 * builds pick the matching field_text and read_field overload by the member's type. A failed
 * read_field returns false and leaves the value as it was.
 */
#include "platform/console/component_fields.h"

#include <cstdio>

#include "platform/console/parse.h"

namespace engine {

// Adding the same pair again replaces the entry in place, so find never meets duplicates.
// Appending may move the vector's storage, so pointers from find must not be kept across an add.
void ComponentFields::add(ComponentField field) {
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

ComponentFields& component_fields() {
    static ComponentFields fields;
    return fields;
}

// Seven significant digits keep 0.1f as "0.1", but larger values can lose digits: 16777216 reads
// as "1.677722e+07".
std::string field_text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}
std::string field_text(int v) { return std::to_string(v); }
std::string field_text(bool v) { return v ? "true" : "false"; }
std::string field_text(const Ref<SceneObject>& v) { return v ? v->name : "none"; }

bool read_field(const std::string& text, float& v, Scene&) {
    const auto n = parse_number(text);
    if (n) v = *n;
    return n.has_value();
}
bool read_field(const std::string& text, int& v, Scene&) {
    const auto n = parse_whole_number(text);
    if (n) v = *n;
    return n.has_value();
}
bool read_field(const std::string& text, bool& v, Scene&) {
    if (text != "true" && text != "false" && text != "1" && text != "0") return false;
    v = text == "true" || text == "1";
    return true;
}
bool read_field(const std::string& text, Ref<SceneObject>& v, Scene& scene) {
    // "none" is tested before the scene search, so it clears the reference even if an object has
    // that name.
    if (text == "none") {
        v.reset();
        return true;
    }
    SceneObject* o = scene.find(text);
    if (!o) return false;
    v.reset(o);
    return true;
}

}  // namespace engine
