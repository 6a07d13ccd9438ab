/*
 * Builds the caption rows that InsertAllText writes to the screen. Each row pairs a
 * Garage_controller text field with its English and Russian words, and the caller picks the
 * language. The list is built anew on each call because two of its rows contain the current
 * levels.
 */
#include "garage/garage_texts.h"

// One name supplies both the widget string and the member pointer, so the two cannot drift apart.
// Renaming a field therefore also changes the widget name, and a misspelt field fails to compile.
#define GARAGE_TEXT(field, en, ru) GarageText{#field, &Garage_controller::field, {en, ru}}

std::vector<GarageText> garage_texts(int power_engine_lvl, int maxspeed_lvl) {
    // The levels are printed as given, so the caller clamps them first; power level 3 gives "Power
    // (3)" in the English words.
    const std::string power = std::to_string(power_engine_lvl);
    const std::string speed = std::to_string(maxspeed_lvl);
    // Rows do not depend on each other. A new caption needs a TextRef field in Garage_controller
    // and words in both languages.
    return {
        GARAGE_TEXT(text_menugarage_name_setting, "Settings", "Настройки"),
        GARAGE_TEXT(text_button_back_to_game, "To game", "В игру"),
        GARAGE_TEXT(text_button_back_to_maingarage, "Back", "Назад"),
        GARAGE_TEXT(text_button_back_to_menuupgrades, "Back", "Назад"),
        GARAGE_TEXT(text_button_menuupgrades, "Upgrades", "Улучшения"),
        GARAGE_TEXT(text_button_menutuning, "Tuning", "Тюнинг"),
        GARAGE_TEXT(text_feature_power, "Power", "Мощность"),
        GARAGE_TEXT(text_feature_speed, "Speed", "Скорость"),
        GARAGE_TEXT(text_feature_control, "Control", "Управление"),
        GARAGE_TEXT(text_upgrade_powerengine_name, "Power (" + power + ")", "Мощность (" + power + ")"),
        GARAGE_TEXT(text_upgrade_maxspeed_name, "Speed (" + speed + ")", "Скорость (" + speed + ")"),
        GARAGE_TEXT(text_button_upgrade_power_maxlvl, "Max lvl", "Макс. уровень"),
        GARAGE_TEXT(text_button_upgrade_speed_maxlvl, "Max lvl", "Макс. уровень"),
        GARAGE_TEXT(text_quality_graphic, "Graphics quality", "Качество графики"),
        GARAGE_TEXT(text_button_quality_low, "Low", "Низкое"),
        GARAGE_TEXT(text_button_quality_high, "High", "Высокое"),
        GARAGE_TEXT(text_language_game, "Language", "Язык игры"),
        GARAGE_TEXT(text_button_language_en, "English", "Английский"),
        GARAGE_TEXT(text_button_language_ru, "Russian", "Русский"),
        GARAGE_TEXT(text_sound_volume, "Volume of sounds", "Громкость звуков"),
        GARAGE_TEXT(text_privacypolicy, "Privacy policy", "Политика конфиденциальности"),
        GARAGE_TEXT(text_drop_unlock, "Unlocked !", "Разблокировано !"),
        GARAGE_TEXT(text_changewheels, "Change wheels", "Изменить колеса"),
        GARAGE_TEXT(text_changecolors, "Change color", "Изменить цвет"),
        GARAGE_TEXT(text_changetinted, "Tinting the glass", "Затонировать"),
        GARAGE_TEXT(text_changesuspension, "Suspension", "Подвеска"),
        GARAGE_TEXT(text_changespoiler, "Spoiler", "Спойлер"),
        GARAGE_TEXT(text_nitro_complete, "Complete", "Собрано"),
        GARAGE_TEXT(text_nitro_unlocked, "Nitro unlocked", "Нитро доступно"),
        GARAGE_TEXT(text_garage_button, "Garage", "Гараж"),
    };
}
