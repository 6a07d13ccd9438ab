/*
 * Loads the stored tuning choices and purchases, applies them to the garage model and the driven
 * car, and serves the menu buttons. awake reads the prefs, fills the view, finds the wheel
 * colliders and then applies each choice; the colliders have to be found before AssignSuspension
 * writes to them. A selection pays where needed, stores the choice, applies it and ends in
 * refresh, which redraws this view and that of Garage_controller. Wheel sets have no Assign
 * method: InsertAllParametrs swaps their models.
 */
#include "garage/Upgrade_tuning.h"

#include <algorithm>

#include "common/language.h"
#include "common/raises.h"
#include "common/scene_refs.h"
#include "common/wallet.h"
#include "garage/Garage_controller.h"
#include "garage/garage_texts.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "common/save_keys.h"

using common::show;
using common::set_text;

namespace {

const common::Words demount_text{"demount", "убрать"};

using namespace save_keys;

// Keys by item index (see the header); null where the item has none.
const Key* const wheel_unlock_keys[] = {nullptr, nullptr, &unlock_wheel3_save, &unlock_wheel4_save,
                                        &unlock_wheel5_save, &unlock_wheel6_save};
// select_wheel dereferences the entry of a paid set without a null check, so every set from index
// 1 up needs a key here. Only index 0, the free set, may be null.
const Key* const wheel_purchase_keys[] = {nullptr, &wheel2_purchased_save, &wheel3_purchased_save,
                                          &wheel4_purchased_save, &wheel5_purchased_save,
                                          &wheel6_purchased_save};
const Key* const spoiler_unlock_keys[] = {nullptr, nullptr, &unlock_spoiler2_save, &unlock_spoiler3_save};
// As with the wheels, select_spoiler relies on a key being present for each index from 1 to 3.
const Key* const spoiler_purchase_keys[] = {nullptr, &spoiler1_purchased_save, &spoiler2_purchased_save,
                                            &spoiler3_purchased_save};

// Window tint: black glass with this opacity, by choice.
constexpr float tint_opacity[] = {0.3f, 0.61f, 0.85f};

// Suspension by choice (neutral, down, up): the garage body's height and the
// suspension distance of the driven car's wheels.
struct Suspension {
    float body_height;
    float distance;
};
constexpr Suspension suspensions[] = {{0.301f, 0.28f}, {0.19f, 0.1f}, {0.467f, 0.45f}};

const engine::Vec3 garage_car_place{-6.35f, -1.5f, 0.3f};
constexpr float dap_height = 0.2f;

// Array indices are unsigned, so a negative number would turn into a huge one. Callers clamp or
// check the number before they subtract 1 from it.
std::size_t at(int index) { return static_cast<std::size_t>(index); }



// The current option's button hidden and its tick shown; the others the
// reverse. A choice outside 1..N changes nothing.
template <std::size_t N>
void show_current(const std::array<engine::Ref<engine::SceneObject>, N>& buttons,
                  const std::array<engine::Ref<engine::SceneObject>, N>& corners, int choice) {
    if (choice < 1 || choice > static_cast<int>(N)) return;
    for (std::size_t i = 0; i < N; ++i) {
        // With three options and choice 2, index 1 loses its button and gets the tick, while
        // indices 0 and 2 get their buttons back.
        const bool current = i == at(choice - 1);
        show(buttons[i], !current);
        show(corners[i], current);
    }
}

}  // namespace

