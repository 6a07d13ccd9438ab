// Garage_controller::InsertAllText: the wallet and pack progress, the upgrade
// tables applied to the car, the feature bars, the setting labels and quality,
// the texts in the chosen language, and whether the next levels are affordable.

#include <algorithm>
#include <cstdio>
#include <optional>

#include "garage/Garage_controller.h"
#include "platform/media/widgets.h"
#include "garage/Nitro.h"
#include "garage/garage_texts.h"
#include "garage/upgrade_tables.h"
#include "common/view.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "common/save_keys.h"

using common::set_color;
using common::set_text;
using common::show;

namespace {

const engine::Color dark_grey{0.45f, 0.45f, 0.45f, 1};
const engine::Color light_grey{0.85f, 0.85f, 0.85f, 1};

// The engine's quality level for each setting: 1 high, 2 low.
constexpr int quality_level_high = 3;
constexpr int quality_level_low = 1;

// Rounds to one decimal, so 7.46 becomes "7.5". snprintf cuts off a text too long for the buffer
// and does not write past its end.
std::string one_decimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

// The bar's scale follows its value; its image shows the same share of its width.
void set_bar(const engine::Ref<engine::SceneObject>& bar, float value) {
    if (!bar) return;
    // A value of 10 stands for the full bar: 7.5 gives a scale and a fill of 0.75.
    bar->transform.set_local_scale({value / 10.0f, 1, 1});
    if (auto* image = bar->get<engine::Image>()) image->fill = value / 10.0f;
}

void show_marks(const std::array<engine::Ref<engine::SceneObject>, 6>& marks, int level) {
    // The level is a count, so level 2 lights marks 0 and 1, and level 0 lights none.
    for (int i = 0; i < 6; ++i) show(marks[static_cast<std::size_t>(i)], i < level);
}

}  // namespace

// The button under a setting's label takes the chosen colour or the plain one.
void Garage_controller::mark_chosen_setting(const TextRef& label, bool chosen) {
    if (!label) return;
    // The colour goes to the label's parent object. A label without a parent, or whose parent has
    // no button, is left as it is.
    engine::Transform* holder = label->object().transform.parent();
    engine::Button* button = holder ? holder->object().get<engine::Button>() : nullptr;
    if (button) button->color = chosen ? chosen_setting_colour : other_setting_colour;
}

