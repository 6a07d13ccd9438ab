/*
 * Restores the saved world at load and keeps the save current during play. awake() picks the
 * character, places car and player, removes drops already collected and starts three endless
 * routines; start() then moves the car if it stands inside scenery. The position and rotation
 * fields are records between the scene and the preferences: record_places() fills them from the
 * transforms, and the save methods write them out. So recording has to come before saving, both in
 * the 2.5 s check and at quit. update() drives the minimap icon and the timers that follow a
 * find-car press.
 */
#include "world/Game_controller.h"

#include "common/raises.h"
#include "common/scene_refs.h"
#include "common/wallet.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/vehicle_kit/cameras.h"
#include "world/GameControl.h"
#include "common/save_keys.h"
#include "world/saved_place.h"
#include "world/scenery_overlap.h"

using common::show;

using namespace engine;
namespace keys = save_keys;

namespace {

// Pairs a save key with the scene object it makes needless. The key is held by reference, so it
// has to outlive the table.
struct CollectedDrop {
    const keys::Key& key;
    const char* object_name;
};

const CollectedDrop collected_drops[] = {
    {keys::unlock_wheel3_save, "Drop_wheel03"},
    {keys::unlock_wheel4_save, "Drop_wheel04"},
    {keys::unlock_wheel5_save, "Drop_wheel05"},
    {keys::unlock_spoiler2_save, "Drop_spoiler02"},
    {keys::unlock_spoiler3_save, "Drop_spoiler03"},
};

}  // namespace

void Game_controller::awake() {
    // Comes first because it can replace main_game_player, which the next call places in the
    // world.
    choose_character();
    place_car_and_player();
    show(button_find_teleport_car, false);
    if (horn_2) horn_2->stop();
    remove_collected_drops();
    // The routines wait before their first pass, so none of them saves or rescues anything while
    // the scene is still being set up here.
    start_routine(Save_money_diamond());
    start_routine(Check_player_position());
    start_routine(Check_player_and_car_distance());
}

// Every collider has joined the physics world by the first frame.
void Game_controller::start() { move_car_out_of_scenery(); }

namespace {
Footprint car_footprint(SceneObject& car) {
    Footprint f;
    for (const auto& c : car.components())
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->is_trigger) {
            f.half_width = box->size.x / 2;
            f.half_length = box->size.z / 2;
            break;
        }
    return f;
}
}  // namespace

// A car saved inside a wall (after a crash, say) comes back at the nearest
// find-car place that is free instead.
void Game_controller::move_car_out_of_scenery() {
    if (!common::check_set(*this, main_game_car, "main_game_car")) return;
    PhysicsWorld& world = scene().system<PhysicsWorld>();
    Transform& car = main_game_car->transform;
    const Footprint size = car_footprint(*main_game_car);
    const auto in_scenery = [&](const Vec3& at, float yaw) {
        // The car itself is handed over with its footprint, as its own colliders stand at the
        // place being tested.
        return footprint_in_scenery(world, at, yaw, size, main_game_car.get());
    };
    if (!in_scenery(car.position(), car.euler_angles().y)) return;
    const Vec3 saved = car.position();
    SceneObject* nearest = nullptr;
    float nearest_distance = 0.0f;
    for (const Ref<SceneObject>& point : teleport_points) {
        if (!point) continue;
        const float d = distance(saved, point->transform.position());
        // The cheap distance test runs before the physics query, so a point no nearer than the
        // best free one so far is never queried. With points at 30, 50 and 20 units, all free, the
        // second is skipped and the third wins.
        if (nearest && d >= nearest_distance) continue;
        if (in_scenery(point->transform.position(), point->transform.euler_angles().y)) continue;
        nearest = point.get();
        nearest_distance = d;
    }
    // With no free point the car stays where it was saved.
    if (!nearest) return;
    car.set_local_position(nearest->transform.position());
    car.set_local_rotation(nearest->transform.local_rotation());
    // The records were read from the save, so they are brought in line with the move.
    maincar_position = car.local_position();
    maincar_rotation = car.local_euler_angles();
    // A player saved in the car was placed by its old position, so the character is set at the
    // spawn point again after the move.
    if (keys::read_int(prefs(), keys::player_incar) == 1 && main_game_player && point_player_spawn_near_car)
        main_game_player->transform.set_local_position(point_player_spawn_near_car->transform.position());
    log("the car stood inside scenery; moved to " + nearest->name);
}

