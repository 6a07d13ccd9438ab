#pragma once
// A running scene: owns its objects, runs their frames and timed routines.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/hook_list.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_system.h"
#include "platform/core/time.h"

namespace engine {

class Scene;

// Builds an object tree in a scene and returns its root.
using Template = std::function<SceneObject&(Scene&)>;

class Scene {
public:
    explicit Scene(int number = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int number() const { return number_; }
    // Unique for the process: a new scene never has the serial of an earlier
    // one, even where it reuses its address.
    std::uint64_t serial() const { return serial_; }

    // The main car as the content names it (the script driver's `touch OBJ
    // car`); null when there is none or it was destroyed.
    void set_main_car(SceneObject* car) { main_car_.reset(car); }
    SceneObject* main_car() const { return main_car_.get(); }

    SceneObject& create(const std::string& name, SceneObject* parent = nullptr);
    // Builds the template at a world position and rotation; its components
    // are awakened before clone returns.
    SceneObject& clone(const Template& tmpl, const Vec3& position, const Quat& rotation,
                       SceneObject* parent = nullptr);
    // Silences the object and its descendants at once (or after delay seconds)
    // and frees them at the end of the frame.
    void destroy(SceneObject& object, float delay = 0.0f);
    void destroy(Component& component);

    // Live lookups: destroyed objects are never found. Inactive ones are.
    SceneObject* find(const std::string& name) const;
    SceneObject* find_with_tag(const std::string& tag) const;
    std::vector<SceneObject*> find_all_with_tag(const std::string& tag) const;
    template <typename T>
    T* find_component() const {
        for (Component* c : components_of<T>())
            if (c->alive() && c->object().alive()) return static_cast<T*>(c);
        return nullptr;
    }
    template <typename T>
    std::vector<T*> find_components() const {
        std::vector<T*> out;
        for (Component* c : components_of<T>())
            if (c->alive() && c->object().alive()) out.push_back(static_cast<T*>(c));
        return out;
    }
    // f(t) for every live T (enabled, on a live object active in the
    // hierarchy), in creation order, without looking at other classes.
    template <typename T, typename F>
    void for_each_live_of(F&& f) const {
        const std::vector<Component*>& list = components_of<T>();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->is_live()) f(*static_cast<T*>(list[i]));
    }

    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // The scene's subsystem of type T, created on first use; also safe while
    // the scene runs a frame (the frame's loops over systems index them).
    template <typename T>
    T& system() {
        auto it = systems_index_.find(typeid(T));
        if (it != systems_index_.end()) return static_cast<T&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<T>(*this));
        systems_index_[typeid(T)] = systems_.size() - 1;
        return static_cast<T&>(*systems_.back());
    }
    template <typename T>
    T* find_system() const {
        auto it = systems_index_.find(typeid(T));
        return it == systems_index_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    // Load step: runs the builder, then awake() of every component in creation order.
    void build(const std::function<void(Scene&)>& builder);

    // One frame of dt seconds: due removals, starts, fixed steps, updates,
    // routines, late updates, then the frame's destroyed objects are freed.
    void run_frame(float dt);
    // One fixed step: fixed_update() of every live component, then every
    // system's step (physics and its contact events).
    void run_one_fixed_step();
    // Calls on_application_quit() of every component.
    void quit();

    RoutineScheduler& routines() { return routines_; }

    // Fixed steps owed are capped so a long stall does not run away.
    static constexpr float fixed_step = fixed_step_seconds;
    static constexpr int max_fixed_steps_per_frame = 8;

    // Called by every component hook dispatch: a loop over live components.
    template <typename F>
    void for_each_live(F&& f) {
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c->is_live()) f(*c);
        }
    }

private:
    friend class SceneObject;
    friend class Tag;
    friend class ObjectName;
    // The components that are a T (its subclasses too), in creation order,
    // destroyed ones included until freed. Kept up to date on use: new
    // components are looked at once, a free of destroyed ones starts afresh.
    template <typename T>
    const std::vector<Component*>& components_of() const {
        static_assert(std::is_base_of_v<Component, T>);
        TypedList& list = typed_list(component_type_index<T>());
        if (list.generation != frees_) {
            list.items.clear();
            list.scanned = 0;
            list.generation = frees_;
        }
        for (; list.scanned < components_.size(); ++list.scanned)
            if (component_cast<T>(components_[list.scanned])) list.items.push_back(components_[list.scanned]);
        return list.items;
    }
    struct TypedList {
        std::vector<Component*> items;
        std::size_t scanned = 0;       // of components_
        std::uint64_t generation = 0;  // frees_ when it was begun
    };
    TypedList& typed_list(int type) const;
    void register_component(Component& c);
    void flush_awake();
    void start_pending();
    // Puts a new component in the hook's list unless its class lacks the hook.
    void join_hook(HookList& list, Hook hook, Component& c);
    // The same for a component of an object that is shown again.
    void rejoin_hook(HookList& list, Hook hook, Component& c);
    // Calls the hook of every live component in its list, in creation order,
    // and drops the components whose class turned out not to have it.
    void run_hook(HookList& list, Hook hook, void (Component::*call)());
    // The object became active in the hierarchy / stopped being.
    void object_shown(SceneObject& object);
    void object_hidden() { hidden_since_parked_ = true; }
    // Takes the components of hidden objects out of the hook lists.
    void park_hidden();
    void run_fixed_steps(float dt);
    void free_destroyed();
    template <typename F>
    void for_each_system(F&& f) {
        for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
    }
    void destroy_now(SceneObject& object);
    // Moves the object from the list of its old tag to that of its tag.
    void retag(SceneObject& object, const std::string& was);
    // The same for its name.
    void rename(SceneObject& object, const std::string& was);

    int number_;
    std::uint64_t serial_;
    Ref<SceneObject> main_car_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::uint64_t objects_made_ = 0;
    // The tagged objects by tag, in creation order (the untagged are not kept).
    std::unordered_map<std::string, std::vector<SceneObject*>> tagged_;
    // Every object by name, in creation order; a name no object bears is dropped.
    std::unordered_map<std::string, std::vector<SceneObject*>> named_;
    std::vector<Component*> components_;
    // Counts the frees that took components out of components_.
    std::uint64_t frees_ = 0;
    mutable std::deque<TypedList> typed_;  // by class number; grows without moving
    std::vector<Component*> pending_awake_;
    HookList not_started_{1};
    HookList fixed_update_list_{2};
    HookList update_list_{4};
    HookList late_update_list_{8};
    std::uint64_t next_order_ = 0;
    bool hidden_since_parked_ = false;
    int build_depth_ = 0;
    bool flushing_awake_ = false;
    bool destroyed_pending_ = false;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayed_destroys_;
    double fixed_owed_ = 0.0;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, std::size_t> systems_index_;
};

}  // namespace engine
