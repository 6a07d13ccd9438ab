#pragma once
// The kit's get-in sensor on the player's character, with this game's
// additions: the driving request is GameControl.driving; the volumes the
// character stands in tell GameControl which car part (or the driver's door
// handle) is at hand; the sea zones start and stop the sea ambience.

#include <array>
#include <string>

#include "platform/core/ref.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/get_in_sensor.h"

class Player_getin_sensor : public engine::GetInSensor {
public:
    engine::Ref<engine::AudioSource> sea_sound;

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    // The tags of the part zones, for opencar_trigger_control 1..5.
    static const std::array<std::string, 5>& part_zone_tags();
    static constexpr const char* sea_zone_tag = "sea_zone";

protected:
    bool wants_to_drive() const override;
};
