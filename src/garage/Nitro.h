#pragma once
// Nitro boost of the player's car: once every secret pack is found, a press
// triples the engine power and raises the forward speed limit by 30 % for a
// while, then the button comes back after a reload. Sits on the player's car.

#include "common/collection.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"

namespace engine {
class SceneObject;
}

class Nitro : public engine::Component {
public:
    inline static bool& nitro_unlocked = common::Collection::nitro_unlocked;

    // Set in the scene: the boost's engine power and speed limit factors.
    float power_factor = 0.0f;
    float speed_factor = 0.0f;

    bool nitro = false;  // a boost or its reload is under way
    float nitro_timer = 0.0f;
    float nitro_maxtimer = 0.0f;  // set in the scene, as is the reload time
    float nitro_reload_curtimer = 0.0f;
    float nitro_reload_maxtimer = 0.0f;
    float carPowerSaveFloat = 0.0f;
    float carSpeedSaveFloat = 0.0f;

    engine::Ref<engine::SceneObject> nitro_button, nitro_panel, nitro_panel_line;
    engine::Ref<engine::SceneObject> nitro_effect_1, nitro_effect_2;
    engine::Ref<engine::AudioSource> nitro_sound;

    void start() override;
    void update() override;

    void Nitro_begin();

private:
    void set_bar(float fraction);
};
