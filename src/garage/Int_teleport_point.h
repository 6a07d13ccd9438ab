#pragma once
// A doorway between the city and an interior room: walking in on foot moves the
// player to the matching point on the other side behind the blackout fade and
// switches the interior lights and the ambient light.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SceneObject;
}

class Int_teleport_point : public engine::Component {
public:
    // The room's lights are on at the first frame when the player is nearer
    // than this (world units); set in the scene.
    float lit_distance = 0.0f;

    bool teleport_to_int = false;
    bool teleport_to_city = false;
    engine::Ref<engine::SceneObject> teleport_point;
    engine::Ref<engine::SceneObject> int_lights;
    engine::Ref<engine::SceneObject> garage_controller_object;
    // Set by the scene; when empty, the character with the get-in sensor.
    engine::Ref<engine::SceneObject> main_player;

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;

    void Teleport();
};
