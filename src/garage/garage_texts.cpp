/*
 * Supplies the garage's wording in English and Russian: a table that ties each text widget to its
 * caption, and a sentence for what a purchase lacks. The table is built anew on each call because
 * two captions contain upgrade levels, so a caller needs a fresh one after a level changes. The
 * sentence is put together from up to two counted nouns, each in the form its number requires.
 */
#include "garage/garage_texts.h"

// The name string and the member pointer come from the same token, so they cannot drift apart, and
// a misspelt field fails to compile.
#define GARAGE_TEXT(field, en, ru) GarageText{#field, &Garage_controller::field, {en, ru}}

// Levels are printed as passed: power level 3 gives "Power (3)".
std::vector<GarageText> garage_texts(int power_engine_lvl, int maxspeed_lvl) {
    const std::string power = std::to_string(power_engine_lvl);
    const std::string speed = std::to_string(maxspeed_lvl);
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

namespace {

// Russian counts after "не хватает" take the genitive: 1, 21, 31 ... the
// singular; every other count the plural.
const char* russian_count(int n, const char* one, const char* other) {
    // 21 leaves 1 and 21, so singular; 11 and 111 leave 1 but also 11, so plural.
    return n % 10 == 1 && n % 100 != 11 ? one : other;
}

std::string english_part(int n, const char* one, const char* other) {
    return std::to_string(n) + " " + (n == 1 ? one : other);
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const is otherwise private to its own source file.
const common::Words locked_part_text{"Locked: found in a part drop in the city",
                                     "Закрыто: найдите это в городе, в ящике с деталями"};

// An amount of zero or less is left out. Russian with 21 and 2 gives "Не хватает 21 монеты и 2
// золотых деталей"; English with 0 and 1 gives "Needs 1 gold part".
std::string missing_text(int money, int gold_parts, common::Language language) {
    std::vector<std::string> parts;
    const bool russian = language == common::Language::russian;
    if (money > 0)
        parts.push_back(russian ? std::to_string(money) + " " + russian_count(money, "монеты", "монет")
                                : english_part(money, "coin", "coins"));
    if (gold_parts > 0)
        parts.push_back(russian ? std::to_string(gold_parts) + " " +
                                      russian_count(gold_parts, "золотой детали", "золотых деталей")
                                : english_part(gold_parts, "gold part", "gold parts"));
    // Must come before the join below, which reads parts[0].
    if (parts.empty()) return "";
    const std::string both = parts.size() == 2 ? parts[0] + (russian ? " и " : " and ") + parts[1] : parts[0];
    return (russian ? "Не хватает " : "Needs ") + both;
}
