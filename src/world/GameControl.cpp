/*
 * Turns the shared on-screen inputs into the vehicle kit's controls, and opens and closes five car
 * parts for a player on foot. Each update counts down the get-in/get-out guard, sets the part
 * button and zones from opencar_trigger_control, advances the close-all swing and the single-part
 * swing, and last feeds the car and the on-foot characters. A press on the part button sets a flag
 * and a timer, which the following updates work off. Two routines begun in start() measure the
 * camera's distance to the car: one switches the part controls on and off, the other shuts parts
 * left open.
 */
#include "world/GameControl.h"

#include <algorithm>
#include <cmath>

#include "common/raises.h"
#include "common/scene_refs.h"
#include "common/garage_link.h"
#include "common/language.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/input.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/vehicle_kit/on_foot_control.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "world/Car_noexit_collider_controll.h"

using common::show;
using common::set_text;

using namespace engine;

namespace {
// The closed pose shared by the five parts. Open rotations are in the same local frame, so the
// boot swings 70 degrees about x, from -90 to -160.
const Vec3 closed_rotation{-90, 0, 0};

// The car parts 1..5 (boot, bonnet, front right, back right, back left door):
// the field of the part's object, its open rotation and labels.
struct CarPart {
    const char* field;
    Vec3 open_rotation;
    common::Words open;
    common::Words close;
};

const common::Words drive_label{"Drive", "За руль"};

// k must be 1 to 5 and is not checked here. zone_of, object_of, open_flag and part_open list the
// parts in this same order, so a part that is added or moved has to change in each of them.
const CarPart& part(int k) {
    static const CarPart table[5]{
        {"car_baggage", {-160, 0, 0}, {"Open boot", "Открыть багажник"}, {"Close boot", "Закрыть багажник"}},
        {"car_bonnet", {-25, 0, 0}, {"Open bonnet", "Открыть капот"}, {"Close bonnet", "Закрыть капот"}},
        {"car_FR_door", {-90, -65, 0}, {"Open door", "Открыть дверь"}, {"Close door", "Закрыть дверь"}},
        {"car_BR_door", {-90, -65, 0}, {"Open door", "Открыть дверь"}, {"Close door", "Закрыть дверь"}},
        {"car_BL_door", {-90, 65, 0}, {"Open door", "Открыть дверь"}, {"Close door", "Закрыть дверь"}},
    };
    return table[k - 1];
}

}  // namespace

Ref<SceneObject>& GameControl::zone_of(int k) {
    Ref<SceneObject>* zones[] = {&open_baggage_trigger, &open_bonnet_trigger, &open_FR_door_trigger,
                                 &open_BR_door_trigger, &open_BL_door_trigger};
    return *zones[k - 1];
}

Ref<SceneObject>& GameControl::object_of(int k) {
    Ref<SceneObject>* objects[] = {&car_baggage, &car_bonnet, &car_FR_door, &car_BR_door, &car_BL_door};
    return *objects[k - 1];
}

// Gives a reference, so the swing blocks change the stored flag through it. The flag holds the
// state from before a running swing and changes when that swing's timer runs out.
bool& GameControl::open_flag(int k) {
    bool* flags[] = {&baggageOpen, &bonnetOpen, &FRDoorOpen, &BRDoorOpen, &BLDoorOpen};
    return *flags[k - 1];
}

bool GameControl::part_open(int k) const {
    // Public callers may pass a number outside 1 to 5; it reads as closed instead of running past
    // the array.
    if (k < 1 || k > 5) return false;
    const bool flags[] = {baggageOpen, bonnetOpen, FRDoorOpen, BRDoorOpen, BLDoorOpen};
    return flags[k - 1];
}

common::Language GameControl::language() const { return common::language_on(garage_controller); }

void GameControl::start() {
    if (!garage_controller) garage_controller = scene().find(common::garage_controller_name);
    if (main_game_camera) vehicleCamera = main_game_camera->get<VehicleCamera>();
    // Stands in when main_game_camera is empty or carries no VehicleCamera.
    if (!vehicleCamera) vehicleCamera = scene().find_component<VehicleCamera>();
    opencar_trigger_control = 0;
    start_routine(Check_camera_and_car_distance());
    start_routine(Check_camera_and_car_distance2());
}

