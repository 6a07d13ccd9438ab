#pragma once
// The house dealer: greets the player on foot, and on acknowledgement makes
// the three sellers appear. At every city entry it restores the houses the
// player owns and their income.

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

class houses_sentence_buy : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> UI_dealer_dialog;
    engine::Ref<engine::Text> text_dialog;
    engine::Ref<engine::SceneObject> UI_game_buttonBuyHouse;
    engine::Ref<engine::Text> UI_game_buttonBuyHouse_text;
    engine::Ref<engine::SceneObject> house_sale_01;
    engine::Ref<engine::SceneObject> house_sale_02;
    engine::Ref<engine::SceneObject> house_sale_03;
    engine::Ref<engine::SceneObject> purchased_house1;
    engine::Ref<engine::SceneObject> purchased_house2;
    engine::Ref<engine::SceneObject> purchased_house3;
    engine::Ref<engine::Text> table_purchased_house_1;
    engine::Ref<engine::Text> table_purchased_house_2;
    engine::Ref<engine::Text> table_purchased_house_3;

    // Found by name.
    engine::Ref<engine::SceneObject> garage_controller;
    engine::Ref<engine::SceneObject> main_camera;

    std::string player_name;
    int sentence_buy_house = 0;
    int dialog_stage = 0;
    int sex_charact = 0;

    static constexpr float dialog_distance = 20.0f;
    static constexpr float leave_distance = 40.0f;
    static constexpr int prompt_houses_marked = 2;

    void awake() override;
    void start() override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    void UpdateInformation();
    void ButtonUnderstand();

private:
    std::array<engine::Ref<engine::SceneObject>, 3> sellers() const;
    std::array<engine::Ref<engine::SceneObject>, 3> owned() const;
    void show_sellers(bool on);
    void remove_self();
    engine::Routine Check_player_distance();
    engine::Routine my_destroy();
};
