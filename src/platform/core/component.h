#pragma once
// Base of every behaviour attached to a scene object. All hooks are optional.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {

class Collider;
struct Collision;
class Scene;
class SceneObject;
class Transform;

// The frame hooks a scene calls through its per-hook lists.
enum class Hook : unsigned char { update = 1, fixed_update = 2, late_update = 4, start = 8 };

class Component : public Lifetime {
public:
    virtual ~Component() = default;

    // The default frame hooks do nothing and tell the scene so: a class that
    // does not override one is called once and then left out of that list.
    virtual void awake() {}
    virtual void start() { lacks(Hook::start); }
    virtual void update() { lacks(Hook::update); }
    virtual void fixed_update() { lacks(Hook::fixed_update); }
    virtual void late_update() { lacks(Hook::late_update); }
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(const Collision&) {}
    virtual void on_application_quit() {}
    virtual void on_destroy() {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;

    // Enabled and on an object that is active in the hierarchy and not destroyed.
    bool is_live() const;

    // Runs the routine at once up to its first wait; it is owned by this
    // component and ends with it.
    void start_routine(Routine routine);
    void stop_all_routines();

    bool enabled = true;

    bool has_hook(Hook h) const { return (lacking_ & static_cast<unsigned char>(h)) == 0; }
    // The number of this component's own class (see component_cast).
    int type_index() const { return type_index_; }
    // Its place in its scene's creation order.
    std::uint64_t creation_order() const { return order_; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class HookList;
    void lacks(Hook h) { lacking_ |= static_cast<unsigned char>(h); }

    SceneObject* object_ = nullptr;
    int type_index_ = -1;
    unsigned char lacking_ = 0;
    unsigned char listed_ = 0;      // the scene's hook lists it is in
    std::uint64_t order_ = 0;       // creation order in its scene
    bool started_ = false;
    bool destroyed_ = false;
};

// A number per component class, handed out on first use.
int next_component_type_index();
template <typename T>
int component_type_index() {
    static const int index = next_component_type_index();
    return index;
}

// c as a T, or null: dynamic_cast once per pair of classes, then a lookup.
template <typename T>
T* component_cast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        const int type = c->type_index();
        if (type == component_type_index<T>()) return static_cast<T*>(c);
        if (type < 0) return dynamic_cast<T*>(c);
        static std::vector<signed char> answers;  // by the component's class: -1 not asked yet
        if (static_cast<std::size_t>(type) >= answers.size()) answers.resize(type + 1, -1);
        signed char& answer = answers[type];
        if (answer < 0) answer = dynamic_cast<T*>(c) ? 1 : 0;
        return answer ? static_cast<T*>(c) : nullptr;
    }
}
template <typename T>
const T* component_cast(const Component* c) {
    return component_cast<T>(const_cast<Component*>(c));
}

}  // namespace engine
