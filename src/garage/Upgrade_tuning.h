#pragma once
// Car tuning: wheel sets, body colour, window tint, suspension height and
// spoiler, shown on the garage model and on the driven car and stored at once.
// Sits on the "Garage_controller" object next to Garage_controller.
//
// Per-item arrays are indexed by the item's number counted from 0: wheel set N
// at N-1, colour N at N-1, tint/suspension choice N at N-1, and the spoiler
// options (none, spoiler 1..3) at 0..3.

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"

namespace engine {
class SceneObject;
}
class Garage_controller;

class Upgrade_tuning : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using TextRef = engine::Ref<engine::Text>;

    static constexpr int wheel_sets = 6;
    static constexpr int colors = 4;  // fixed colours; choice 5 is the random colour
    static constexpr int spoiler_options = 4;

    // Current choices, 1-based.
    int my_wheels = 1;
    int my_color = 1;
    int my_tinted = 1;
    int my_suspension = 1;
    int my_spoiler = 1;
    float random_color_r = 0, random_color_g = 0, random_color_b = 0;

    // True while the part waits for its drop (wheel sets 3-6, spoilers 2-3).
    std::array<bool, wheel_sets> unlock_wheel{};
    std::array<bool, spoiler_options> unlock_spoiler{};
    // Bought once (wheel sets 2-6, spoilers 1-3); set 1 and no spoiler are free.
    std::array<bool, wheel_sets> wheel_purchased{};
    std::array<bool, spoiler_options> spoiler_purchased{};

    // Prices in money.
    std::array<int, wheel_sets> cost_wheel{};
    std::array<int, spoiler_options> cost_spoiler{};
    int cost_all_colors = 0, cost_all_tinted = 0, cost_all_suspens = 0;

    // Cars.
    ObjectRef main_game_car, garage_car, garage_car_body;
    // The driven car's wheels per set, in the order FL, FR, BL, BR.
    std::array<std::array<ObjectRef, 4>, wheel_sets> game_wheel;
    std::array<ObjectRef, wheel_sets> garage_group_wheels;
    // Spoilers 1-3 (index 0 is spoiler 1).
    std::array<ObjectRef, 3> game_car_spoiler, garage_car_spoiler;
    engine::MaterialRef car_body, car_glass;
    std::array<engine::Color, colors> car_color{};
    // The driven car's wheel pivots, front right, front left, back right, back
    // left; the kit names each one's collider after it.
    std::array<std::string, 4> wheel_pivot_names{"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"};
    std::array<ObjectRef, 4> game_car_wheel_colliders;

    // Menus: wheels, colours, tint, suspension, spoiler.
    std::array<ObjectRef, 5> menu_panels;
    std::array<engine::Ref<engine::Image>, 5> menu_icons;
    std::array<TextRef, 5> menu_captions;
    engine::Color gray_color_buttonspanels{};  // the menus not chosen; set in the scene

    // Items of the menus.
    std::array<ObjectRef, wheel_sets> Button_select_wheel, Image_ok_corner_wheel,
        Image_block_corner_wheel, panel_cost_in_wheel;
    std::array<TextRef, wheel_sets> text_cost_moneys_wheel, text_wheel_select;
    std::array<ObjectRef, colors> Button_select_color, Image_ok_corner_color;
    ObjectRef Button_select_colorrandom;
    std::array<TextRef, colors> text_cost_moneys_color;
    TextRef text_cost_moneys_colorrandom;
    std::array<ObjectRef, 3> Button_select_tinted, Image_ok_corner_tinted;
    std::array<TextRef, 3> text_cost_moneys_tinted;
    std::array<ObjectRef, 3> Button_select_suspens, Image_ok_corner_suspens;
    std::array<TextRef, 3> text_cost_moneys_suspens;
    std::array<ObjectRef, spoiler_options> Button_select_spoiler, Image_ok_corner_spoiler,
        Image_block_corner_spoiler, panel_cost_in_spoiler;
    std::array<TextRef, spoiler_options> text_cost_moneys_spoiler, text_spoiler_select;

    std::string select_text_eng, select_text_rus;  // set in the scene
    std::string select_text_multilang;

    engine::ClipRef click_sound, install_sound, purchased_sound, painting_sound;

    void awake() override;
    void start() override;

    void InsertAllParametrs();
    void AssignColor();
    void AssignTinted();
    void AssignSuspension();
    void AssignSpoiler();
    void SearchWheelsCollidersOnScene();
    void DapCar();

    void button_select_menu_changewheels();
    void button_select_menu_changecolors();
    void button_select_menu_changetinted();
    void button_select_menu_changesuspens();
    void button_select_menu_changespoiler();

    void button_select_wheel_01();
    void button_select_wheel_02();
    void button_select_wheel_03();
    void button_select_wheel_04();
    void button_select_wheel_05();
    void button_select_wheel_06();
    void button_select_color(int nomber_color);
    void button_select_tinted(int nomber_tinted);
    void button_select_suspension(int nomber_suspens);
    void button_select_no_spoiler();
    void button_select_spoiler_1();
    void button_select_spoiler_2();
    void button_select_spoiler_3();

    // Wheel set 1-6, or spoiler 1-3 (0 takes the spoiler off), as the buttons above.
    void select_wheel(int set);
    void select_spoiler(int spoiler);
    // A locked wheel set or spoiler was tapped: the error sound, and where it is found.
    void explain_locked();

private:
    Garage_controller* controller() const;
    void play_sound(const engine::ClipRef& clip);
    void refresh();
    void open_menu(int menu);
    // Takes the price and stores the balance, or refuses (error sound); true when paid.
    bool pay(int price);
};
