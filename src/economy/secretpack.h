#pragma once
// A numbered secret pack, found once in the whole game. The first, the
// half-way and the last find raise prompts; the half-way and the last pay a
// bonus; the last unlocks nitro.

#include "economy/secretpack_toast.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class secretpack : public engine::Component {
public:
    // Set in the scene; different for every pack.
    int pack_nomber = 0;
    engine::Template ring_sound_destroy;
    int bonus_money = 0;  // set in the scene
    // Says the count in the city; set in the scene.
    engine::Ref<Secretpack_toast> toast;

    float rotate_y = 0.0f;

    static constexpr int prompt_first = 7;
    static constexpr int prompt_half = 8;
    static constexpr int prompt_all = 9;
    float spin_speed = 0.0f;  // degrees a second, set in the scene

    void start() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    void count_find();
    bool taken_ = false;
};