void Upgrade_tuning::awake() {
    engine::Prefs& prefs = engine::prefs();
    my_wheels = read_int(prefs, my_wheels_save);
    my_color = read_int(prefs, my_color_save);
    my_tinted = read_int(prefs, my_tinted_save);
    my_suspension = read_int(prefs, my_suspension_save);
    my_spoiler = read_int(prefs, my_spoiler_save);
    random_color_r = read_float(prefs, random_color_r_save);
    random_color_g = read_float(prefs, random_color_g_save);
    random_color_b = read_float(prefs, random_color_b_save);
    for (int i = 0; i < wheel_sets; ++i) {
        // The two kinds of flag read their keys in opposite ways. A stored unlock key means the
        // part is no longer locked, so the flag is true while the key is missing; a stored
        // purchase key sets its flag to true. Items without a key keep false, which means not
        // locked.
        if (const Key* k = wheel_unlock_keys[i]) unlock_wheel[at(i)] = !exists(prefs, *k);
        if (const Key* k = wheel_purchase_keys[i]) wheel_purchased[at(i)] = exists(prefs, *k);
    }
    for (int i = 0; i < spoiler_options; ++i) {
        if (const Key* k = spoiler_unlock_keys[i]) unlock_spoiler[at(i)] = !exists(prefs, *k);
        if (const Key* k = spoiler_purchase_keys[i]) spoiler_purchased[at(i)] = exists(prefs, *k);
    }

    InsertAllParametrs();
    SearchWheelsCollidersOnScene();
    AssignColor();
    AssignTinted();
    AssignSuspension();
    AssignSpoiler();
}

void Upgrade_tuning::start() {
    if (garage_car) garage_car->transform.set_local_position(garage_car_place);
    // Both loops start at 1 because index 0 is the free item and has no price to show.
    for (int i = 1; i < wheel_sets; ++i) set_text(text_cost_moneys_wheel[at(i)], std::to_string(cost_wheel[at(i)]));
    for (int i = 1; i < spoiler_options; ++i)
        set_text(text_cost_moneys_spoiler[at(i)], std::to_string(cost_spoiler[at(i)]));
}

// Looked up anew on each call. The result can be null, so callers test it or fall back.
Garage_controller* Upgrade_tuning::controller() const { return object().get<Garage_controller>(); }

void Upgrade_tuning::play_sound(const engine::ClipRef& clip) {
    common::play_on_own_source(*this, clip);
}

// ---- Applying the choices -------------------------------------------------

void Upgrade_tuning::AssignColor() {
    // The upper limit is colors + 1, that is 5, because the random mix counts as one more choice
    // after the four fixed colours. A stored 7 becomes 5, and a stored 0 becomes 1.
    my_color = std::clamp(my_color, 1, colors + 1);
    if (!common::check_set(*this, car_body, "car_body")) return;
    // The random parts are kept as whole percentages, so a stored 50 gives a component of 0.5.
    if (my_color <= colors)
        car_body->color = car_color[at(my_color - 1)];
    else
        car_body->color = {random_color_r / 100.0f, random_color_g / 100.0f, random_color_b / 100.0f, 1};
}

void Upgrade_tuning::AssignTinted() {
    // The clamp keeps the table index within 0 to 2: choice 2 reads index 1 and gives an opacity
    // of 0.61.
    my_tinted = std::clamp(my_tinted, 1, 3);
    if (common::check_set(*this, car_glass, "car_glass")) car_glass->color = {0, 0, 0, tint_opacity[my_tinted - 1]};
}

void Upgrade_tuning::AssignSuspension() {
    my_suspension = std::clamp(my_suspension, 1, 3);
    // Choice 2 (down) sets the garage body to height 0.19 and each found wheel collider to a
    // distance of 0.1. The garage model is only moved, while the driven car changes through its
    // colliders.
    const Suspension& s = suspensions[my_suspension - 1];
    if (garage_car_body) garage_car_body->transform.set_local_position({-0.041f, s.body_height, 0.034f});
    for (const auto& collider : game_car_wheel_colliders) {
        // A collider that SearchWheelsCollidersOnScene did not find is an empty reference and is
        // passed over.
        if (!collider) continue;
        if (auto* wheel = collider->get<engine::WheelCollider>()) wheel->suspension_distance = s.distance;
    }
}

