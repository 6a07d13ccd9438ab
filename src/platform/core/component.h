#pragma once
// Base of every behaviour attached to a scene object. All hooks are optional.

#include <string>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {

class Collider;
struct Collision;
class Scene;
class SceneObject;
class Transform;

class Component : public Lifetime {
public:
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixed_update() {}
    virtual void late_update() {}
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

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
