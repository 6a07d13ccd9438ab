#pragma once
// Tells a player on foot near the car how to get in: a line of text (with
// the key on a keyboard) and a glowing mark on the ground at the driver's
// door, where the get-in button appears.

#include <string>

#include "common/language.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

class Get_in_hint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player;       // the character on foot
    engine::Ref<engine::SceneObject> car;
    engine::Ref<engine::SceneObject> hint_text;      // a text widget
    engine::Ref<engine::SceneObject> hint_backdrop;  // shown with the text
    engine::Ref<engine::SceneObject> door_mark;    // on the ground at the driver's door
    // Its language number picks the words; "Garage_controller" when empty.
    engine::Ref<engine::SceneObject> garage_controller;
    float near_distance = 0.0f;  // metres, set in the scene

    void update() override;

    // The line for a player near the car: at the door or not yet, with a
    // keyboard or on a touch screen.
    static const std::string& words(bool at_door, bool keyboard, common::Language language);
};