void Upgrade_tuning::AssignSpoiler() {
    my_spoiler = std::clamp(my_spoiler, 1, spoiler_options);
    for (int k = 1; k <= 3; ++k) {
        // my_spoiler counts "none" as 1, so spoiler k is fitted at k + 1. With my_spoiler at 3
        // only spoiler 2 shows; at 1 no k matches and all three are hidden on both cars.
        const bool fitted = my_spoiler == k + 1;
        show(game_car_spoiler[at(k - 1)], fitted);
        show(garage_car_spoiler[at(k - 1)], fitted);
    }
}

void Upgrade_tuning::SearchWheelsCollidersOnScene() {
    // Cleared first, so that a missing car leaves empty references and not those of an earlier
    // search.
    for (auto& c : game_car_wheel_colliders) c.reset();
    if (!common::check_set(*this, main_game_car, "main_game_car")) return;
    for (std::size_t i = 0; i < 4; ++i)
        game_car_wheel_colliders[i] =
            main_game_car->find_child(wheel_pivot_names[i] + engine::VehicleCar::wheel_collider_suffix);
}

// Lifts the garage car from wherever it is now, not from garage_car_place. Two calls with no other
// movement in between raise it by 0.4.
void Upgrade_tuning::DapCar() {
    if (!common::check_set(*this, garage_car, "garage_car")) return;
    engine::Vec3 p = garage_car->transform.position();
    p.y += dap_height;
    garage_car->transform.set_position(p);
}

// ---- The view ---------------------------------------------------------------

void Upgrade_tuning::InsertAllParametrs() {
    const Garage_controller* g = controller();
    // Without a controller the language number falls back to 0, so the texts can still be chosen.
    const common::Language language = common::language_of(g ? g->language_nomber : 0.0f);
    select_text_multilang = common::pick({select_text_eng, select_text_rus}, language);
    // Option 0 takes the spoiler off, so its label gets the removal word. The spoiler loop below
    // starts at 1 and leaves this label alone.
    set_text(text_spoiler_select[0], common::pick(demount_text, language));

    // Wheels.
    if (my_wheels >= 1 && my_wheels <= wheel_sets) {
        for (int i = 0; i < wheel_sets; ++i) {
            // Each set is switched as a whole on both cars, so fitting one set also hides the
            // previous one.
            const bool fitted = i == my_wheels - 1;
            for (const auto& wheel : game_wheel[at(i)]) show(wheel, fitted);
            show(garage_group_wheels[at(i)], fitted);
        }
        show_current(Button_select_wheel, Image_ok_corner_wheel, my_wheels);
    }
    // Has to come after show_current, which shows the button of each set that is not fitted; a
    // locked set's button is hidden again here. The loop starts at index 2 because the first two
    // sets have no unlock key.
    for (int i = 2; i < wheel_sets; ++i) {
        show(Image_block_corner_wheel[at(i)], unlock_wheel[at(i)]);
        if (unlock_wheel[at(i)]) show(Button_select_wheel[at(i)], false);
    }
    set_text(text_wheel_select[0], select_text_multilang);
    for (int i = 1; i < wheel_sets; ++i) {
        // A set shows either its price panel or its select label: the label stays blank until the
        // set has been bought.
        show(panel_cost_in_wheel[at(i)], !wheel_purchased[at(i)]);
        set_text(text_wheel_select[at(i)], wheel_purchased[at(i)] ? select_text_multilang : "");
    }

    // Colours.
    if (my_color >= 1 && my_color <= colors) {
        show_current(Button_select_color, Image_ok_corner_color, my_color);
    } else if (my_color == colors + 1) {
        // The random mix is choice 5, which show_current would ignore as out of range for four
        // buttons, leaving the old tick in place. The fixed colours are therefore reset by hand.
        for (const auto& b : Button_select_color) show(b, true);
        for (const auto& c : Image_ok_corner_color) show(c, false);
    }
    // Stays visible even while a random mix is in use, since each press buys a new one.
    show(Button_select_colorrandom, true);
    for (const auto& label : text_cost_moneys_color) set_text(label, std::to_string(cost_all_colors));
    set_text(text_cost_moneys_colorrandom, std::to_string(cost_all_colors));

    // Tint and suspension.
    show_current(Button_select_tinted, Image_ok_corner_tinted, my_tinted);
    for (const auto& label : text_cost_moneys_tinted) set_text(label, std::to_string(cost_all_tinted));
    show_current(Button_select_suspens, Image_ok_corner_suspens, my_suspension);
    for (const auto& label : text_cost_moneys_suspens) set_text(label, std::to_string(cost_all_suspens));

    // Spoilers.
    show_current(Button_select_spoiler, Image_ok_corner_spoiler, my_spoiler);
    // Same order as for the wheels: show_current first, then locked options lose their button.
    // Indices 0 and 1 have no unlock key.
    for (int i = 2; i < spoiler_options; ++i) {
        show(Image_block_corner_spoiler[at(i)], unlock_spoiler[at(i)]);
        if (unlock_spoiler[at(i)]) show(Button_select_spoiler[at(i)], false);
    }
    for (int i = 1; i < spoiler_options; ++i) {
        show(panel_cost_in_spoiler[at(i)], !spoiler_purchased[at(i)]);
        set_text(text_spoiler_select[at(i)], spoiler_purchased[at(i)] ? select_text_multilang : "");
    }
}

