#pragma once
// Puts the world back the way the player left it and keeps the saved game
// current: the character model, the places of the car and the player, the
// collected drops, the periodic saves with the fall and area rescues, the
// find-car button and the horn.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"

class Game_controller : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> main_camera;
    engine::Ref<engine::SceneObject> main_game_car;
    engine::Ref<engine::SceneObject> main_game_player;
    engine::Ref<engine::SceneObject> main_character_man;
    engine::Ref<engine::SceneObject> main_character_woman;
    engine::Ref<engine::SceneObject> minimap_car_icon;
    engine::Ref<engine::SceneObject> minimap_car_backflash;
    std::vector<engine::Ref<engine::SceneObject>> teleport_points;
    std::vector<engine::Ref<engine::SceneObject>> near_teleport_points;
    engine::Ref<engine::SceneObject> button_find_teleport_car;
    engine::Ref<engine::AudioSource> horn;
    engine::Ref<engine::AudioSource> horn_2;

    void awake() override;
    void start() override;
    void update() override;
    void on_application_quit() override;

    void HornOn();
    void HornOff();
    void ButtonTeleportMainCar();

    // The playable area, both ends inside; set in the scene from the city's plan.
    struct Area {
        float min_x = 0.0f, max_x = 0.0f, min_z = 0.0f, max_z = 0.0f;
    };
    Area area;

private:
    void choose_character();
    void place_car_and_player();
    void move_car_out_of_scenery();
    void remove_collected_drops();
    bool vehicle_camera_enabled() const;
    bool outside_area(const engine::Vec3& p) const;
    void save_wallet();
    void save_player_record();
    // Takes the places as they stand now into the records, as the 2.5 s
    // check does: the player only when away from the car.
    void record_places();
    void save_car_record();

    engine::Routine Save_money_diamond();
    engine::Routine Check_player_and_car_distance();
    engine::Routine Check_player_position();
    engine::Routine DelayHorn();

    engine::Vec3 player_position{};
    engine::Vec3 player_rotation{};
    engine::Vec3 maincar_position{};
    engine::Vec3 maincar_rotation{};
    engine::Vec3 main_camera_rotation{};
    bool visible_button_teleport = false;
    float visible_button_telep_timer = 0.0f;
    bool visible_animation_backflash_car = false;
    float visible_animation_backflash_car_timer = 0.0f;
    engine::Ref<engine::SceneObject> point_player_spawn_near_car;
    engine::Ref<engine::SceneObject> temp_drop_object;
};
