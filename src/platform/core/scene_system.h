#pragma once
// A subsystem that lives with a scene and joins its frame: physics, audio
// bookkeeping, navigation. Created on first use through Scene::system<T>().

namespace engine {

class Component;
class SceneObject;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After every fixed_update of a fixed step: simulate and raise contacts.
    virtual void fixed_step(float /*dt*/) {}
    // After the frame's updates and routines.
    virtual void late_step() {}
    // The object was destroyed; it must raise and receive nothing more.
    virtual void on_object_destroyed(SceneObject&) {}
    // One component was destroyed on its own (its object lives on).
    virtual void on_component_destroyed(Component&) {}
};

}  // namespace engine
