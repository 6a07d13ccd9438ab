/*
 * Keeps a scene object and its scene in step: a new name, tag or component, or a change of
 * effective activity, is stored here first and then reported to the scene. Activity flows down the
 * transform tree, an object's own flag being combined with its parent's result.
 */
#include "platform/core/scene_object.h"

#include "platform/core/scene.h"

namespace engine {

Tag& Tag::operator=(std::string value) {
    if (value == value_) return *this;
    std::string was = std::move(value_);
    value_ = std::move(value);
    owner_.scene_.retag(owner_, was);
    return *this;
}

ObjectName& ObjectName::operator=(std::string value) {
    if (value == str()) return *this;
    std::string was = str();
    // The qualified call reaches the string's own assignment; a plain one would call this operator
    // again without end.
    std::string::operator=(std::move(value));
    owner_.scene_.rename(owner_, was);
    return *this;
}

SceneObject::SceneObject(Scene& scene, std::string object_name)
    : name(*this, std::move(object_name)), scene_(scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::set_active(bool active) {
    active_self_ = active;
    refresh_hierarchy();
}

void SceneObject::refresh_hierarchy() {
    const Transform* parent = transform.parent();
    const bool now = active_self_ && (!parent || parent->object().active_in_hierarchy_);
    // Besides their own flags the children depend only on this result, so an unchanged value ends
    // the walk.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    if (now) scene_.object_shown(*this);
    else scene_.object_hidden();
    for (Transform* child : transform.children()) child->object().refresh_hierarchy();
}

SceneObject* SceneObject::find_child(const std::string& child_name) const {
    for (Transform* child : transform.children()) {
        SceneObject& o = child->object();
        // A destroyed child hides its whole subtree from the search.
        if (!o.alive()) continue;
        if (o.name == child_name) return &o;
        if (SceneObject* found = o.find_child(child_name)) return found;
    }
    return nullptr;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    scene_.register_component(c);
}

}  // namespace engine
