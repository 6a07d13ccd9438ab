// Car tuning in the real city: the first view, purchases and refusals, locks
// that drops open, and what a restart keeps.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ads/rotator_reclam.h"
#include "city_fixture.h"
#include "content/look/materials.h"
#include "content/vehicles/traffic_cars.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace {

// Wheels, colours, tint, suspension and spoilers are worked through the real buttons, and the
// results are read from the scene, the shared materials, the preferences and the tuning component
// itself.
class UpgradeTuningTest : public CityTest {
protected:
    // Preferences for the wallet or for earlier choices must be set before this call, since it
    // loads the city. It ends on the tuning screen with the wheel panel open.
    void open_tuning() {
        load_city();
        frames(1);
        click("button_garage_enter");
        click("garage_button_upgrade");
        click("garage_button_tuning");
    }
    void click(const std::string& name) { ASSERT_TRUE(object(name).get<engine::Button>()->click()) << name; }
    // This asks for the object and its parents to be active, so it is false for anything on a
    // closed panel. Tests that look at a closed panel use active_self instead.
    bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }
    std::string text(const std::string& name) { return object(name).get<engine::Text>()->text; }
    // Before the first sound there is no clip; the word "none" then makes a comparison fail
    // readably instead of following a null pointer.
    std::string last_sound() {
        auto& clip = object("Garage_controller").get<engine::AudioSource>()->last_played();
        return clip ? clip->name : "none";
    }
    Upgrade_tuning& tuning() { return *object("Garage_controller").get<Upgrade_tuning>(); }
    Garage_controller& controller() { return *object("Garage_controller").get<Garage_controller>(); }
};

TEST_F(UpgradeTuningTest, FirstStartShowsTheStandardCarAndItsLocks) {
    open_tuning();
    EXPECT_TRUE(shown("Panel_wheelpanels"));
    EXPECT_FALSE(object("Panel_colorpanels").active_self());
    EXPECT_TRUE(shown("Image_ok_corner_wheel1"));
    EXPECT_FALSE(shown("Button_select_wheel1"));
    EXPECT_TRUE(shown("Button_select_wheel2"));
    EXPECT_TRUE(shown("panel_cost_in_wheel2"));
    // A part not yet owned shows its price and an empty label, while an owned one is labelled
    // "Select", even set 1, whose button is hidden because it is already fitted.
    EXPECT_EQ(text("text_wheel2_select"), "");
    EXPECT_EQ(text("text_wheel1_select"), "Select");
    // Sets 3 to 6 are locked: the block mark is shown and there is no button to buy them with.
    for (int set = 3; set <= 6; ++set) {
        const std::string n = std::to_string(set);
        EXPECT_TRUE(shown("Image_block_corner_wheel" + n)) << set;
        EXPECT_FALSE(shown("Button_select_wheel" + n)) << set;
    }
    EXPECT_TRUE(shown("garage_group_wheels1"));
    EXPECT_FALSE(object("garage_group_wheels2").active_self());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(object("garage_car_spoiler" + std::to_string(k)).active_self());
    // The spoiler menu has not been opened here, so its parts are checked by their own flag,
    // whatever their panel's state.
    for (const char* locked : {"Image_block_corner_spoiler2", "Image_block_corner_spoiler3"})
        EXPECT_TRUE(object(locked).active_self()) << locked;
    EXPECT_FALSE(object("Button_select_spoiler2").active_self());
    EXPECT_TRUE(object("Button_select_spoiler1").active_self());
    EXPECT_TRUE(object("panel_cost_in_spoiler1").active_self());
    EXPECT_EQ(text("text_spoiler1_select"), "");
    EXPECT_TRUE(object("Image_ok_corner_nospoiler").active_self());
    EXPECT_EQ(content::find_material("car_glass")->color, (engine::Color{0, 0, 0, 0.3f}));
    // Colour numbers start at 1 and the table at 0, so the standard colour 1 is entry 0.
    EXPECT_EQ(content::find_material("car_body")->color, tuning().car_color[0]);
    // This is the body height of the standard suspension; the highest setting puts it at 0.467, as
    // the test of clamped choices shows.
    EXPECT_FLOAT_EQ(object("garage_car_body").transform.local_position().y, 0.301f);
}

TEST_F(UpgradeTuningTest, APurchaseTheWalletDoesNotCoverChangesNothing) {
    prefs().set_int("moneys_save", 100);
    open_tuning();
    // The snapshot is taken once the screen is open, so writes made while loading do not count,
    // but switching between menus falls under the comparison and must not write.
    const auto store = prefs().all();
    click("Button_select_wheel2");
    click("button_select_menu_changecolors");
    click("Button_select_color3");
    // Opening the colour menu came between the two refusals, so this error sound belongs to the
    // refused colour.
    EXPECT_EQ(last_sound(), "error");
    EXPECT_EQ(Garage_controller::moneys, 100);
    EXPECT_EQ(prefs().all(), store);
    EXPECT_EQ(tuning().my_wheels, 1);
    EXPECT_EQ(tuning().my_color, 1);
}

