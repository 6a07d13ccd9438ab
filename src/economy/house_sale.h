#pragma once
// A seller at one of the three houses: offers it for a fixed price and, once
// bought, marks it the player's and starts its income.

#include <array>
#include <string>

#include "economy/house_speaker.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

class house_sale : public house_speaker {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> mission_round;
    int count_this_house = 0;
    int price = 0;
    // What the bought house pays each minute, as the seller says it.
    int income_per_minute = 0;
    engine::Ref<engine::SceneObject> purchased_house1;
    engine::Ref<engine::SceneObject> purchased_house2;
    engine::Ref<engine::SceneObject> purchased_house3;
    engine::ClipRef click;
    engine::ClipRef buy_house;

    // dialog_stage: 1..3 while for sale (the house's number), 4 once sold.
    static constexpr int sold_stage = 4;

    void start() override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    void UpdateInformation();
    void ButtonBuyHouse();

private:
    engine::Ref<engine::SceneObject> owned_object() const;
    void play(const engine::ClipRef& clip);
};