// Last step of each selection. The wheel models change only here, through InsertAllParametrs, and
// the controller redraws because its money text and affordability marks may be out of date after a
// payment.
void Upgrade_tuning::refresh() {
    DapCar();
    InsertAllParametrs();
    if (Garage_controller* g = controller()) g->InsertAllText();
}

// ---- Menus -------------------------------------------------------------------

void Upgrade_tuning::open_menu(int menu) {
    play_sound(click_sound);
    const engine::Color white{1, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        // The index follows the handlers below, 0 for wheels to 4 for spoilers. Opening one panel
        // closes the other four, and only the open menu's icon and caption turn white.
        const bool open = i == menu;
        show(menu_panels[at(i)], open);
        if (menu_icons[at(i)]) menu_icons[at(i)]->color = open ? white : gray_color_buttonspanels;
        if (menu_captions[at(i)]) menu_captions[at(i)]->color = open ? white : gray_color_buttonspanels;
    }
    InsertAllParametrs();
    if (Garage_controller* g = controller()) g->InsertAllText();
    common::raise_easy_ad();
}

void Upgrade_tuning::button_select_menu_changewheels() { open_menu(0); }
void Upgrade_tuning::button_select_menu_changecolors() { open_menu(1); }
void Upgrade_tuning::button_select_menu_changetinted() { open_menu(2); }
void Upgrade_tuning::button_select_menu_changesuspens() { open_menu(3); }
void Upgrade_tuning::button_select_menu_changespoiler() { open_menu(4); }

// ---- Purchases and selections ---------------------------------------------------

bool Upgrade_tuning::pay(int price) {
    if (common::balance(common::Coin::money) < price) {
        if (Garage_controller* g = controller()) g->refuse_purchase(price, 0);
        return false;
    }
    common::add_to_wallet(common::Coin::money, -price, common::Keep::stored);
    return true;
}

void Upgrade_tuning::select_wheel(int set) {
    if (set < 1 || set > wheel_sets) return;
    const std::size_t i = at(set - 1);
    // Set 1 and sets already bought are refitted without payment; only the first choice of another
    // set reaches pay.
    if (set == 1 || wheel_purchased[i]) {
        play_sound(install_sound);
    } else {
        if (!pay(cost_wheel[i])) return;
        wheel_purchased[i] = true;
        // The marker is what awake looks for on the next load, so the set is not charged for
        // again.
        write_marker(engine::prefs(), *wheel_purchase_keys[i]);
        play_sound(purchased_sound);
    }
    my_wheels = set;
    engine::prefs().set_int(my_wheels_save.name, my_wheels);
    refresh();
}

