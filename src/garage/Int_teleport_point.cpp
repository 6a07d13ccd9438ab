/*
 * Acts on whatever enters a trigger volume: on_trigger_enter() filters the collider, then
 * Teleport() moves the character, starts the fade through the garage controller and sets the
 * lighting for the chosen side. References are checked before use, so a doorway with some left
 * empty still does its other steps.
 */
#include "garage/Int_teleport_point.h"

#include "garage/Garage_controller.h"
#include "platform/core/scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/vehicle_kit/get_in_sensor.h"

namespace {
const engine::Color interior_ambient{0.2f, 0.2f, 0.2f, 1};
const engine::Color city_ambient{0.65f, 0.65f, 0.65f, 1};
}  // namespace

void Int_teleport_point::start() {
    // The character the game kept is the one that carries the get-in sensor.
    if (!main_player)
        if (auto* sensor = scene().find_component<engine::GetInSensor>()) main_player = sensor->object();
    // Settles the lights for a game that begins near the room: at 10 units they go on, at 18 or
    // more they go off.
    if (int_lights && main_player)
        int_lights->set_active(engine::distance(main_player->transform.position(), int_lights->transform.position()) <
                               lit_distance);
}

void Int_teleport_point::on_trigger_enter(engine::Collider& other) {
    if (other.object().tag != "Player") return;
    const auto* sensor = other.object().get<engine::GetInSensor>();
    // A Player collider without a sensor also passes, and main_player is moved, not the collider
    // that entered.
    if (!(sensor && sensor->seated())) Teleport();
}

void Int_teleport_point::Teleport() {
    if (main_player && teleport_point) main_player->transform.set_position(teleport_point->transform.position());
    if (garage_controller_object)
        if (auto* g = garage_controller_object->get<Garage_controller>()) g->BlackOutDisplay();
    if (teleport_to_int) {
        engine::system().ambient_light = interior_ambient;
        if (int_lights) int_lights->set_active(true);
    }
    if (teleport_to_city) {
        engine::system().ambient_light = city_ambient;
        if (int_lights) int_lights->set_active(false);
    }
}