TEST_F(UpgradeTuningTest, TintIsChargedOnEveryChangeAndItsCurrentButtonIsHidden) {
    prefs().set_int("moneys_save", 1000);
    open_tuning();
    // A traffic car of our own, whatever the random spawns made so far.
    const auto kinds = content::vehicles::traffic_car_templates();
    ASSERT_FALSE(kinds.empty());
    // The copy is made before the tint changes; if its glass shared the police car's material, it
    // would change along with it.
    engine::SceneObject& traffic_car = scene().clone(kinds.front().build, {700, 20, 1000}, engine::Quat(1, 0, 0, 0));
    click("button_select_menu_changetinted");
    click("Button_select_tinted50");
    EXPECT_FALSE(shown("Button_select_tinted50"));
    EXPECT_TRUE(shown("Image_ok_corner_tinted50"));
    click("Button_select_tinted90");
    const int cost = tuning().cost_all_tinted;
    // Both changes are paid for: unlike a spoiler, a tint is not owned after the first payment.
    // The wallet in memory and the stored one must agree.
    EXPECT_EQ(Garage_controller::moneys, 1000 - 2 * cost);
    EXPECT_EQ(prefs().get_int("moneys_save"), 1000 - 2 * cost);
    // Tint 3 is the darkest and belongs to the 90 button; its glass has an alpha of 0.85 against
    // 0.3 for the standard glass.
    EXPECT_EQ(prefs().get_int("my_tinted_save"), 3);
    EXPECT_EQ(content::find_material("car_glass")->color, (engine::Color{0, 0, 0, 0.85f}));
    // The tint is the police car's: the traffic keeps its own glass.
    std::vector<engine::MeshRenderer*> renderers;
    traffic_car.get_all_in_children(renderers);
    const engine::MeshRenderer* glass = nullptr;
    // A renderer can be without a material, so that is checked before the name is read.
    for (const auto* renderer : renderers)
        if (renderer->material && renderer->material->name == "traffic_car_glass") glass = renderer;
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->material->color, (engine::Color{0.08f, 0.1f, 0.14f, 0.55f}));
    // The button of the tint in use is hidden and refuses the click, so the same tint cannot be
    // paid for twice in a row. The click helper is not used because it would demand success.
    EXPECT_FALSE(object("Button_select_tinted90").get<engine::Button>()->click());
}

TEST_F(UpgradeTuningTest, ADropFoundDuringPlayUnlocksAtTheNextRefresh) {
    prefs().set_int("moneys_save", 5000);
    open_tuning();
    // Drop 1 opens wheel set 3. The panel already on screen keeps its lock until a menu click
    // redraws it.
    controller().GiveDropToMe(1);
    EXPECT_TRUE(shown("Image_block_corner_wheel3"));
    click("button_select_menu_changewheels");
    EXPECT_FALSE(shown("Image_block_corner_wheel3"));
    EXPECT_TRUE(shown("Button_select_wheel3"));
    // The drop removes the lock but does not give the wheels away: fitting them still plays the
    // purchase sound.
    click("Button_select_wheel3");
    EXPECT_EQ(last_sound(), "purchase");
    EXPECT_EQ(prefs().get_int("my_wheels_save"), 3);
    EXPECT_TRUE(shown("garage_group_wheels3"));
}

TEST_F(UpgradeTuningTest, ABoughtSpoilerIsStillOwnedAfterARestart) {
    prefs().set_int("moneys_save", 5000);
    open_tuning();
    click("button_select_menu_changespoiler");
    click("Button_select_spoiler1");
    const int left = Garage_controller::moneys;
    // The price table counts from "no spoiler" at entry 0, so the first spoiler's price is entry
    // 1.
    EXPECT_EQ(left, 5000 - tuning().cost_spoiler[1]);
    EXPECT_TRUE(shown("garage_car_spoiler1"));
    // The purchase appears on the car that is driven as well as on the one in the garage.
    EXPECT_TRUE(object("game_car_spoiler1").active_self());
    // Taking the spoiler off is an installation and not a purchase, and the wallet check at the
    // end shows that it costs nothing.
    click("Button_select_nospoiler");
    EXPECT_FALSE(object("garage_car_spoiler1").active_self());
    EXPECT_EQ(last_sound(), "install");

    // Nothing is stored again after the restart, so the ownership and the remaining money have to
    // come from what the purchase itself wrote.
    restart();
    open_tuning();
    click("button_select_menu_changespoiler");
    EXPECT_FALSE(shown("panel_cost_in_spoiler1"));
    EXPECT_EQ(text("text_spoiler1_select"), "Select");
    click("Button_select_spoiler1");
    // An owned part is installed and not bought again, and the wallet still holds what was left
    // after the one payment.
    EXPECT_EQ(last_sound(), "install");
    EXPECT_EQ(Garage_controller::moneys, left);
}