void Upgrade_tuning::button_select_wheel_01() { select_wheel(1); }
void Upgrade_tuning::button_select_wheel_02() { select_wheel(2); }
void Upgrade_tuning::button_select_wheel_03() { select_wheel(3); }
void Upgrade_tuning::button_select_wheel_04() { select_wheel(4); }
void Upgrade_tuning::button_select_wheel_05() { select_wheel(5); }
void Upgrade_tuning::button_select_wheel_06() { select_wheel(6); }

void Upgrade_tuning::button_select_color(int nomber_color) {
    // Colours have no purchase marker, so every choice is paid for, including a return to an
    // earlier colour.
    if (!pay(cost_all_colors)) return;
    play_sound(painting_sound);
    // The three numbers are stored along with the choice, because choice 5 alone would not let
    // AssignColor rebuild the same mix after a load.
    if (nomber_color == colors + 1) {
        engine::Random& random = engine::random();
        random_color_r = static_cast<float>(random.range_int(0, 99));
        random_color_g = static_cast<float>(random.range_int(0, 99));
        random_color_b = static_cast<float>(random.range_int(0, 99));
        engine::Prefs& prefs = engine::prefs();
        prefs.set_float(random_color_r_save.name, random_color_r);
        prefs.set_float(random_color_g_save.name, random_color_g);
        prefs.set_float(random_color_b_save.name, random_color_b);
    }
    my_color = nomber_color;
    engine::prefs().set_int(my_color_save.name, my_color);
    // Needed before refresh, which updates the buttons and ticks but does not paint the body.
    AssignColor();
    refresh();
}

void Upgrade_tuning::button_select_tinted(int nomber_tinted) {
    // Charged on every change, as with colours: returning to a tint used before costs the price
    // again.
    if (!pay(cost_all_tinted)) return;
    play_sound(click_sound);
    my_tinted = nomber_tinted;
    engine::prefs().set_int(my_tinted_save.name, my_tinted);
    AssignTinted();
    refresh();
}

void Upgrade_tuning::button_select_suspension(int nomber_suspens) {
    // Also charged on each change. AssignSuspension below then moves the garage body and sets the
    // wheel colliders.
    if (!pay(cost_all_suspens)) return;
    play_sound(install_sound);
    my_suspension = nomber_suspens;
    engine::prefs().set_int(my_suspension_save.name, my_suspension);
    AssignSuspension();
    refresh();
}

void Upgrade_tuning::select_spoiler(int spoiler) {
    if (spoiler < 0 || spoiler > 3) return;
    const std::size_t i = at(spoiler);
    // Taking the spoiler off is free, and so is refitting one already bought.
    if (spoiler == 0 || spoiler_purchased[i]) {
        play_sound(install_sound);
    } else {
        if (!pay(cost_spoiler[i])) return;
        spoiler_purchased[i] = true;
        write_marker(engine::prefs(), *spoiler_purchase_keys[i]);
        play_sound(purchased_sound);
    }
    // Shifts from the spoiler number to the 1-based option: spoiler 2 is stored as 3, and no
    // spoiler as 1.
    my_spoiler = spoiler + 1;
    engine::prefs().set_int(my_spoiler_save.name, my_spoiler);
    AssignSpoiler();
    refresh();
}

void Upgrade_tuning::explain_locked() {
    Garage_controller* g = controller();
    // Both calls below go through the controller, so without one the tap has no effect.
    if (!g) return;
    g->button_shop_enter();
    g->say_refusal(common::pick(locked_part_text, common::language_of(g->language_nomber)));
}

void Upgrade_tuning::button_select_no_spoiler() { select_spoiler(0); }
void Upgrade_tuning::button_select_spoiler_1() { select_spoiler(1); }
void Upgrade_tuning::button_select_spoiler_2() { select_spoiler(2); }
void Upgrade_tuning::button_select_spoiler_3() { select_spoiler(3); }