// Rebuilds the whole view from the current levels, counts and settings, so it can be called after
// any change. The order matters: the clamped levels choose the table rows, and the rows supply the
// prices and features used further down. buy_level charges the prices left in the fields here.
void Garage_controller::InsertAllText() {
    set_text(text_money, std::to_string(moneys));
    set_text(text_gold_parts, std::to_string(gold_parts));

    // Secret packs.
    show(secretpack_panel, secretpack >= 1 && secretpack < secretpack_maxcount);
    // With a maximum of 10, a count of 0 shows neither panel, 1 to 9 show the progress panel, and
    // 10 shows only the completed one.
    show(secretpack_panel_comlete, false);
    if (secretpack >= secretpack_maxcount) {
        show(secretpack_panel, false);
        show(secretpack_panel_comlete, true);
        // The flag is static, so a running Nitro sees the unlock at its next update. The marker
        // lets Nitro::start find it again after a load.
        Nitro::nitro_unlocked = true;
        save_keys::write_marker(engine::prefs(), save_keys::nitro_unlocked);
    }
    set_text(text_count_secretpack, std::to_string(secretpack) + "/" + std::to_string(secretpack_maxcount));

    // The two upgrade tables; a stored level out of range is used clamped.
    power_engine_lvl = std::clamp(power_engine_lvl, 0, max_engine_lvl);
    // Both clamps have to come before the lookups below, which use the levels directly as row
    // indices. Level 0 is a row of its own, so each table needs max_engine_lvl + 1 rows.
    maxspeed_lvl = std::clamp(maxspeed_lvl, 0, max_engine_lvl);
    const auto& power = upgrade_tables::engine_power[static_cast<std::size_t>(power_engine_lvl)];
    const auto& speed = upgrade_tables::top_speed[static_cast<std::size_t>(maxspeed_lvl)];
    engine::VehicleCar* car = main_car ? main_car->get<engine::VehicleCar>() : nullptr;
    if (car) {
        // The table holds final values, not factors, so repeated refreshes do not add up.
        car->engine_power = power.car_value;
        car->max_speed = speed.car_value;
    }
    feature_power_float = power.feature;
    current_cost_money_upgrade_powerengine = power.next_money;
    current_cost_goldparts_upgrade_powerengine = power.next_goldparts;
    show_marks(green_powerengine_lvl, power_engine_lvl);
    // At the top level there is nothing left to buy, so the price panel gives way to the
    // maximum-level text.
    show(buttonpanel_cost_powerupgrade, power_engine_lvl != max_engine_lvl);
    show(textobj_button_upgrade_power_maxlvl, power_engine_lvl == max_engine_lvl);

    feature_speed_float = speed.feature;
    current_cost_money_upgrade_maxspeed = speed.next_money;
    current_cost_goldparts_upgrade_maxspeed = speed.next_goldparts;
    show_marks(green_maxspeed_lvl, maxspeed_lvl);
    show(buttonpanel_cost_speedupgrade, maxspeed_lvl != max_engine_lvl);
    show(textobj_button_upgrade_speed_maxlvl, maxspeed_lvl == max_engine_lvl);

    set_text(text_button_upgrade_power_money_cost, std::to_string(current_cost_money_upgrade_powerengine));
    set_text(text_button_upgrade_power_goldpart_cost, std::to_string(current_cost_goldparts_upgrade_powerengine));
    set_text(text_button_upgrade_speed_money_cost, std::to_string(current_cost_money_upgrade_maxspeed));
    set_text(text_button_upgrade_speed_goldpart_cost, std::to_string(current_cost_goldparts_upgrade_maxspeed));

    // Feature bars and numbers.
    feature_control_float = upgrade_tables::control_feature(power_engine_lvl, maxspeed_lvl);
    set_bar(feature_power_line, feature_power_float);
    set_bar(feature_speed_line, feature_speed_float);
    set_bar(feature_control_line, feature_control_float);
    set_text(text_feature_power_float, one_decimal(feature_power_float));
    set_text(text_feature_speed_float, one_decimal(feature_speed_float));
    set_text(text_feature_control_float, one_decimal(feature_control_float));

    // Setting labels: the chosen option is the darker one, on a bright button.
    mark_chosen_setting(text_button_quality_low, game_quality == 2);
    mark_chosen_setting(text_button_quality_high, game_quality == 1);
    // Can be empty when the number names no language. Neither comparison below then matches, both
    // language buttons take the plain colour, and the label colours and texts stay as they were.
    const std::optional<common::Language> language = common::named_language(language_nomber);
    mark_chosen_setting(text_button_language_en, language == common::Language::english);
    mark_chosen_setting(text_button_language_ru, language == common::Language::russian);
    // A setting other than 1 or 2 changes neither the label colours here nor the engine's quality
    // level below.
    if (game_quality == 2) {
        set_color(text_button_quality_low, dark_grey);
        set_color(text_button_quality_high, light_grey);
    } else if (game_quality == 1) {
        set_color(text_button_quality_low, light_grey);
        set_color(text_button_quality_high, dark_grey);
    }
    if (language) {
        const bool russian = *language == common::Language::russian;
        set_color(text_button_language_en, russian ? light_grey : dark_grey);
        set_color(text_button_language_ru, russian ? dark_grey : light_grey);
    }

    if (game_quality == 1) engine::system().quality_level = quality_level_high;
    if (game_quality == 2) engine::system().quality_level = quality_level_low;

    // Each row pairs a pointer to a label member with its words in the languages, so
    // this->*(row.field) reaches the label to fill. The rows are requested with the current
    // levels, which is why the clamping comes first.
    if (language)
        for (const GarageText& row : garage_texts(power_engine_lvl, maxspeed_lvl))
            set_text(this->*(row.field), common::pick(row.words, *language));

    // Both currencies have to suffice, as buy_level also requires: enough money with one gold part
    // too few still shows the "off" image.
    const bool power_affordable = moneys >= current_cost_money_upgrade_powerengine &&
                                  gold_parts >= current_cost_goldparts_upgrade_powerengine;
    show(upgrade_engine_button_image_plus_on, power_affordable);
    show(upgrade_engine_button_image_plus_off, !power_affordable);
    const bool speed_affordable = moneys >= current_cost_money_upgrade_maxspeed &&
                                  gold_parts >= current_cost_goldparts_upgrade_maxspeed;
    show(upgrade_speed_button_image_plus_on, speed_affordable);
    show(upgrade_speed_button_image_plus_off, !speed_affordable);
    // The "on" image is passed in both cases, even when it has just been hidden, because it only
    // serves to find the button that holds it.
    tint_upgrade_button(upgrade_engine_button_image_plus_on, power_affordable);
    tint_upgrade_button(upgrade_speed_button_image_plus_on, speed_affordable);
}

// The button that holds the plus image: green when the wallet pays for it.
void Garage_controller::tint_upgrade_button(const ObjectRef& plus, bool affordable) {
    // An empty reference, a missing parent or a parent without a button ends in null, and nothing
    // is coloured.
    engine::Transform* holder = plus ? plus->transform.parent() : nullptr;
    engine::Button* button = holder ? holder->object().get<engine::Button>() : nullptr;
    if (button) button->color = affordable ? affordable_colour : unaffordable_colour;
}
