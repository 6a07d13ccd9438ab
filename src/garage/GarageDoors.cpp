/*
 * Slides a garage door between the position it has at start and one raised by an offset. The
 * trigger handlers show the button and choose its words; a press sets an open or a close request,
 * which fixed_update carries out step by step until the door arrives. door_opened changes only on
 * arrival, so it tells the last end position reached, not the direction of travel.
 */
#include "garage/GarageDoors.h"

#include "common/language.h"
#include "common/scene_refs.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

using common::show;

namespace {
bool tagged(const engine::Collider& c, const char* tag) { return c.object().tag == tag; }
}  // namespace

void GarageDoorsCollider::on_trigger_stay(engine::Collider& other) {
    if (tagged(other, "Vehicle")) check_carCollider = true;
}

// With two cars in the volume, one leaving clears the flag until the next stay report for the
// other.
void GarageDoorsCollider::on_trigger_exit(engine::Collider& other) {
    if (tagged(other, "Vehicle")) check_carCollider = false;
}

void GarageDoors::start() {
    garage_controller = scene().find("Garage_controller");
    if (garage_door) {
        // The scene has to place the door closed: this position is kept as the closed one and the
        // raised one is derived from it.
        garagedoor_startpos = garage_door->transform.position();
        garagedoor_finishpos = garagedoor_startpos + engine::Vec3(0, garage_up_offset, 0);
    }
    if (engine::AudioSource* source = motor()) source->clip = garageautomoving_sound;
}

engine::AudioSource* GarageDoors::motor() const { return object().get<engine::AudioSource>(); }

namespace {
const common::Words open_garage{"Open garage", "Открыть гараж"};
const common::Words close_garage{"Close garage", "Закрыть гараж"};
}  // namespace

void GarageDoors::on_trigger_stay(engine::Collider& other) {
    if (!tagged(other, "Player")) return;
    // The button stays hidden while the door moves, so no reversal is offered halfway.
    if (open_door_action || close_door_action) {
        show(button_door, false);
        return;
    }
    common::set_text(button_door_text,
                     common::pick(door_opened ? close_garage : open_garage, common::language_on(garage_controller)));
    show(button_door, true);
}

void GarageDoors::on_trigger_exit(engine::Collider& other) {
    if (tagged(other, "Player")) show(button_door, false);
}

void GarageDoors::ButtonOpenGarage() {
    if (door_opened) {
        close_door_action = true;
        engine::log("CloseGarageDoor");
    } else {
        open_door_action = true;
        engine::log("OpenGarageDoor");
    }
    if (engine::AudioSource* source = motor()) source->play();
}

bool GarageDoors::move_door_towards(const engine::Vec3& target) {
    engine::Transform& door = garage_door->transform;
    const engine::Vec3 to_target = target - door.position();
    const float distance = glm::length(to_target);
    const float step = door_speed * engine::time().delta();
    // The last step lands on the target instead of passing it: with 0.05 to go and a step of 0.08
    // the door is put there exactly. A distance of zero also takes this branch, which avoids
    // dividing by it.
    door.set_position(distance <= step ? target : door.position() + to_target / distance * step);
    if (engine::distance(door.position(), target) > arrive_distance) return false;
    door.set_position(target);
    if (engine::AudioSource* source = motor()) source->stop();
    return true;
}

void GarageDoors::fixed_update() {
    if (!common::check_set(*this, garage_door, "garage_door")) return;
    if (open_door_action) {
        garage_door->set_active(true);
        if (move_door_towards(garagedoor_finishpos)) {
            open_door_action = false;
            door_opened = true;
            // An open door is not drawn and does not collide.
            garage_door->set_active(false);
        }
    }
    if (close_door_action) {
        // Opening ended by switching the door off, so it has to be active again before it comes
        // down.
        garage_door->set_active(true);
        const auto* under = garage_door->get<GarageDoorsCollider>();
        // With a car under the door the move is not called at all: the door keeps its height and
        // the request stays set, so closing resumes once the flag clears. A door without a
        // GarageDoorsCollider closes regardless.
        if (!(under && under->check_carCollider) && move_door_towards(garagedoor_startpos)) {
            close_door_action = false;
            door_opened = false;
        }
    }
}
