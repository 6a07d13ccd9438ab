#pragma once
// An entity of the running scene: name, tag, layer, active flag, transform and
// components.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;
class SceneObject;

// An object's tag: read as a plain string; setting it tells the scene, which
// keeps its objects by tag.
class Tag {
public:
    static constexpr const char* untagged = "Untagged";

    explicit Tag(SceneObject& owner) : owner_(owner) {}
    Tag(const Tag&) = delete;
    Tag& operator=(const Tag& other) { return *this = other.value_; }
    Tag& operator=(std::string value);

    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool operator==(const std::string& other) const { return value_ == other; }
    bool operator==(const char* other) const { return value_ == other; }

private:
    std::string value_ = untagged;
    SceneObject& owner_;
};

// An object's name: a plain string to read; assigning it tells the scene,
// which keeps its objects by name. The string's own editing calls are closed.
class ObjectName : public std::string {
public:
    ObjectName(SceneObject& owner, std::string value) : std::string(std::move(value)), owner_(owner) {}
    ObjectName(const ObjectName&) = delete;
    ObjectName& operator=(const ObjectName& other) { return *this = other.str(); }
    ObjectName& operator=(std::string value);
    ObjectName& operator=(const char* value) { return *this = std::string(value); }

    const std::string& str() const { return *this; }

private:
    using std::string::append;
    using std::string::assign;
    using std::string::clear;
    using std::string::erase;
    using std::string::insert;
    using std::string::pop_back;
    using std::string::push_back;
    using std::string::replace;
    using std::string::resize;
    using std::string::swap;
    using std::string::operator+=;
    SceneObject& owner_;
};

class SceneObject : public Lifetime {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    ObjectName name{*this, {}};
    Tag tag{*this};
    int layer = 0;
    Transform transform{*this};

    Scene& scene() const { return scene_; }

    void set_active(bool active);
    bool active_self() const { return active_self_; }
    // Kept up to date by set_active and Transform::set_parent.
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    // Not destroyed and active in the hierarchy.
    bool is_live() const { return alive() && active_in_hierarchy(); }

    template <typename T, typename... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->type_index_ = component_type_index<T>();
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = component_cast<T>(c.get()); t && c->alive()) return t;
        return nullptr;
    }

    // This object first, then its descendants depth first.
    template <typename T>
    T* get_in_children() const {
        if (T* t = get<T>()) return t;
        for (Transform* child : transform.children())
            if (T* t = child->object().get_in_children<T>()) return t;
        return nullptr;
    }

    template <typename T>
    void get_all_in_children(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = component_cast<T>(c.get()); t && c->alive()) out.push_back(t);
        for (Transform* child : transform.children()) child->object().get_all_in_children(out);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Its place in its scene's creation order.
    std::uint64_t creation_sequence() const { return sequence_; }

    // A child found by name among the descendants, or null.
    SceneObject* find_child(const std::string& child_name) const;

    // Its number in its scene, counted in creation order: the same in a
    // replay of the play, so that a message can name it.
    std::uint64_t id() const { return sequence_; }

private:
    friend class Scene;
    friend class Tag;
    friend class ObjectName;
    friend class Transform;
    std::uint64_t sequence_ = 0;  // creation order in its scene
    // Recomputes active_in_hierarchy, and that of the descendants when it changed.
    void refresh_hierarchy();
    void attach(std::unique_ptr<Component> component);
    void mark_destroyed() { end_lifetime(); }

    Scene& scene_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
