#pragma once
// A pickup: money, a gold part or nothing, decided when it is made. It spins
// until the player walks or drives through it.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class moneta : public engine::Component {
public:
    // Set in the scene (child objects of the pickup).
    engine::Ref<engine::SceneObject> moneymodel;
    engine::Ref<engine::SceneObject> goldpartmodel;
    engine::Ref<engine::SceneObject> moneyLight;
    engine::Ref<engine::SceneObject> goldpartLight;
    engine::Template ring_sound_destroy;
    // What a money pickup credits, both ends included.
    int money_min = 0;  // set in the scene, as is money_max
    int money_max = 0;

    float random_chance = 0.0f;
    float rotate_y = 0.0f;
    bool crystal_change = false;
    bool money_change = false;

    // Set in the scene: rolls 1..roll_max, up to empty_up_to nothing,
    // roll_max a gold part, the rest money; degrees a second of spin.
    int roll_max = 0;
    int empty_up_to = 0;
    float spin_speed = 0.0f;

    void awake() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    bool taken_ = false;
};