TEST_F(UpgradeTuningTest, OutOfRangeStoredChoicesAreClampedAndNotWrittenBack) {
    const struct {
        const char* key;
        int stored;
        // A pointer to the member lets each row name the field that its key is loaded into, so one
        // loop can check them all.
        int Upgrade_tuning::*field;
        int used;
        std::optional<float> garage_body_y;  // the garage car's body, raised or lowered
    } cases[] = {
        {"my_color_save", 0, &Upgrade_tuning::my_color, 1, {}},
        {"my_color_save", 9, &Upgrade_tuning::my_color, 5, {}},
        {"my_tinted_save", 4, &Upgrade_tuning::my_tinted, 3, {}},
        {"my_suspension_save", 7, &Upgrade_tuning::my_suspension, 3, 0.467f},
        {"my_suspension_save", -1, &Upgrade_tuning::my_suspension, 1, {}},
        {"my_spoiler_save", 5, &Upgrade_tuning::my_spoiler, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored);
        // Each row starts from a fresh state, so a bad value from the row before cannot affect
        // this one.
        start_fresh();
        prefs().set_int(c.key, c.stored);
        load_city();
        frames(1);
        EXPECT_EQ(tuning().*c.field, c.used) << c.key << " " << c.stored;
        // The stored number stays as it was, even though the game uses the clamped one.
        EXPECT_EQ(prefs().get_int(c.key), c.stored);
        if (c.garage_body_y) {
            EXPECT_FLOAT_EQ(object("garage_car_body").transform.local_position().y, *c.garage_body_y);
        }
    }
}

TEST_F(UpgradeTuningTest, TheDrivenCarGetsTheStoredSuspensionAndParts) {
    prefs().set_int("my_suspension_save", 2);
    prefs().set_int("my_wheels_save", 5);
    // Spoiler number 1 means none, so number 3 is the model named spoiler2. Wheel numbers have no
    // such shift, and set 5 is game_wheel_05.
    prefs().set_int("my_spoiler_save", 3);
    load_city();
    frames(1);
    for (const char* pivot : {"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"}) {
        engine::SceneObject* collider = object("Police_car").find_child(std::string(pivot) + "_collider");
        ASSERT_NE(collider, nullptr) << pivot;
        // Suspension 2 gives a travel of 0.1, and it has to reach all four wheels; a missed one
        // would leave the car standing unevenly.
        EXPECT_FLOAT_EQ(collider->get<engine::WheelCollider>()->suspension_distance, 0.1f) << pivot;
    }
    EXPECT_TRUE(shown("game_wheel_05_FL"));
    EXPECT_FALSE(shown("game_wheel_01_FL"));
    EXPECT_TRUE(shown("game_car_spoiler2"));
    EXPECT_FALSE(shown("game_car_spoiler1"));
}

TEST_F(UpgradeTuningTest, EveryChangeMakesTheGarageCarHopAndSettle) {
    prefs().set_int("moneys_save", 1000);
    open_tuning();
    // Opening the screen may move the car too, so it is left to settle before its resting height
    // is measured.
    frames(60);
    const float rest = object("garage_car").transform.position().y;
    click("Button_select_wheel2");
    // The lift of 0.2 is there straight after the click, before a frame has run; the following 30
    // frames have to bring the car back to the same height.
    EXPECT_NEAR(object("garage_car").transform.position().y, rest + 0.2f, 1e-4f);
    frames(30);
    EXPECT_NEAR(object("garage_car").transform.position().y, rest, 1e-4f);
}

TEST_F(UpgradeTuningTest, MenusLightTheirOwnIconAndRaiseAnAdOccasion) {
    open_tuning();
    // Cleared after the screen is open, so the clicks that led here cannot be what sets it.
    rotator_reclam::reclam_on_easy = false;
    click("button_select_menu_changesuspens");
    EXPECT_TRUE(rotator_reclam::reclam_on_easy);
    EXPECT_TRUE(shown("Panel_suspenspanels"));
    EXPECT_FALSE(object("Panel_wheelpanels").active_self());
    // The opened menu's label turns white, while the icon of the wheel menu just left goes back to
    // the grey shared by the unselected menus.
    EXPECT_EQ(object("text_change_suspens").get<engine::Text>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(object("icon_wheel_select").get<engine::Image>()->color, tuning().gray_color_buttonspanels);
    EXPECT_EQ(last_sound(), "click");
}

}  // namespace
