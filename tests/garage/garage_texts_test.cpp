// Every text of the garage's text table, as the player reads it, in both
// languages; and texts left alone for a language number that is neither.

#include <gtest/gtest.h>

#include <string>

#include "city_fixture.h"
#include "garage/Garage_controller.h"

namespace {

// Both table-driven tests walk the same rows, so a new row is checked on a fresh start in either
// language and again after a switch made during play. A row names the widget as the text command
// expects it.
struct Row {
    const char* widget;
    const char* english;
    const char* russian;
};

// At power level 3 and top-speed level 2.
const Row text_table[] = {
    {"text_menugarage_name_setting", "Settings", "Настройки"},
    {"text_button_back_to_game", "To game", "В игру"},
    {"text_button_back_to_maingarage", "Back", "Назад"},
    {"text_button_back_to_menuupgrades", "Back", "Назад"},
    {"text_button_menuupgrades", "Upgrades", "Улучшения"},
    {"text_button_menutuning", "Tuning", "Тюнинг"},
    {"text_feature_power", "Power", "Мощность"},
    {"text_feature_speed", "Speed", "Скорость"},
    {"text_feature_control", "Control", "Управление"},
    {"text_upgrade_powerengine_name", "Power (3)", "Мощность (3)"},
    {"text_upgrade_maxspeed_name", "Speed (2)", "Скорость (2)"},
    {"text_button_upgrade_power_maxlvl", "Max lvl", "Макс. уровень"},
    {"text_button_upgrade_speed_maxlvl", "Max lvl", "Макс. уровень"},
    {"text_quality_graphic", "Graphics quality", "Качество графики"},
    {"text_button_quality_low", "Low", "Низкое"},
    {"text_button_quality_high", "High", "Высокое"},
    {"text_language_game", "Language", "Язык игры"},
    {"text_button_language_en", "English", "Английский"},
    {"text_button_language_ru", "Russian", "Русский"},
    {"text_sound_volume", "Volume of sounds", "Громкость звуков"},
    {"text_privacypolicy", "Privacy policy", "Политика конфиденциальности"},
    {"text_drop_unlock", "Unlocked !", "Разблокировано !"},
    {"text_changewheels", "Change wheels", "Изменить колеса"},
    {"text_changecolors", "Change color", "Изменить цвет"},
    {"text_changetinted", "Tinting the glass", "Затонировать"},
    {"text_changesuspension", "Suspension", "Подвеска"},
    {"text_changespoiler", "Spoiler", "Спойлер"},
    {"text_nitro_complete", "Complete", "Собрано"},
    {"text_nitro_unlocked", "Nitro unlocked", "Нитро доступно"},
    {"text_garage_button", "Garage", "Гараж"},
};

class GarageTexts : public ScriptedCityTest {
protected:
    // Writes the language and the two levels before loading scene 2, so the load and the one frame
    // after it already find them. Levels 3 and 2 are the numbers in the table's "Power (3)" and
    // "Speed (2)" rows; change them together. The language comes in as text because it is pasted
    // into a command, and it is stored as a float.
    void start(const char* language) {
        run(std::string("setpref language float ") + language);
        run("setpref power_engine_lvl_save int 3");
        run("setpref maxspeed_lvl_save int 2");
        run("load 2");
        run("frames 1");
    }
};

TEST_F(GarageTexts, EachLanguageReadsAsTheTable) {
    for (const bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "Russian" : "English");
        // Without a fresh start the Russian pass could succeed or fail on what the English pass
        // left behind.
        start_fresh();
        start(russian ? "1" : "0");
        for (const Row& row : text_table)
            EXPECT_EQ(run(std::string("text ") + row.widget), russian ? row.russian : row.english) << row.widget;
    }
}

TEST_F(GarageTexts, SwitchingTheLanguageRewritesEveryText) {
    start("0");
    // The language button is reached by the player's own route: the garage first, then its
    // settings.
    run("click button_garage_enter");
    run("click button_setting_enter");
    run("click button_language_1");
    // The choice is stored as a float, the same type that start writes.
    EXPECT_EQ(run("pref language"), "float 1");
    for (const Row& row : text_table) EXPECT_EQ(run(std::string("text ") + row.widget), row.russian) << row.widget;
    // These two widgets are not in the table, so the switch is checked on them separately.
    EXPECT_EQ(run("text text_wheel1_select"), "Выбрать");
    EXPECT_EQ(run("text text_nospoiler_select"), "убрать");
}

// The numbers used elsewhere are 0 for English and 1 for Russian; 3 matches neither.
TEST_F(GarageTexts, AnUnknownLanguageNumberLeavesTheTextsAsBuilt) {
    start("3");
    auto& g = *object("Garage_controller").get<Garage_controller>();
    // The odd number is kept as it was stored, not replaced by a known language.
    EXPECT_EQ(g.language_nomber, 3.0f);
    // English is the scene's own wording; the level names are not filled in.
    EXPECT_EQ(run("text text_button_menutuning"), "Tuning");
    // The stored power level is 3, so a 0 here proves that the text was not rewritten at all,
    // rather than rewritten in English.
    EXPECT_EQ(run("text text_upgrade_powerengine_name"), "Power (0)");
    EXPECT_EQ(run("text text_nospoiler_select"), "demount");
}

}  // namespace
