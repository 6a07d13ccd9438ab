/*
 * Runs a timed boost for the car on the same object. Nitro_begin keeps the car's engine power and
 * speed limit and multiplies them; update counts the boost down, writes the kept values back and
 * then counts the reload. One bar serves both phases, draining during the boost and filling during
 * the reload. Until the unlock marker is found, update hides the button and panel and returns
 * before the timers.
 */
#include "garage/Nitro.h"

#include "common/scene_refs.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "common/save_keys.h"

using common::show;

namespace {
// The boost ends, and the button returns, this long before their timers run out.
constexpr float early_end = 0.5f;
}  // namespace

void Nitro::start() {
    nitro_unlocked = save_keys::exists(engine::prefs(), save_keys::nitro_unlocked);
    nitro_timer = 0.0f;
    nitro_reload_curtimer = nitro_reload_maxtimer;
    show(nitro_effect_1, false);
    show(nitro_effect_2, false);
}

void Nitro::set_bar(float fraction) {
    if (!common::check_set(*this, nitro_panel_line, "nitro_panel_line")) return;
    nitro_panel_line->transform.set_local_scale({fraction, 1, 1});
    if (auto* image = nitro_panel_line->get<engine::Image>()) image->fill = fraction;
}

void Nitro::Nitro_begin() {
    auto* car = object().get<engine::VehicleCar>();
    // Only a driven car boosts, and not twice over.
    if (!car || !car->has_driver || nitro) return;
    nitro = true;
    // Kept before the factors are applied, because update writes exactly these values back when
    // the boost ends.
    carPowerSaveFloat = car->engine_power;
    carSpeedSaveFloat = car->max_speed;
    car->engine_power = power_factor * car->engine_power;
    car->max_speed = speed_factor * car->max_speed;
    nitro_timer = nitro_maxtimer;
    show(nitro_effect_1, true);
    show(nitro_effect_2, true);
    if (nitro_sound) nitro_sound->play();
}

void Nitro::update() {
    if (!nitro_unlocked) {
        show(nitro_button, false);
        show(nitro_panel, false);
        return;
    }
    show(nitro_button, !nitro);
    show(nitro_panel, nitro);

    const float dt = engine::time().delta();
    if (nitro_timer > 0.0f) {
        nitro_timer -= dt;
        set_bar(nitro_maxtimer > 0.0f ? nitro_timer / nitro_maxtimer : 0.0f);
        // Runs on each frame of the last half second, so the reload count stays near zero until
        // nitro_timer has run out.
        if (nitro_timer < early_end) {
            nitro_reload_curtimer = 0.0f;
            if (auto* car = object().get<engine::VehicleCar>()) {
                car->engine_power = carPowerSaveFloat;
                car->max_speed = carSpeedSaveFloat;
            }
            show(nitro_effect_1, false);
            show(nitro_effect_2, false);
            if (nitro_sound) nitro_sound->stop();
        }
    }
    // start sets the count equal to the maximum, so the first update passes here once and fills
    // the bar. With a reload of 10 s the button is released once the count exceeds 9.5.
    if (nitro_reload_curtimer <= nitro_reload_maxtimer) {
        nitro_reload_curtimer += dt;
        set_bar(nitro_reload_maxtimer > 0.0f ? nitro_reload_curtimer / nitro_reload_maxtimer : 1.0f);
        if (nitro_reload_curtimer > nitro_reload_maxtimer - early_end) nitro = false;
    }
}