void GameControl::GetInVehicle() {
    // update() clamps the timer at exactly 0, so this test passes once guard_seconds have gone by
    // since the last change in either direction.
    if (drivingTimer != 0.0f) return;
    driving = true;
    drivingTimer = guard_seconds;
    Car_noexit_collider_controll::outcat_possible = true;
    close_all_elements = true;
    close_all_elements_timer = 3.0f;
    common::stop_prompt();
}

void GameControl::GetOutVehicle() {
    if (drivingTimer != 0.0f) return;
    driving = false;
    drivingTimer = guard_seconds;
    Car_noexit_collider_controll::outcat_possible = true;
}

void GameControl::CameraSwitch() {
    if (!common::check_set(*this, vehicleCamera, "vehicleCamera")) return;
    vehicleCamera->view_index += 1;
    // The index may equal the number of fixed views: with three of them it runs 0, 1, 2, 3 and
    // then back to 0.
    if (vehicleCamera->view_index > static_cast<int>(vehicleCamera->fixed_views.size())) vehicleCamera->view_index = 0;
}

void GameControl::Open_Car_Elements() {
    open_element = true;
    open_element_timer = 2.0f;
    // button_block set openclose together with the label, so the sound matches what the button
    // said: true means this press opens the part.
    const Ref<AudioSource>& sound = openclose ? openDoor : closeDoor;
    if (sound) sound->play();
}

void GameControl::update() {
    const float dt = time().delta();
    drivingTimer = std::max(0.0f, drivingTimer - dt);
    // Runs ahead of the two swing blocks, because they hide the part button that this call may
    // have just shown.
    button_block();
    close_all_block();
    single_part_block();
    feed_vehicle_kit();
}

void GameControl::button_block() {
    // The get-in button can show before the part buttons do: its label is
    // kept in the language at all times.
    const common::Language language = this->language();
    set_text(button_incar_text, common::pick(drive_label, language));
    if (!(active_open_elements && !driving)) {
        show(button_open_carElements, false);
        return;
    }
    if (opencar_trigger_control == 6) {
        show(button_open_carElements, false);
        for (int k = 1; k <= 5; ++k) show(zone_of(k), false);
    }
    if (opencar_trigger_control == 0) {
        show(button_open_carElements, false);
        for (int k = 1; k <= 5; ++k) show(zone_of(k), true);
        set_text(openbut_text, "");
    }
    const int k = opencar_trigger_control;
    // Left out during a swing: the flag still holds the old state then, and the button is to stay
    // hidden until the swing ends.
    if (k >= 1 && k <= 5 && !open_element) {
        show(button_open_carElements, true);
        for (int z = 1; z <= 5; ++z) show(zone_of(z), z == k);
        const CarPart& p = part(k);
        openclose = !open_flag(k);
        set_text(openbut_text, common::pick(openclose ? p.open : p.close, language));
    }
}

void GameControl::close_all_block() {
    if (!close_all_elements) return;
    show(button_open_carElements, false);
    close_all_elements_timer -= time().delta();
    // The flags choose which parts turn, so they are cleared after the time is up; clearing them
    // earlier would stop the parts half way.
    for (int k = 1; k <= 5; ++k)
        if (open_flag(k)) turn_towards(k, closed_rotation, close_all_speed);
    if (close_all_elements_timer <= 0.0f) {
        show(button_open_carElements, true);
        close_all_elements = false;
        for (int k = 1; k <= 5; ++k) open_flag(k) = false;
    }
}

void GameControl::single_part_block() {
    if (!open_element) return;
    show(button_open_carElements, false);
    open_element_timer -= time().delta();
    const int k = opencar_trigger_control;
    if (k >= 1 && k <= 5) {
        // Kept apart from opencar_trigger_control so that the right flag still flips below if the
        // player leaves the zone before the swing's time is up.
        current_trigger = k;
        if (open_flag(k)) turn_towards(k, closed_rotation, close_one_speed);
        else turn_towards(k, part(k).open_rotation, open_one_speed);
    }
    if (open_element_timer <= 0.0f) {
        show(button_open_carElements, true);
        if (current_trigger >= 1 && current_trigger <= 5) open_flag(current_trigger) = !open_flag(current_trigger);
        open_element = false;
    }
}

