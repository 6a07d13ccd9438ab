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
    // The buy button's colour while the wallet pays for the house, and not.
    engine::Color can_buy_colour{0.2f, 0.7f, 0.3f, 0.95f};
    engine::Color cannot_buy_colour{0.55f, 0.3f, 0.28f, 0.95f};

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
