/*
 * Builds a small world by hand, puts the car, the player and the store in chosen states and checks
 * what the world controller does on its timers. Entry reads the stored places and the chosen
 * character; repeating checks then write the wallet every 2 s and the places every 2.5 s and bring
 * back a car or player that has left the world; quitting writes once more. The store therefore has
 * to be filled before build(), and the waits are cut to fall just before or after a check.
 * Distances between player, car and camera decide the find-car button and its choice of place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "content/plan/city_layout.h"
#include "game_fixture.h"
#include "frontend/UIGame_promt.h"
#include "garage/Garage_controller.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/cameras.h"
#include "world/GameControl.h"
#include "world/Game_controller.h"

using namespace engine;

namespace {

// The objects the world controller needs, without physics, so that places
// stay exactly where the controller puts them.
class WorldControllerTest : public GameTest {
protected:
    // These objects belong to the scene, and the pointers are good only as long as it keeps them.
    // One of the two characters is removed on entry, so the character test asks a Ref whether each
    // still exists.
    SceneObject* car = nullptr;
    SceneObject* man = nullptr;
    SceneObject* woman = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* button = nullptr;
    SceneObject* icon = nullptr;
    SceneObject* flash = nullptr;
    Game_controller* gc = nullptr;
    AudioSource* horn = nullptr;
    AudioSource* horn_2 = nullptr;

    // Builds the scene; points are find-car places (world positions).
    void build(std::vector<Vec3> points = {}) {
        scene().build([&](Scene& s) {
            car = &s.create("Police_car");
            s.create("carpoint_player_spawn", car).transform.set_local_position({-2, 0, 0});
            man = &s.create("Player_man");
            woman = &s.create("Player_woman");
            camera = &s.create("Main Camera");
            camera->add<OnFootCamera>().target = man;
            // The vehicle camera starts disabled, which stands for being on foot; the icon test
            // enables it to stand for driving.
            camera->add<VehicleCamera>().enabled = false;
            button = &s.create("button_find_teleport_car");
            icon = &s.create("minimap_car_icon");
            flash = &s.create("minimap_car_backflash");
            SceneObject& o = s.create("Game_controller");
            gc = &o.add<Game_controller>();
            gc->area = {content::city::area_min_x, content::city::area_max_x, content::city::area_min_z,
                        content::city::area_max_z};
            horn = &s.create("horn", car).add<AudioSource>();
            horn_2 = &s.create("horn_2", car).add<AudioSource>();
            // Both horns share one silent clip, so that a test can ask whether they play without
            // needing a sound file. Only horn_2 loops, and it is the one that has to last while
            // its button is held.
            auto clip = std::make_shared<AudioClip>();
            clip->name = "horn";
            clip->samples.assign(22050, 0.0f);
            horn->clip = horn_2->clip = clip;
            horn_2->loop = true;
            gc->main_camera = camera;
            gc->main_game_car = car;
            gc->main_game_player = man;
            gc->main_character_man = man;
            gc->main_character_woman = woman;
            gc->minimap_car_icon = icon;
            gc->minimap_car_backflash = flash;
            gc->button_find_teleport_car = button;
            gc->horn = horn;
            gc->horn_2 = horn_2;
            int n = 0;
            for (const Vec3& p : points) {
                SceneObject& point = s.create("teleport_point_" + std::to_string(++n));
                point.transform.set_position(p);
                // The quarter turn lets a test see that the car takes the place's heading as well
                // as its position.
                point.transform.set_local_euler_angles({0, 90, 0});
                gc->teleport_points.push_back(point);
            }
        });
    }
    Prefs& store() { return prefs(); }
};

void expect_near(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(WorldControllerTest, FirstEntryPlacesCarAndPlayerAtTheDefaults) {
    build();
    expect_near(car->transform.position(), {767.4f, 20.65f, 1031.9f});
    EXPECT_NEAR(car->transform.euler_angles().y, 180.0f, 1e-3);
    expect_near(man->transform.position(), {797.2f, 20.7f, 1022.2f});
    EXPECT_NEAR(man->transform.euler_angles().y, -90.0f, 1e-3);
    EXPECT_FALSE(button->active_self());
}

TEST_F(WorldControllerTest, StoredHeightsAreLifted) {
    store().set_float("player_posX", 900);
    store().set_float("player_posY", 20);
    store().set_float("player_posZ", 1000);
    store().set_float("player_rotY", 45);
    store().set_float("maincar_posX", 850);
    store().set_float("maincar_posY", 20);
    store().set_float("maincar_posZ", 990);
    store().set_float("maincar_rotY", 30);
    build();
    // The player is lifted by 1 and the car by 0.5 over the stored height of 20; x, z and the
    // heading come back unchanged.
    expect_near(man->transform.position(), {900, 21, 1000});
    EXPECT_NEAR(man->transform.euler_angles().y, 45, 1e-3);
    expect_near(car->transform.position(), {850, 20.5f, 990});
    EXPECT_NEAR(car->transform.euler_angles().y, 30, 1e-3);
}

TEST_F(WorldControllerTest, GameSavedWhileDrivingStartsOnFootBesideTheCar) {
    store().set_int("player_incar", 1);
    store().set_float("maincar_rotY", 90);
    build();
    // Read after build(), when the car already has its place and its heading of 90, since the
    // spawn point is the car's child and moves with it.
    const Vec3 spawn = scene().find("carpoint_player_spawn")->transform.position();
    expect_near(man->transform.position(), spawn);
    EXPECT_NEAR(man->transform.euler_angles().y, 90, 1e-3);
    EXPECT_FALSE(GameControl::driving);
}

TEST_F(WorldControllerTest, OtherPlayerIncarValueLeavesThePlayerWhereTheSceneHasHim) {
    store().set_int("player_incar", 7);
    // 0 and 1 are the values the controller is seen to write itself. With 7 neither placing
    // applies, and the player stays at the origin where the scene created him.
    build();
    expect_near(man->transform.position(), {0, 0, 0});
}

TEST_F(WorldControllerTest, ChosenCharacterStaysAndTheOtherIsRemoved) {
    struct Case {
        int stored;
        bool woman_chosen;
    };
    // A missing entry, written here as 0, gives the man just as 1 does; 2 gives the woman. Whoever
    // is chosen must also be the camera's target and stand at the default place.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE(testing::Message() << "stored character " << c.stored);
        start_fresh();
        if (c.stored) store().set_int("sexual_character", c.stored);
        build();
        Ref<SceneObject> man_ref(man), woman_ref(woman);
        SceneObject* chosen = c.woman_chosen ? woman : man;
        EXPECT_EQ(gc->main_game_player.get(), chosen) << c.stored;
        EXPECT_EQ(camera->get<OnFootCamera>()->target.get(), chosen) << c.stored;
        EXPECT_EQ(static_cast<bool>(man_ref), !c.woman_chosen) << c.stored;
        EXPECT_EQ(static_cast<bool>(woman_ref), c.woman_chosen) << c.stored;
        expect_near(chosen->transform.position(), {797.2f, 20.7f, 1022.2f});
    }
}

TEST_F(WorldControllerTest, WalletReachesTheStoreEveryTwoSeconds) {
    build();
    Garage_controller::moneys = 1234;
    Garage_controller::gold_parts = 5;
    seconds(1.9f);
    EXPECT_FALSE(store().has("moneys_save"));
    seconds(0.15f);
    EXPECT_EQ(store().get_int("moneys_save"), 1234);
    EXPECT_EQ(store().get_int("goldparts_save"), 5);
}

TEST_F(WorldControllerTest, PositionsAreSavedEveryTwoAndAHalfSeconds) {
    build();
    man->transform.set_position({820, 20.5f, 1000});
    car->transform.set_position({830, 20.6f, 1010});
    seconds(2.4f);
    EXPECT_FALSE(store().has("player_posX"));
    seconds(0.15f);
    EXPECT_FLOAT_EQ(store().get_float("player_posX"), 820);
    EXPECT_FLOAT_EQ(store().get_float("player_posY"), 20.5f);
    EXPECT_EQ(store().get_int("player_incar"), 0);
    EXPECT_FLOAT_EQ(store().get_float("maincar_posZ"), 1010);
    EXPECT_FLOAT_EQ(store().get_float("maincar_rotY"), 180);
}

TEST_F(WorldControllerTest, WhileDrivingOnlyTheInCarFlagAndTheCarAreSaved) {
    build();
    GameControl::driving = true;
    seconds(2.55f);
    EXPECT_EQ(store().get_int("player_incar"), 1);
    // During the drive only the flag is written for the player, not a position of his own; on the
    // next entry the flag value 1 puts him beside the car.
    EXPECT_FALSE(store().has("player_posX"));
    EXPECT_TRUE(store().has("maincar_posX"));
}

TEST_F(WorldControllerTest, StandingNextToTheCarKeepsTheLastRecordFartherAway) {
    build();
    man->transform.set_position({800, 20.7f, 1000});
    seconds(2.55f);
    EXPECT_FLOAT_EQ(store().get_float("player_posX"), 800);
    man->transform.set_position(car->transform.position() + Vec3(3, 0, 0));
    // One more check passes with the player 3 from the car, and the record of 800 stands. The
    // first place was about 46 away: 32.6 in x and 32 in z from the car's default.
    seconds(2.5f);
    EXPECT_FLOAT_EQ(store().get_float("player_posX"), 800);
}

// The quit save takes the places as they stand, not the last 2.5 s record:
// here, before any check ran, the heights the entry placed them at.
TEST_F(WorldControllerTest, QuitSoonAfterEntryWritesWhereTheyStand) {
    store().set_float("player_posY", 20);
    store().set_float("maincar_posY", 20);
    build();
    seconds(1.0f);
    Vec3 moved = scene().find("Player_man")->transform.position();
    moved.x += 30;
    scene().find("Player_man")->transform.set_position(moved);
    scene().quit();
    EXPECT_FLOAT_EQ(store().get_float("player_posX"), moved.x);
    // 21 and 20.5 are the stored 20 with the lift added on entry. After 1 s no timed save has run
    // yet, so these numbers come from the quit itself.
    EXPECT_FLOAT_EQ(store().get_float("player_posY"), 21.0f);
    EXPECT_FLOAT_EQ(store().get_float("maincar_posY"), 20.5f);
    EXPECT_TRUE(store().has("moneys_save"));
}

TEST_F(WorldControllerTest, PlayerRescues) {
    struct Case {
        Vec3 at;
        Vec3 expected;
    };
    // A player who fell keeps x and z and is set at height 21; one outside the area goes to a
    // fixed place. The pairs 579.9 and 580, 1500.1 and 1500 show that the limits themselves belong
    // to the area.
    const Case cases[] = {
        {{800, -20, 1000}, {800, 21, 1000}},           // fell through the ground
        {{579.9f, 20, 1000}, {785.7f, 21, 1028.2f}},   // left the area west
        {{1500.1f, 20, 1000}, {785.7f, 21, 1028.2f}},  // east
        {{800, 20, 539.9f}, {785.7f, 21, 1028.2f}},    // south
        {{800, 20, 1220.1f}, {785.7f, 21, 1028.2f}},   // north
        {{580, 20, 1000}, {580, 20, 1000}},            // the bounds are inside
        {{1500, 20, 1220}, {1500, 20, 1220}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player at " << c.at.x << " " << c.at.y << " " << c.at.z);
        start_fresh();
        build();
        man->transform.set_position(c.at);
        seconds(2.55f);
        expect_near(man->transform.position(), c.expected);
        // The saved place is the recorded one, before the rescue.
        EXPECT_FLOAT_EQ(store().get_float("player_posX"), c.at.x);
    }
}

TEST_F(WorldControllerTest, CarRescues) {
    struct Case {
        Vec3 at;
        Vec3 expected;
    };
    // The car is raised at 14 but left alone at 16, so the limit lies between them. Outside the
    // area it gets a place of its own at x 762.9, which is neither the player's nor the entry
    // default of 767.4.
    const Case cases[] = {
        {{800, 14, 1000}, {800, 21, 1000}},
        {{800, 16, 1000}, {800, 16, 1000}},
        {{1600, 20, 1000}, {762.9f, 21, 1030.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "car at " << c.at.x << " " << c.at.y << " " << c.at.z);
        start_fresh();
        build();
        car->transform.set_position(c.at);
        seconds(2.55f);
        expect_near(car->transform.position(), c.expected);
        EXPECT_FLOAT_EQ(store().get_float("maincar_posY"), c.at.y);
    }
}

// A stored place that is not a finite number in the world counts as missing:
// the default place, one line in the log, and the bad value never saved again.
TEST_F(WorldControllerTest, StoredPlacesThatAreNoPlaceInTheWorldGiveTheDefaults) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        float value;
    };
    // There are three ways to be no place: not a number, infinite, or finite but far beyond the
    // world, such as a coordinate of 1e30 or an angle of 1e9.
    const Case cases[] = {
        {"player_posX", nan},    {"player_posY", inf},     {"player_posZ", -inf},  {"player_posX", 1e30f},
        {"player_posY", -1e6f},  {"player_rotY", inf},     {"player_rotY", nan},   {"player_rotY", 1e9f},
        {"maincar_posX", nan},   {"maincar_posY", inf},    {"maincar_posZ", 5e5f}, {"maincar_rotY", -inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        SetUp();
        // The places and headings get good values first, so the single bad one written below is
        // the only reason for a default.
        for (const char* key : {"player_posX", "player_posY", "player_posZ", "maincar_posX", "maincar_posY", "maincar_posZ"})
            store().set_float(key, std::string(key).back() == 'Y' ? 20.0f : 900.0f);
        store().set_float("player_rotY", 45);
        store().set_float("maincar_rotY", 30);
        store().set_float(c.key, c.value);
        engine_context().debug_log.take_new();
        build();
        const bool player = std::string(c.key).rfind("player", 0) == 0;
        const bool angle = std::string(c.key).find("rot") != std::string::npos;
        SceneObject* moved = player ? man : car;
        const Vec3 default_place = player ? Vec3{797.2f, 20.7f, 1022.2f} : Vec3{767.4f, 20.65f, 1031.9f};
        if (angle) {
            EXPECT_NEAR(moved->transform.euler_angles().y, player ? -90.0f : 180.0f, 1e-3);
        } else {
            // One bad coordinate discards all three: the good 900 and 20 beside it are not mixed
            // with defaults.
            expect_near(moved->transform.position(), default_place);
        }
        int told = 0;
        for (const std::string& line : engine_context().debug_log.take_new()) told += line.find("Saved game") != std::string::npos;
        EXPECT_EQ(told, 1);

        man->transform.set_position({900, 21, 1000});  // away from the car, so both are saved
        seconds(2.55f);
        gc->on_application_quit();
        for (const char* key : {"player_posX", "player_posY", "player_posZ", "player_rotY", "maincar_posX", "maincar_posY",
                                "maincar_posZ", "maincar_rotY"}) {
            const float stored = store().get_float(key);
            // The bound of 2000 holds for places, which end at 1500, and for angles alike, and it
            // lets none of the bad finite values above through.
            EXPECT_TRUE(std::isfinite(stored) && std::fabs(stored) < 2000) << key << " = " << stored;
        }
    }
}

TEST_F(WorldControllerTest, RescuesCatchPlacesThatAreNotFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Vec3& at : {Vec3{nan, 20, 1000}, Vec3{800, inf, 1000}, Vec3{800, 20, -inf}}) {
        SetUp();
        build();
        // Every comparison with NaN is false, so a check of the form x < min || x > max alone
        // would take it for inside. An infinite height is not treated as a fall either: the good x
        // and z of 800 and 1000 are given up and the fixed place is used.
        man->transform.set_position(at);
        car->transform.set_position(at);
        seconds(2.55f);
        expect_near(man->transform.position(), {785.7f, 21, 1028.2f});
        expect_near(car->transform.position(), {762.9f, 21, 1030.9f});
        for (const char* key : {"player_posX", "player_posY", "player_posZ", "maincar_posX", "maincar_posY", "maincar_posZ"})
            EXPECT_TRUE(std::isfinite(store().get_float(key))) << key;
    }
}

TEST_F(WorldControllerTest, FindCarButtonIsOfferedFarFromTheCarAndPromptSixOnce) {
    build();
    man->transform.set_position({900, 20.7f, 1100});
    seconds(2.05f);
    EXPECT_TRUE(button->active_self());
    EXPECT_TRUE(UIGame_promt::prompt_active);
    EXPECT_TRUE(UIGame_promt::prompt_stopactive);
    EXPECT_EQ(UIGame_promt::prompt_nomber, 6);
    EXPECT_TRUE(store().has("lostMyCarPrompt_save"));
    // Cleared by hand to see whether the next check raises it again. The prompt is already noted
    // in the store, and it stays down.
    UIGame_promt::prompt_active = false;
    seconds(2.0f);
    EXPECT_FALSE(UIGame_promt::prompt_active);
    man->transform.set_position(car->transform.position() + Vec3(5, 0, 0));
    seconds(2.0f);
    EXPECT_FALSE(button->active_self());
}

TEST_F(WorldControllerTest, FindCarButtonNotOfferedWhenLastRecordedLow) {
    store().set_float("player_posY", 10);  // recorded 10.5: below 15
    build();
    // The height in the scene is good again, but the button goes by the last record. Places are
    // recorded every 2.5 s, so the check at 2 s still sees the low one.
    man->transform.set_position({900, 20.7f, 1100});
    seconds(2.05f);
    EXPECT_FALSE(button->active_self());
}

TEST_F(WorldControllerTest, FindCarMovesTheCarNearTheCameraHighlightsAndHonks) {
    build({{30, 0, 0}});
    camera->transform.set_position({0, 0, 0});
    // The only place is 30 from the camera, between the limits of 10 and 40, so the choice is
    // certain. The highlight shows on the next frame, the horn follows within about a second, and
    // the highlight is off again some 5.1 s after the press.
    gc->ButtonTeleportMainCar();
    expect_near(car->transform.position(), {30, 0, 0});
    EXPECT_NEAR(car->transform.euler_angles().y, 90, 1e-3);
    frames(1);
    EXPECT_TRUE(flash->active_self());
    EXPECT_FALSE(horn->is_playing());
    seconds(1.0f);
    EXPECT_TRUE(horn->is_playing());
    seconds(4.1f);
    EXPECT_FALSE(flash->active_self());
}

TEST_F(WorldControllerTest, FindCarPlacesAtExactlyTenOrFortyAreNeverChosen) {
    // Both limits are exclusive. With no place left to choose, the car does not move and no horn
    // follows.
    build({{10, 0, 0}, {40, 0, 0}});
    camera->transform.set_position({0, 0, 0});
    const Vec3 before = car->transform.position();
    gc->ButtonTeleportMainCar();
    expect_near(car->transform.position(), before);
    seconds(1.5f);
    EXPECT_FALSE(horn->is_playing());
}

TEST_F(WorldControllerTest, FindCarPicksEachCandidateWithEqualChance) {
    build({{20, 0, 0}, {-20, 0, 0}});
    camera->transform.set_position({0, 0, 0});
    int right = 0;
    const int presses = 2000;
    for (int i = 0; i < presses; ++i) {
        // No frame runs between presses, so the camera stays at the origin and both places, 20
        // away, remain candidates each time, including the one where the car already stands.
        gc->ButtonTeleportMainCar();
        right += car->transform.position().x > 0;
    }
    // Binomial(2000, 0.5): 5 standard deviations is about 112.
    EXPECT_NEAR(right, presses / 2, 112);
}

TEST_F(WorldControllerTest, AfterAPressTheCheckDoesNotShowTheButtonForTenSeconds) {
    build({{30, 0, 0}});
    camera->get<OnFootCamera>()->enabled = false;  // the test moves the camera itself
    man->transform.set_position({900, 20.7f, 1100});
    seconds(2.05f);
    ASSERT_TRUE(button->active_self());
    button->set_active(false);
    gc->ButtonTeleportMainCar();  // the car goes near the camera, the player stays far
    camera->transform.set_position({0, 0, 0});
    seconds(9.8f);  // checks at 4 .. 10 s leave it hidden
    EXPECT_FALSE(button->active_self());
    seconds(2.2f);  // the period ended at 12.05 s; the check at 14 s shows it
    EXPECT_TRUE(button->active_self());
}

TEST_F(WorldControllerTest, HornButtonPlaysWhileHeld) {
    build();
    EXPECT_FALSE(horn_2->is_playing());
    gc->HornOn();
    seconds(2.0f);
    EXPECT_TRUE(horn_2->is_playing());
    gc->HornOff();
    EXPECT_FALSE(horn_2->is_playing());
}

TEST_F(WorldControllerTest, MinimapIconFollowsTheCarOnFootOnly) {
    build();
    frames(1);
    // The icon takes the car's x and z but a height of its own, -62.3, far below the car's 20.65.
    expect_near(icon->transform.local_position(), {767.4f, -62.3f, 1031.9f});
    EXPECT_TRUE(icon->active_self());
    camera->get<VehicleCamera>()->enabled = true;
    frames(1);
    EXPECT_FALSE(icon->active_self());
}

TEST_F(WorldControllerTest, CollectedDropsAreRemovedAtCreation) {
    // The number in the key is the number in the drop's name: wheel4 removes Drop_wheel04 and
    // spoiler3 removes Drop_spoiler03, while Drop_wheel03, which has no entry, stays.
    store().set_int("unlock_wheel4_save", 1);
    store().set_int("unlock_spoiler3_save", 1);
    store().set_int("unlock_wheel6_save", 1);  // wheel set 6's drop stays
    scene().build([](Scene& s) {
        for (const char* n : {"Drop_wheel03", "Drop_wheel04", "Drop_wheel05", "Drop_spoiler02", "Drop_spoiler03",
                              "Drop_wheel06"})
            s.create(n);
        s.create("gc").add<Game_controller>();
    });
    EXPECT_NE(scene().find("Drop_wheel03"), nullptr);
    EXPECT_EQ(scene().find("Drop_wheel04"), nullptr);
    EXPECT_EQ(scene().find("Drop_spoiler03"), nullptr);
    EXPECT_NE(scene().find("Drop_wheel06"), nullptr);
}

TEST_F(WorldControllerTest, MissingSceneObjectsEndOnlyWhatNeededThem) {
    // Nothing is assigned to the controller, and the find-car call comes before the first frame.
    // Six seconds take it through both the 2 s and the 2.5 s checks, and the wallet, which needs
    // no scene object, must still be saved.
    scene().build([](Scene& s) { s.create("gc").add<Game_controller>().ButtonTeleportMainCar(); });
    seconds(6.0f);
    scene().quit();
    EXPECT_TRUE(prefs().has("moneys_save"));
}
