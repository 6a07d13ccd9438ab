/*
 * Turns the tagged trigger volumes around the character into one number, opencar_trigger_control,
 * on the shared GameControl.manager. While the character stays in a volume its number is written
 * again and again, and leaving one writes 0. Each handler runs the GetInSensor version first, then
 * adds its own tags. The sea sound is driven from enter and exit alone and needs no GameControl.
 */
#include "world/Player_getin_sensor.h"

#include "common/scene_refs.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "world/GameControl.h"

using namespace engine;

namespace {
// 1..5 for a part zone's tag, else 0.
int part_zone(const std::string& tag) {
    const auto& tags = Player_getin_sensor::part_zone_tags();
    // The number is the tag's position plus one: "OpenCar_FRDoorTrigger" is at index 2, so it
    // gives 3. Reordering the array therefore changes the numbers GameControl receives.
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (tags[i] == tag) return static_cast<int>(i) + 1;
    return 0;
}
}  // namespace

const std::array<std::string, 5>& Player_getin_sensor::part_zone_tags() {
    static const std::array<std::string, 5> tags{"OpenCar_BaggageTrigger", "OpenCar_BonnetTrigger",
                                                 "OpenCar_FRDoorTrigger", "OpenCar_BRDoorTrigger",
                                                 "OpenCar_BLDoorTrigger"};
    return tags;
}

bool Player_getin_sensor::wants_to_drive() const { return GameControl::driving; }

void Player_getin_sensor::on_trigger_enter(Collider& other) {
    GetInSensor::on_trigger_enter(other);
    if (other.object().tag == sea_zone_tag && sea_sound && !sea_sound->is_playing()) sea_sound->play();
}

void Player_getin_sensor::on_trigger_stay(Collider& other) {
    GetInSensor::on_trigger_stay(other);
    GameControl* control = GameControl::manager;
    if (!common::check_set(*this, control, "GameControl")) return;
    const std::string& tag = other.object().tag;
    if (tag == handle_tag) {
        // The handle's 6 follows the five part numbers and, unlike them, is written even while
        // open_element is set.
        control->opencar_trigger_control = 6;
        if (control->getInVehicle) control->getInVehicle->set_active(true);
        return;
    }
    if (const int k = part_zone(tag); k > 0 && !control->open_element) control->opencar_trigger_control = k;
}

void Player_getin_sensor::on_trigger_exit(Collider& other) {
    GetInSensor::on_trigger_exit(other);
    const std::string& tag = other.object().tag;
    // Handled before the GameControl lookup, so the sound stops even when there is no manager.
    if (tag == sea_zone_tag) {
        if (sea_sound) sea_sound->stop();
        return;
    }
    GameControl* control = GameControl::manager;
    if (!common::check_set(*this, control, "GameControl")) return;
    if (tag == handle_tag) {
        if (control->getInVehicle) control->getInVehicle->set_active(false);
        control->opencar_trigger_control = 0;
    } else if (part_zone(tag) > 0) {
        // Leaving one zone clears the number even if another still holds the character; the next
        // stay call for that other zone writes it again.
        control->opencar_trigger_control = 0;
    }
}
