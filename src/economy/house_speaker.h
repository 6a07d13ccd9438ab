#pragma once
// What the house dealer and the sellers share: a speech window shown while the
// camera is near, a button, and leaving the city once the player is far.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

class house_speaker : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> UI_dealer_dialog;
    engine::Ref<engine::Text> text_dialog;
    engine::Ref<engine::SceneObject> UI_game_buttonBuyHouse;
    engine::Ref<engine::Text> UI_game_buttonBuyHouse_text;

    // Found by name.
    engine::Ref<engine::SceneObject> garage_controller;
    engine::Ref<engine::SceneObject> main_camera;

    std::string player_name;
    int dialog_stage = 0;

    // Set in the scene, in metres.
    float dialog_distance = 0.0f;
    float leave_distance = 0.0f;

    // Removes the speaker with its speech window and button.
    void remove_self();

protected:
    // Every 0.5 s: the speech window is shown while the camera is nearer
    // than dialog_distance.
    engine::Routine Check_player_distance();
    // Every 2.5 s: once the camera is farther than leave_distance, removes
    // the speaker.
    engine::Routine my_destroy();
};
