/*
 * Checks how spawn points put out a pickup, notice that it is gone and refill. The fixture builds
 * the places with a chosen pickup template, and the tests then let game time run while they watch
 * `this_money`, the present pickup, and `new_spawn`, which is set while a refill is pending. One
 * template may roll empty and the other stays until it is destroyed, so a test can choose whether
 * a place is left without a pickup. The last test looks at where the pickup stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/settings/economy_settings.h"

#include "economy/MoneySpawnPoint.h"
#include "economy/moneta.h"
#include "game_fixture.h"

using namespace engine;

namespace {

class SpawnPointTest : public GameTest {
protected:
    // The fields are set inside the build callback because the first pickup is already there when
    // build returns; set afterwards, they would come too late for it. The pointers belong to the
    // scene and last no longer than it does.
    std::vector<MoneySpawnPoint*> places(int n, const Template& t) {
        std::vector<MoneySpawnPoint*> out;
        scene().build([&](Scene& s) {
            for (int i = 0; i < n; ++i) {
                auto& p = s.create("money_place_" + std::to_string(i + 1)).add<MoneySpawnPoint>();
                p.refill_after = content::settings::economy::pickup_refill_after;
                p.money_pref = t;
                out.push_back(&p);
            }
        });
        return out;
    }
};

// A pickup with the game's own money settings, whose roll may come out empty and leave the place
// without one.
const Template rolling_pickup = [](Scene& s) -> SceneObject& {
    SceneObject& o = s.create("moneta");
    moneta& m = o.add<moneta>();
    m.money_min = content::settings::economy::money_min;
    m.money_max = content::settings::economy::money_max;
    m.roll_max = content::settings::economy::pickup_roll_max;
    m.empty_up_to = content::settings::economy::pickup_empty_up_to;
    return o;
};
// A bare object with the pickup's name and no moneta component, so no roll can remove it.
const Template lasting_pickup = [](Scene& s) -> SceneObject& { return s.create("moneta"); };

// Places emptied by an empty roll or taken at once: each is noticed by its
// check within 6 to 10 s and refills 111 to 120 s after that.
TEST_F(SpawnPointTest, AnEmptiedPlaceRefillsBetween111And120SecondsAfterTheCheckNoticesIt) {
    const auto all = places(60, rolling_pickup);
    int empty_rolls = 0;
    for (MoneySpawnPoint* p : all) {
        if (p->this_money)
            scene().destroy(*p->this_money);  // taken at once
        else
            ++empty_rolls;
        // Refills that always hold, so that each place refills exactly once.
        p->money_pref = lasting_pickup;
    }
    // Makes sure the run covers places emptied by the roll as well as those whose pickup was
    // destroyed.
    EXPECT_GT(empty_rolls, 0);

    const float dt = 0.05f;
    // -1 marks an event not seen yet; the first sighting is kept.
    std::vector<double> noticed(all.size(), -1), refilled(all.size(), -1);
    // The latest refill is due at 10 + 120 = 130 s, so 140 s leaves some to spare.
    for (double t = 0; t < 140; t += dt) {
        frames(1, dt);
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The flag is looked at once per frame, so a time may be noted up to one step late.
            // That is why the upper bounds below allow an extra `dt`.
            if (noticed[i] < 0 && all[i]->new_spawn) noticed[i] = time().now();
            if (refilled[i] < 0 && all[i]->this_money) refilled[i] = time().now();
        }
    }
    double shortest = 1e9, longest = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_GE(noticed[i], 0) << i;
        ASSERT_GE(refilled[i], 0) << i;
        EXPECT_FALSE(all[i]->new_spawn);
        EXPECT_GE(noticed[i], 6.0 - 1e-6);
        EXPECT_LE(noticed[i], 10.0 + dt + 1e-6);
        const double wait = refilled[i] - noticed[i];
        // The full wait is 120 s and the largest head start 9 s, which gives 120 - 9 = 111 s as
        // the shortest.
        EXPECT_GE(wait, 111.0 - 1e-6);
        EXPECT_LE(wait, 120.0 + dt + 1e-6);
        shortest = std::min(shortest, wait);
        longest = std::max(longest, wait);
    }
    // The head start of 0..9 s is drawn: both ends occur among 60 places.
    EXPECT_LT(shortest, 111.0 + 2 * dt);
    EXPECT_GT(longest, 120.0 - 2 * dt);
}

TEST_F(SpawnPointTest, APlaceNeverRefillsWhileItsPickupStillExists) {
    const auto all = places(5, lasting_pickup);
    std::vector<SceneObject*> first;
    for (MoneySpawnPoint* p : all) first.push_back(p->this_money.get());
    // More than twice the 130 s that an emptied place may need, so a wrong refill would have had
    // time to appear.
    seconds(300, 0.1f);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Compares the object itself, so a replacement of the same name would fail.
        EXPECT_EQ(all[i]->this_money.get(), first[i]);
        EXPECT_FALSE(all[i]->new_spawn);
    }
    // Counts across the whole scene, to catch an extra pickup that no place holds in `this_money`.
    int pickups = 0;
    for (const auto& o : scene().objects()) pickups += o->name == "moneta";
    EXPECT_EQ(pickups, 5);
}

TEST_F(SpawnPointTest, ThePickupStandsAtThePlaceWithoutAParent) {
    MoneySpawnPoint* place = nullptr;
    scene().build([&](Scene& s) {
        auto& marker = s.create("money_place_1");
        marker.transform.set_position({5, 21, -3});
        marker.transform.set_euler_angles({0, 40, 0});
        place = &marker.add<MoneySpawnPoint>();
        place->refill_after = content::settings::economy::pickup_refill_after;
        place->money_pref = lasting_pickup;
    });
    MoneySpawnPoint& p = *place;
    ASSERT_TRUE(p.this_money);
    // The place passes on its position and yaw but is not the parent, so these are compared in
    // world terms.
    EXPECT_EQ(p.this_money->transform.parent(), nullptr);
    EXPECT_LT(distance(p.this_money->transform.position(), {5, 21, -3}), 1e-5f);
    EXPECT_NEAR(p.this_money->transform.euler_angles().y, 40, 1e-3);
}

}  // namespace
