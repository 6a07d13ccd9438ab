// Every screen in each language: the player reads no text of the
// other language anywhere (the start menu, on foot, at the car, driving,
// every garage screen).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "platform/console/physics_commands.h"
#include "platform/media/interface_language.h"
#include "platform/media/widgets.h"

namespace {

// In UTF-8 the Russian letters are two bytes led by 0xD0 or 0xD1, and bytes after the lead stay in
// 0x80 to 0xBF, so one such byte is proof enough. The loop reads unsigned char because a signed
// char would make 0xD0 negative and never match.
bool has_cyrillic(const std::string& s) {
    for (unsigned char c : s)
        if (c == 0xD0 || c == 0xD1) return true;
    return false;
}

// Counts ASCII letters only. Digits, punctuation and the bytes of Cyrillic text, all 0x80 or
// above, pass as neutral.
bool has_latin(const std::string& s) {
    for (unsigned char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// One run's language: the number stored in the "language" preference and the check that finds
// letters of the other one, so English carries has_cyrillic.
struct Language {
    const char* name;
    float number;
    bool (*foreign)(const std::string&);
};
// Found by the test library through the argument's namespace, so a failing parameter prints as its
// name instead of raw bytes.
void PrintTo(const Language& l, std::ostream* out) { *out << l.name; }

class BothLanguages : public CityTest, public ::testing::WithParamInterface<Language> {
protected:
    // Names stand as they are in either language: the player's own and the game's.
    static constexpr const char* player_name = "Anton";
    // Cut out of a text before it is checked; otherwise the Latin "Anton" would fail a Russian
    // screen that shows it.
    static constexpr const char* names[] = {player_name, "Vorlanta"};

    void SetUp() override {
        CityTest::SetUp();
        prefs().set_float("language", GetParam().number);
        prefs().set_string("playername_save", player_name);
    }
    void enter_city() {
        load_city();
        object("Player_man").transform.set_position({770.5f, 20.1f, 1028.0f});
        frames(2);
    }
    // An ASSERT here leaves only this helper, so the test itself goes on after a failed click. The
    // two frames let the screen change before its texts are read.
    void click(const std::string& name) {
        auto* o = scene().find(name);
        ASSERT_TRUE(o && o->get<engine::Button>()) << name;
        ASSERT_TRUE(o->get<engine::Button>()->click()) << name;
        frames(2);
    }
    // Every text shown now that is of the other language.
    void expect_no_foreign_text(const std::string& screen) {
        std::vector<std::string> foreign;
        scene().for_each_live([&](engine::Component& c) {
            auto* t = dynamic_cast<engine::Text*>(&c);
            if (!t || !t->object().active_in_hierarchy()) return;
            std::string text = t->text;
            // Works on a copy, so the failure message can still quote the full text. Each erase
            // shortens the copy and the search restarts, which ends the loop: "Anton: 100" becomes
            // ": 100", with no Latin left.
            for (const std::string name : names)
                for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) text.erase(at, name.size());
            if (GetParam().foreign(text)) foreign.push_back(t->object().name + ": " + t->text);
        });
        for (const std::string& f : foreign) ADD_FAILURE() << screen << ": " << f;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, BothLanguages,
                         ::testing::Values(Language{"English", 0.0f, has_cyrillic}, Language{"Russian", 1.0f, has_latin}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BothLanguages, TheStartMenu) {
    engine::scenes().load_now(content::menu_scene);
    frames(2);
    expect_no_foreign_text("start menu");
}

TEST_P(BothLanguages, OnFootAtTheCarAndDriving) {
    enter_city();
    expect_no_foreign_text("on foot");
    // The window's own texts (the F1 help) follow the game's language.
    const auto* interface = scene().find_component<engine::InterfaceLanguage>();
    ASSERT_NE(interface, nullptr);
    EXPECT_EQ(interface->russian, GetParam().number == 1.0f);
    engine::touch_volume(scene(), object("Police_car_handle"), engine::TouchActor::player, true);
    frames(1);
    expect_no_foreign_text("at the car");
    click("getInVehicle");
    engine::touch_volume(scene(), object("Police_car_handle"), engine::TouchActor::player, false);
    frames(2);
    expect_no_foreign_text("driving");
    click("button_pause_open");
    expect_no_foreign_text("pause menu");
}

TEST_P(BothLanguages, EveryGarageScreen) {
    enter_city();
    click("button_garage_enter");
    expect_no_foreign_text("garage");
    click("garage_button_upgrade");
    expect_no_foreign_text("upgrades");
    click("garage_button_tuning");
    for (const char* menu : {"changewheels", "changecolors", "changetinted", "changesuspens", "changespoiler"}) {
        click(std::string("button_select_menu_") + menu);
        expect_no_foreign_text(std::string("tuning ") + menu);
    }
    // Two steps back undo the upgrade and tuning clicks before the settings are opened.
    click("garage_button_back_2");
    click("garage_button_back_1");
    click("button_setting_enter");
    expect_no_foreign_text("settings");
}

}  // namespace