void Game_controller::choose_character() {
    OnFootCamera* camera = main_camera ? main_camera->get<OnFootCamera>() : nullptr;
    const int character = prefs().get_int(keys::sexual_character.name);
    if (character == 2 || character == 1) {
        // Both are copies, not references to the members, so they stay valid whatever happens to
        // main_game_player below.
        const Ref<SceneObject> chosen = character == 2 ? main_character_woman : main_character_man;
        const Ref<SceneObject> other = character == 2 ? main_character_man : main_character_woman;
        main_game_player = chosen;
        if (camera) camera->target = chosen;
        if (other) scene().destroy(*other);
        return;
    }
    // No character chosen yet: keep the scene's own player and remove the
    // other model, so that only one character walks the city.
    for (const Ref<SceneObject>& model : {main_character_man, main_character_woman})
        if (model && model.get() != main_game_player.get()) scene().destroy(*model);
}

void Game_controller::place_car_and_player() {
    maincar_position = saved_place::read_position(prefs(), keys::maincar_posX, keys::maincar_posY,
                                                  keys::maincar_posZ, 0.5f, "car");
    // Only the turn about y is restored, so a car saved on its side or roof comes back level.
    maincar_rotation = {0.0f, saved_place::read_angle(prefs(), keys::maincar_rotY), 0.0f};
    if (main_game_car) {
        main_game_car->transform.set_local_position(maincar_position);
        main_game_car->transform.set_local_euler_angles({0.0f, maincar_rotation.y, 0.0f});
    }

    const int player_incar = keys::read_int(prefs(), keys::player_incar);
    point_player_spawn_near_car = scene().find("carpoint_player_spawn");

    // Read even when the player was in the car: the record then holds the last place on foot until
    // record_places() takes a new one.
    player_position = saved_place::read_position(prefs(), keys::player_posX, keys::player_posY,
                                                 keys::player_posZ, 0.5f, "player");
    player_rotation = {0.0f, saved_place::read_angle(prefs(), keys::player_rotY), 0.0f};

    if (!common::check_set(*this, main_game_player, "main_game_player")) return;
    Transform& player = main_game_player->transform;
    // A player saved in the car starts at the spawn point, facing the way the car does. One saved
    // on foot starts half a unit above the stored height, for example 21.5 for a stored 21. Other
    // values leave the character where the scene put it.
    if (player_incar == 1) {
        if (point_player_spawn_near_car)
            player.set_local_position(point_player_spawn_near_car->transform.position());
        player.set_local_euler_angles({0.0f, maincar_rotation.y, 0.0f});
    } else if (player_incar == 0) {
        player.set_local_position(player_position + Vec3(0.0f, 0.5f, 0.0f));
        player.set_local_euler_angles({0.0f, player_rotation.y, 0.0f});
    }
}

void Game_controller::remove_collected_drops() {
    for (const CollectedDrop& drop : collected_drops) {
        // The presence of the key counts, not its value.
        if (!prefs().has(drop.key.name)) continue;
        temp_drop_object = scene().find(drop.object_name);
        if (temp_drop_object) scene().destroy(*temp_drop_object);
    }
}

bool Game_controller::vehicle_camera_enabled() const {
    const VehicleCamera* camera = main_camera ? main_camera->get<VehicleCamera>() : nullptr;
    // A missing camera or component reads as not enabled, so the car icon on the minimap is shown
    // in that case.
    return camera && camera->enabled;
}

