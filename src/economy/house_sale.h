#pragma once
// A seller at one of the three houses: offers it for a fixed price and, once
// bought, marks it the player's and starts its income.

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

class house_sale : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> UI_dealer_dialog;
    engine::Ref<engine::Text> text_dialog;
    engine::Ref<engine::SceneObject> UI_game_buttonBuyHouse;
    engine::Ref<engine::Text> UI_game_buttonBuyHouse_text;
    engine::Ref<engine::SceneObject> mission_round;
    int count_this_house = 0;
    int price = 0;
    engine::Ref<engine::SceneObject> purchased_house1;
    engine::Ref<engine::SceneObject> purchased_house2;
    engine::Ref<engine::SceneObject> purchased_house3;
    engine::ClipRef click;
    engine::ClipRef buy_house;

    // Found by name.
    engine::Ref<engine::SceneObject> garage_controller;
    engine::Ref<engine::SceneObject> main_camera;

    std::string player_name;
    // 1..3 while for sale (the house's number), 4 once sold.
    int dialog_stage = 0;

    static constexpr int sold_stage = 4;
    static constexpr float dialog_distance = 20.0f;
    static constexpr float leave_distance = 40.0f;

    void start() override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    void UpdateInformation();
    void ButtonBuyHouse();
    // Removes the seller with its speech window and button.
    void remove_self();

private:
    engine::Ref<engine::SceneObject> owned_object() const;
    void play(const engine::ClipRef& clip);
    engine::Routine Check_player_distance();
    engine::Routine my_destroy();
};
