#pragma once
// The garage controller: the wallet, the settings, the garage screens with their
// blackout fade, the drop panel, the income of bought houses, the garage texts
// and the two engine upgrades. Lives once in the city on the object named
// "Garage_controller", next to Upgrade_tuning and the audio source both use.

#include <array>
#include <string>

#include "common/collection.h"
#include "common/garage_link.h"
#include "common/wallet.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace engine {
class SceneObject;
}
class Upgrade_tuning;

class Garage_controller : public engine::Component, public common::Garage_link {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using TextRef = engine::Ref<engine::Text>;

    // The wallet and the pack count (kept in common/) and the quality setting,
    // filled from the store at every city load.
    inline static int& moneys = common::Wallet::moneys;
    inline static int& gold_parts = common::Wallet::gold_parts;
    inline static int& secretpack = common::Collection::secretpack;
    inline static int& secretpack_maxcount = common::Collection::secretpack_maxcount;
    inline static int game_quality = 0;

    static constexpr int secretpack_total = 20;
    static constexpr int max_engine_lvl = 6;

    // 1 is Russian; any other value English.
    float language_nomber = 0.0f;

    // Screens.
    ObjectRef ui_game, ui_garage, ui_mainpanel, ui_upgradepanel, ui_tuningpanel,
        ui_leftfeaturepanel, ui_settingpanel;
    // Garage scene.
    ObjectRef main_camera, garage_camera;
    ObjectRef garage_light, garage_light_lamps, garage_light_ceiling;
    ObjectRef main_car;

    // Wallet display.
    TextRef text_money_ingame, text_gold_parts_ingame;
    TextRef text_money, text_gold_parts, text_player_name;

    // Drop panel.
    ObjectRef ui_panel_find_drop;
    engine::Ref<engine::Image> image_drop_panel;
    std::string wheel03sprite = "wheel03", wheel04sprite = "wheel04", wheel05sprite = "wheel05",
                wheel06sprite = "wheel06", spoiler02sprite = "spoiler02", spoiler03sprite = "spoiler03";
    bool panelDropActive = false;
    float panelDropActive_timer = 0.0f;

    // Blackout fade over both interfaces.
    ObjectRef blackout_garage, blackout_game;
    bool BlackOutDisplay_action = false;
    float blackout_timer = 0.0f;
    float blackout_a = 0.0f;
    // Set in the scene: seconds the cover stays black, then opacity per
    // second as it clears; seconds the found-drop panel shows.
    float blackout_hold_seconds = 0.0f;
    float blackout_clear_rate = 0.0f;
    float drop_panel_seconds = 0.0f;

    // Settings.
    engine::Ref<engine::Slider> ui_settings_sound_slider;
    float sound_volume = 0.0f;  // read from the saved game at creation
    std::string privacy_policy_url;
    // Shown under the privacy-policy button when no browser opened the page.
    TextRef text_privacy_failed;
    // A refused purchase or a locked part, said in words for a while: a line
    // on the upgrade screen and one on the tuning screen, each shown with its
    // screen.
    ObjectRef ui_refusal_upgrade, ui_refusal_tuning;
    TextRef text_refusal_upgrade, text_refusal_tuning;
    float refusal_seconds = 3.0f;
    // The buttons of the settings: the chosen one stands out.
    engine::Color chosen_setting_colour{0.98f, 0.80f, 0.30f, 1.0f};
    engine::Color other_setting_colour{0.63f, 0.65f, 0.69f, 0.97f};
    // The upgrade buttons: what the wallet pays for, and what it does not.
    engine::Color affordable_colour{0.25f, 0.75f, 0.35f, 0.97f};
    engine::Color unaffordable_colour{0.42f, 0.44f, 0.48f, 0.9f};
    // The wallet's texts while a part of it flashes, and how long (seconds, set in the scene).
    engine::Color flash_colour{1.0f, 0.3f, 0.25f, 1.0f};
    float flash_seconds = 0.0f;

