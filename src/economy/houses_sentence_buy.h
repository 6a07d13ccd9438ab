#pragma once
// The house dealer: greets the player on foot, and on acknowledgement makes
// the three sellers appear. At every city entry it restores the houses the
// player owns and their income.

#include <array>
#include <string>

#include "economy/house_speaker.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

class houses_sentence_buy : public house_speaker {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> house_sale_01;
    engine::Ref<engine::SceneObject> house_sale_02;
    engine::Ref<engine::SceneObject> house_sale_03;
    engine::Ref<engine::SceneObject> purchased_house1;
    engine::Ref<engine::SceneObject> purchased_house2;
    engine::Ref<engine::SceneObject> purchased_house3;
    engine::Ref<engine::Text> table_purchased_house_1;
    engine::Ref<engine::Text> table_purchased_house_2;
    engine::Ref<engine::Text> table_purchased_house_3;

    // dialog_stage: 0 greeting, 1 houses marked.
    int sentence_buy_house = 0;
    int sex_charact = 0;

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
};
