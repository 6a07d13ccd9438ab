#pragma once
// Component fields the script driver can read and set by name
// ("AICharacterControl.fear"): numbers, bools and references to scene
// objects (read as the object's name, set by name or "none"). Each component
// exposes its own fields once, at start-up; the seam's own (the traffic
// manager's maxima and counters, a particle system's state) are there from
// the first use.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace engine {

struct ComponentField {
    std::string component;
    std::string field;
    // The component on the object, or null.
    std::function<Component*(SceneObject&)> find;
    std::function<std::string(Component&)> get;
    // Returns false when the text is not a valid value; empty: read-only.
    std::function<bool(Component&, const std::string&)> set;
};

class ComponentFields {
public:
    void add(ComponentField field);
    const ComponentField* find(const std::string& component, const std::string& field) const;
    bool has_component(const std::string& component) const;

    template <typename C, typename T>
    void expose(const std::string& component, const std::string& field, T C::*member);
    // A value the component works out (a counter): read, never set.
    template <typename C, typename T>
    void expose_read_only(const std::string& component, const std::string& field, T (C::*getter)() const);

private:
    std::vector<ComponentField> fields_;
};

ComponentFields& component_fields();

std::string field_text(float v);
std::string field_text(int v);
std::string field_text(bool v);
std::string field_text(const Ref<SceneObject>& v);
bool read_field(const std::string& text, float& v, Scene&);
bool read_field(const std::string& text, int& v, Scene&);
bool read_field(const std::string& text, bool& v, Scene&);
bool read_field(const std::string& text, Ref<SceneObject>& v, Scene& scene);

template <typename C, typename T>
void ComponentFields::expose(const std::string& component, const std::string& field, T C::*member) {
    add({component, field, [](SceneObject& o) -> Component* { return o.get<C>(); },
         [member](Component& c) { return field_text(static_cast<C&>(c).*member); },
         [member](Component& c, const std::string& text) {
             return read_field(text, static_cast<C&>(c).*member, c.scene());
         }});
}

template <typename C, typename T>
void ComponentFields::expose_read_only(const std::string& component, const std::string& field, T (C::*getter)() const) {
    add({component, field, [](SceneObject& o) -> Component* { return o.get<C>(); },
         [getter](Component& c) { return field_text((static_cast<C&>(c).*getter)()); }, nullptr});
}

}  // namespace engine