void Game_controller::update() {
    if (main_camera) main_camera_rotation = main_camera->transform.local_euler_angles();
    if (minimap_car_icon && main_game_car) {
        const Vec3 car = main_game_car->transform.position();
        // The icon follows the car in x and z at a fixed height, so hills do not move it up or
        // down.
        minimap_car_icon->transform.set_local_position({car.x, -62.3f, car.z});
        minimap_car_icon->transform.set_local_euler_angles({0.0f, main_camera_rotation.y, 0.0f});
    }
    show(minimap_car_icon, !vehicle_camera_enabled());

    const float dt = time().delta();
    // For 10 seconds after a find-car press this flag keeps the distance check from showing the
    // button; it does not hide a button already on screen.
    if (visible_button_teleport) {
        visible_button_telep_timer += dt;
        if (visible_button_telep_timer >= 10.0f) {
            visible_button_teleport = false;
            visible_button_telep_timer = 0.0f;
        }
    }
    if (visible_animation_backflash_car) {
        visible_animation_backflash_car_timer += dt;
        show(minimap_car_backflash, true);
        // The mark is still shown in the frame that reaches 5 seconds; the else branch hides it in
        // the next one.
        if (visible_animation_backflash_car_timer >= 5.0f) {
            visible_animation_backflash_car = false;
            visible_animation_backflash_car_timer = 0.0f;
        }
    } else {
        show(minimap_car_backflash, false);
    }
}

void Game_controller::save_wallet() {
    common::store_wallet();
}

// A place that is not a finite number is never saved: the stored one stays.
void Game_controller::save_player_record() {
    // Tested before the first write, so a bad value in one field leaves the whole stored record
    // alone and no new x is paired with an old z.
    if (!saved_place::is_finite(player_position) || !saved_place::is_sound_angle(player_rotation.y)) return;
    prefs().set_float(keys::player_posX.name, player_position.x);
    prefs().set_float(keys::player_posY.name, player_position.y);
    prefs().set_float(keys::player_posZ.name, player_position.z);
    prefs().set_float(keys::player_rotY.name, player_rotation.y);
}

void Game_controller::save_car_record() {
    if (!saved_place::is_finite(maincar_position) || !saved_place::is_sound_angle(maincar_rotation.y)) return;
    prefs().set_float(keys::maincar_posX.name, maincar_position.x);
    prefs().set_float(keys::maincar_posY.name, maincar_position.y);
    prefs().set_float(keys::maincar_posZ.name, maincar_position.z);
    prefs().set_float(keys::maincar_rotY.name, maincar_rotation.y);
}

Routine Game_controller::Save_money_diamond() {
    while (true) {
        co_await wait_seconds(2.0f);
        save_wallet();
    }
}

Routine Game_controller::Check_player_and_car_distance() {
    while (true) {
        co_await wait_seconds(2.0f);
        if (!main_game_player || !main_game_car) continue;
        const float d = distance(main_game_player->transform.position(), main_game_car->transform.position());
        // The height comes from the record, not from the live transform. At 85 units from the car,
        // a recorded height of 21 offers the button and one of 12 hides it.
        if (d > 80.0f && player_position.y > 15.0f) {
            if (!visible_button_teleport) show(button_find_teleport_car, true);
            // The key is written with the first prompt, so the prompt is not raised again in later
            // sessions while that key is kept.
            if (!prefs().has(keys::lostMyCarPrompt_save.name)) {
                common::raise_prompt(6);
                prefs().set_int(keys::lostMyCarPrompt_save.name, 1);
            }
        } else {
            show(button_find_teleport_car, false);
        }
    }
}

// The edges count as inside. The default area of zeros leaves nearly every point outside, so the
// rescues depend on the area being set in the scene.
bool Game_controller::outside_area(const Vec3& p) const {
    return p.x < area.min_x || p.x > area.max_x || p.z < area.min_z || p.z > area.max_z;
}

