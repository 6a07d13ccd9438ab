#pragma once
// The garage's sliding door. While the player stands in front of it a button
// offers to open or close it; the door then slides up (or down) with a motor
// sound, and closing pauses while a car stands under it.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace engine {
class SceneObject;
}

// On the door itself: whether a car stands in the door's volume.
class GarageDoorsCollider : public engine::Component {
public:
    bool check_carCollider = false;

    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
};

// On the volume in front of the door, with the motor's audio source.
class GarageDoors : public engine::Component {
public:
    // Set in the scene: world units a second, and how near counts as there.
    float door_speed = 0.0f;
    float arrive_distance = 0.0f;

    engine::Ref<engine::SceneObject> garage_door;
    float garage_up_offset = 0.0f;  // set in the scene
    engine::Ref<engine::SceneObject> button_door;
    engine::Ref<engine::Text> button_door_text;
    engine::ClipRef garageautomoving_sound;
    engine::Ref<engine::SceneObject> garage_controller;

    bool door_opened = false;
    engine::Vec3 garagedoor_startpos{0, 0, 0};
    engine::Vec3 garagedoor_finishpos{0, 0, 0};
    bool open_door_action = false;
    bool close_door_action = false;

    void start() override;
    void fixed_update() override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    void ButtonOpenGarage();

private:
    // Moves the door towards target; true once it has arrived.
    bool move_door_towards(const engine::Vec3& target);
    engine::AudioSource* motor() const;
};
