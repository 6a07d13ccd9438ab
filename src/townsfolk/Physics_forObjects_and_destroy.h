#pragma once
// A street prop that stands still, without physics, until a car or a person
// hits it: then it gains a rigid body and is knocked away, plays its break
// sound, may leave a clone of a template behind and is removed some seconds
// later. The hitter keeps most of its speed: a lamp post gives way, it is no
// wall.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"

namespace engine {
class Rigidbody;
}

class Physics_forObjects_and_destroy : public engine::Component {
public:
    bool vehicle_s = false;   // cars (tag "Vehicle") set it off
    bool humans_s = false;    // people (tags "Player", "Human") set it off
    float destroytime = 0.0f; // seconds from the first hit to the removal
    float mass_object = 1.0f;
    engine::ClipRef DestroySound;
    engine::Ref<engine::SceneObject> DestroyAudio;  // made at the hit
    bool template_spawn = false;
    engine::Template template_;

    void on_collision_enter(const engine::Collision& hit) override;

    // Whether this prop has been set off (it carries a rigid body).
    bool broken() const;

private:
    void break_prop(const engine::Collision& hit);
    void fly_off(const engine::Collision& hit, engine::Rigidbody& body, float kept);
    void leave_template();
};