void GameControl::turn_towards(int k, const Vec3& euler, float speed) {
    const Ref<SceneObject>& part_object = object_of(k);
    if (!common::check_set(*this, part_object, part(k).field)) return;
    Transform& t = part_object->transform;
    // The step is speed times frame time: 60 degrees per second over a 0.02 s frame turns 1.2
    // degrees. The timers do not snap a part to its target, so the boot's 70 degrees need at least
    // 35 degrees per second to finish in the 2 seconds of a single swing.
    t.set_local_rotation(rotate_towards(t.local_rotation(), quat_from_euler(euler), speed * time().delta()));
}

// The kit reads the on-screen inputs (touch) or the keyboard (simple). In
// touch mode the keyboard stands in while the on-screen controls are idle,
// for a desktop.
void GameControl::feed_vehicle_kit() {
    VehicleCar* car = main_game_car ? main_game_car->get<VehicleCar>() : nullptr;
    const bool touch = controlMode == ControlMode::touch;
    if (car) {
        car->input_mode = touch ? DriveInput::touch : DriveInput::simple;
        if (touch) {
            DriveControls c;
            c.accel_forward = std::clamp(accelFwd, 0.0f, 1.0f);
            // Forward wins when both pedals are held, so the car never gets both at once from the
            // screen.
            c.accel_back = accelFwd == 0.0f ? std::clamp(accelBack, 0.0f, 1.0f) : 0.0f;
            c.steer = std::clamp(steerAmount, -1.0f, 1.0f);
            c.handbrake = brake;
            c.shift = shift;
            const bool idle = accelFwd == 0.0f && accelBack == 0.0f && steerAmount == 0.0f && !brake && !shift;
            if (idle) {
                const KeyboardAxes& k = input().keys;
                c.accel_forward = std::clamp(k.vertical, 0.0f, 1.0f);
                // One axis feeds both pedals: vertical at -0.6 clamps to 0 forward and gives 0.6
                // back.
                c.accel_back = std::clamp(-k.vertical, 0.0f, 1.0f);
                c.steer = std::clamp(k.horizontal, -1.0f, 1.0f);
                c.handbrake = k.handbrake;
                c.shift = k.shift;
            }
            car->controls = c;
        }
    }
    for (const Ref<SceneObject>& player : players()) {
        auto* control = player->get<OnFootControl>();
        if (!control) continue;
        control->input_mode = touch ? DriveInput::touch : DriveInput::simple;
        // The request stays set until a live character takes it, and clearing it at once keeps one
        // press from making several jumps.
        if (touch && jump && control->is_live()) {
            control->request_jump();
            jump = false;
        }
    }
}

const std::vector<Ref<SceneObject>>& GameControl::players() {
    constexpr const char* player_tag = "Player";
    // An empty list counts as stale, so the search repeats on each call until a tagged character
    // exists.
    const bool stale = players_.empty() || std::any_of(players_.begin(), players_.end(), [&](const Ref<SceneObject>& p) {
                           return !p || p->tag != player_tag;
                       });
    if (stale) {
        players_.clear();
        for (SceneObject* player : scene().find_all_with_tag(player_tag)) players_.emplace_back(player);
    }
    return players_;
}

float GameControl::camera_car_distance() const {
    if (!common::check_set(*this, main_game_camera, "main_game_camera") ||
        !common::check_set(*this, main_game_car, "main_game_car"))
        return 1e9f;
    return distance(main_game_camera->transform.position(), main_game_car->transform.position());
}

Routine GameControl::Check_camera_and_car_distance() {
    while (true) {
        co_await wait_seconds(2.5f);
        // Measured every 2.5 seconds, so the part button can lag that long behind the camera
        // coming within 15 units or leaving.
        active_open_elements = camera_car_distance() <= 15.0f;
    }
}

Routine GameControl::Check_camera_and_car_distance2() {
    while (true) {
        co_await wait_seconds(8.0f);
        if (camera_car_distance() > 70.0f) {
            close_all_elements = true;
            close_all_elements_timer = 2.0f;
        }
    }
}