    // Engine upgrades.
    int power_engine_lvl = 0;
    int maxspeed_lvl = 0;
    int current_cost_money_upgrade_powerengine = 0;
    int current_cost_goldparts_upgrade_powerengine = 0;
    int current_cost_money_upgrade_maxspeed = 0;
    int current_cost_goldparts_upgrade_maxspeed = 0;
    float feature_power_float = 0.0f;
    float feature_speed_float = 0.0f;
    float feature_control_float = 0.0f;
    ObjectRef feature_power_line, feature_speed_line, feature_control_line;
    TextRef text_feature_power_float, text_feature_speed_float, text_feature_control_float;
    // Level marks 1..6 of each kind (index 0 is mark 1).
    std::array<ObjectRef, 6> green_powerengine_lvl, green_maxspeed_lvl;
    ObjectRef textobj_button_upgrade_power_maxlvl, textobj_button_upgrade_speed_maxlvl;
    ObjectRef buttonpanel_cost_powerupgrade, buttonpanel_cost_speedupgrade;
    ObjectRef upgrade_engine_button_image_plus_on, upgrade_engine_button_image_plus_off;
    ObjectRef upgrade_speed_button_image_plus_on, upgrade_speed_button_image_plus_off;
    TextRef text_button_upgrade_power_money_cost, text_button_upgrade_power_goldpart_cost;
    TextRef text_button_upgrade_speed_money_cost, text_button_upgrade_speed_goldpart_cost;

    // Secret packs.
    ObjectRef secretpack_panel, secretpack_panel_comlete;
    TextRef text_count_secretpack;

    // Texts written in the chosen language (see garage_texts.h).
    TextRef text_menugarage_name_setting, text_button_back_to_game, text_button_back_to_maingarage,
        text_button_back_to_menuupgrades, text_button_menuupgrades, text_button_menutuning,
        text_feature_power, text_feature_speed, text_feature_control, text_upgrade_powerengine_name,
        text_upgrade_maxspeed_name, text_button_upgrade_power_maxlvl, text_button_upgrade_speed_maxlvl,
        text_quality_graphic, text_button_quality_low, text_button_quality_high, text_language_game,
        text_button_language_en, text_button_language_ru, text_sound_volume, text_privacypolicy,
        text_drop_unlock, text_changewheels, text_changecolors, text_changetinted,
        text_changesuspension, text_changespoiler, text_nitro_complete, text_nitro_unlocked,
        text_garage_button;

    // Set in the scene: what bought house 1..3 pays, `amount` every `every_seconds`.
    struct House_income {
        int amount = 0;
        float every_seconds = 0.0f;
    };
    std::array<House_income, 3> house_income{};
    // House income requests, set by the house sellers.
    bool add_money_forPurchaseHouse1 = false;
    bool add_money_forPurchaseHouse2 = false;
    bool add_money_forPurchaseHouse3 = false;

    engine::ClipRef click_sound, error_sound;
    // A bought engine level: the purchase, then the part going in this many
    // seconds later.
    engine::ClipRef purchase_sound, install_sound;
    float install_after_purchase = 0.0f;

    void awake() override;
    void start() override;
    void update() override;

    void BlackOutDisplay();
    // Announces and records a found part drop (1..6); other identifiers do nothing.
    void GiveDropToMe(int identifier) override;
    float language_number() const override { return language_nomber; }
    void set_house_income(int house, bool on) override;
    void flash_missing(bool money, bool gold_parts) override;
    // A refused purchase of money and gold parts: the error sound, as the
    // shop button plays it, the missing parts flash and are said in words.
    void refuse_purchase(int money_cost, int goldparts_cost);
    // Shows words on the refusal line for refusal_seconds; "" hides it.
    void say_refusal(const std::string& words);
    // Refreshes every garage text and applies the upgrade tables and the quality.
    void InsertAllText();

    // Screen changes.
    void button_garage_enter();
    void button_garage_exit();
    void button_upgrade_enter();
    void button_upgrade_exit_to_maingarage();
    void button_tuning_enter();
    void button_tuning_exit_to_upgrademenu();
    void button_setting_enter();
    void button_setting_exit();
    // Also the refusal of every purchase: the error sound and nothing else.
    void button_shop_enter();
    void button_shop_exit();

    // Settings.
    void ChangeVol();
    // The slider was let go: the volume is kept for the next run.
    void SaveVol();
    void button_quality(int qual_int);
    void button_language(int lang_int);
    void button_privacy_policy();

    // Engine upgrades.
    void button_upgrade_powerengine();
    void button_upgrade_maxspeed();

    // The tuning view, then the garage texts.
    void refresh_all();
    void play_sound(const engine::ClipRef& clip);

private:
    void load_saved_game();
    void step_blackout(float dt);
    void step_drop_panel(float dt);
    void start_house_income();
    Upgrade_tuning* tuning() const;

    engine::Routine add_moneyH(House_income income);
    engine::Routine Watch_privacy_policy_opening();
    void say_privacy_policy_failed();
    void mark_chosen_setting(const TextRef& label, bool chosen);
    void step_wallet_flash(float dt);
    void step_refusal(float dt);
    void tint_upgrade_button(const ObjectRef& plus, bool affordable);
    float flash_money_left_ = 0.0f, flash_gold_left_ = 0.0f;
    float refusal_left_ = 0.0f;
};