Routine Game_controller::Check_player_position() {
    while (true) {
        co_await wait_seconds(2.5f);
        if (!main_game_player || !main_game_car) continue;
        Transform& player = main_game_player->transform;
        Transform& car = main_game_car->transform;
        // A place that is no number (the physics blew up) compares as nothing
        // below: put it back at the rescue place first.
        saved_place::put_back_if_not_finite(player, {785.7f, 21.0f, 1028.2f}, keys::player_rotY.missing);
        saved_place::put_back_if_not_finite(car, {762.9f, 21.0f, 1030.9f}, keys::maincar_rotY.missing);

        record_places();
        // Within 6 units record_places() leaves player_position as it was, so the same limit keeps
        // these rescues from acting on an old place.
        if (distance(player.position(), car.position()) > 6.0f) {
            if (player_position.y < -10.0f)
                player.set_local_position({player_position.x, 21.0f, player_position.z});
            // Comes after the fall rescue and overrides it: a player who fell outside the area
            // goes to the fixed place, while one who fell inside it returns to height 21 at the
            // same x and z.
            if (outside_area(player_position)) player.set_local_position({785.7f, 21.0f, 1028.2f});
        }
        // While driving only the flag is written, and the stored place on foot stays; on the next
        // load the flag puts the player beside the car instead.
        if (GameControl::driving) {
            prefs().set_int(keys::player_incar.name, 1);
        } else {
            save_player_record();
            prefs().set_int(keys::player_incar.name, 0);
            log("save_player_position");
        }

        // The car's limit is 15, far above the player's -10, so a car recorded at height 12 is
        // lifted to 21 while a player at that height is left alone.
        if (maincar_position.y < 15.0f) car.set_local_position({maincar_position.x, 21.0f, maincar_position.z});
        if (outside_area(maincar_position)) car.set_local_position({762.9f, 21.0f, 1030.9f});
        save_car_record();
        log("save_car_position");
    }
}

void Game_controller::HornOn() {
    if (horn_2) horn_2->play();
}

void Game_controller::HornOff() {
    if (horn_2) horn_2->stop();
}

void Game_controller::ButtonTeleportMainCar() {
    near_teleport_points.clear();
    if (!common::check_set(*this, main_camera, "main_camera") || !common::check_set(*this, main_game_car, "main_game_car"))
        return;
    const Vec3 camera = main_camera->transform.position();
    for (const Ref<SceneObject>& point : teleport_points) {
        if (!point) continue;
        const float d = distance(camera, point->transform.position());
        // Measured from the camera, with both limits left out: the car lands neither on top of the
        // player's view nor out of reach. Points at 8, 25 and 40 units leave just the one at 25.
        if (d > 10.0f && d < 40.0f) near_teleport_points.push_back(point);
    }
    // With no point in range the car stays, and neither the flash nor the horn starts.
    if (near_teleport_points.empty()) return;
    const int last = static_cast<int>(near_teleport_points.size()) - 1;
    SceneObject& chosen = *near_teleport_points[static_cast<std::size_t>(engine::random().range_int(0, last))];
    main_game_car->transform.set_local_position(chosen.transform.position());
    main_game_car->transform.set_local_rotation(chosen.transform.local_rotation());
    near_teleport_points.clear();
    visible_animation_backflash_car = true;
    visible_button_teleport = true;
    // The horn sounds a second after the move, through its own source; horn_2 belongs to HornOn
    // and HornOff.
    start_routine(DelayHorn());
}

Routine Game_controller::DelayHorn() {
    co_await wait_seconds(1.0f);
    if (horn) horn->play();
}

void Game_controller::record_places() {
    if (!main_game_player || !main_game_car) return;
    const Transform& player = main_game_player->transform;
    const Transform& car = main_game_car->transform;
    // In the car or close to it, the record keeps the last place further off: a player who walks
    // up to 4 units from the car is still recorded where an earlier call found them.
    if (distance(player.position(), car.position()) > 6.0f) {
        player_position = player.local_position();
        player_rotation = player.local_euler_angles();
    }
    maincar_position = car.local_position();
    maincar_rotation = car.local_euler_angles();
}

// The places as they stand at quit, also while an ad holds the game paused
// and the 2.5 s check has not run since the player last moved.
void Game_controller::on_application_quit() {
    save_wallet();
    // Has to come before the two saves, which write the record fields and not the transforms.
    record_places();
    save_player_record();
    save_car_record();
}
