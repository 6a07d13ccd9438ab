/*
 * Builds money pickups from templates, at spawn places or as clones, and follows them from the
 * random roll to the touch that takes them. A roll leaves nothing, money or a gold part; a touch
 * then credits the static counters in Garage_controller, writes the store and leaves a short sound
 * behind. The tests check the odds, the amounts, who may take a pickup, and that it pays only
 * once. Pickups are built first, given a step, and then touched, and anything needed from a pickup
 * is read before the touch destroys it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "content/settings/economy_settings.h"
#include "economy/MoneySpawnPoint.h"
#include "economy/money_ring_destroy.h"
#include "economy/moneta.h"
#include "economy_fixture.h"
#include "garage/Garage_controller.h"
#include "platform/core/engine.h"
#include "common/save_keys.h"

using namespace engine;

namespace {

class PickupTest : public EconomyTest {
protected:
    ClipRef coin = clip("coin");

    Template ring_sound() {
        // The lambda captures this to reach the clip, so the template must not outlive the
        // fixture.
        return [this](Scene& s) -> SceneObject& {
            SceneObject& o = s.create("ring_sound");
            o.add<AudioSource>();
            auto& ring = o.add<money_ring_destroy>();
            ring.money_ring = coin;
            ring.lifetime = content::settings::economy::pickup_sound_seconds;
            return o;
        };
    }
    // A pickup as the content builds it: trigger, two models, two glows.
    Template pickup() {
        return [this](Scene& s) -> SceneObject& {
            SceneObject& root = s.create("moneta");
            auto& t = root.add<SphereCollider>();
            t.is_trigger = true;
            auto& m = root.add<moneta>();
            m.money_min = content::settings::economy::money_min;
            m.money_max = content::settings::economy::money_max;
            m.roll_max = content::settings::economy::pickup_roll_max;
            m.empty_up_to = content::settings::economy::pickup_empty_up_to;
            m.spin_speed = content::settings::economy::pickup_spin_speed;
            m.moneymodel = s.create("moneymodel", &root);
            m.goldpartmodel = s.create("goldpartmodel", &root);
            m.moneyLight = s.create("moneyLight", &root);
            m.goldpartLight = s.create("goldpartLight", &root);
            // This hands over a recipe and not an object: no ring_sound exists in the scene until
            // a pickup is taken, which the tests count on.
            m.ring_sound_destroy = ring_sound();
            return root;
        };
    }
    // Built in one load step, so that the places wake with their template set.
    std::vector<MoneySpawnPoint*> places(int n, const Template& t) {
        std::vector<MoneySpawnPoint*> out;
        scene().build([&](Scene& s) {
            for (int i = 0; i < n; ++i) {
                SceneObject& o = s.create("money_place_" + std::to_string(i + 1));
                // The places stand in a row four units apart, so the third, with i = 2, is at x =
                // 8.
                o.transform.set_position({static_cast<float>(i) * 4.0f, 1, 0});
                auto& p = o.add<MoneySpawnPoint>();
                p.refill_after = content::settings::economy::pickup_refill_after;
                p.money_pref = t;
                out.push_back(&p);
            }
        });
        return out;
    }
    // The first place whose pickup rolled money.
    SceneObject& money_pickup() {
        // this_money is empty where the roll left nothing, so it is tested before use. With 77
        // money rolls in 98, thirty places without any money have a chance of about 1 in 10^20,
        // and the throw covers that. The other pickups stay in the scene untouched.
        for (MoneySpawnPoint* p : places(30, pickup()))
            if (p->this_money && p->this_money->get<moneta>()->money_change) return *p->this_money;
        throw std::runtime_error("no money pickup");
    }
    int count_named(const std::string& name) {
        int n = 0;
        // Objects already destroyed but not yet freed are still in the list, hence the alive()
        // test; each match adds true, that is 1.
        for (const auto& o : scene().objects()) n += o->alive() && o->name == name;
        return n;
    }
};

TEST_F(PickupTest, APickupCreditsMoneyOrOneGoldPartAndTheStoreFollowsAtOnce) {
    // Starting above zero shows that a pickup adds to the counters and does not overwrite them.
    Garage_controller::moneys = 100;
    Garage_controller::gold_parts = 3;
    auto& player = walker();
    const auto all = places(400, pickup());
    steps(1);
    int lowest = INT_MAX, highest = INT_MIN, gold_found = 0, money_found = 0;
    for (MoneySpawnPoint* p : all) {
        if (!p->this_money) continue;
        const moneta& m = *p->this_money->get<moneta>();
        // Both flags are copied here because the touch destroys the pickup, and m must not be read
        // after it.
        const bool money = m.money_change, gold = m.crystal_change;
        // A pickup that survived its roll carries exactly one of the two.
        ASSERT_NE(money, gold);
        const int money_before = Garage_controller::moneys, gold_before = Garage_controller::gold_parts;
        touch(*p->this_money, player);
        ASSERT_FALSE(p->this_money) << "the pickup is gone once taken";
        const int paid = Garage_controller::moneys - money_before;
        if (money) {
            EXPECT_GE(paid, 30);
            EXPECT_LE(paid, 74);
            EXPECT_EQ(Garage_controller::gold_parts, gold_before);
            lowest = std::min(lowest, paid);
            highest = std::max(highest, paid);
            ++money_found;
        } else {
            EXPECT_EQ(paid, 0);
            EXPECT_EQ(Garage_controller::gold_parts, gold_before + 1);
            ++gold_found;
        }
        // Compared after each pickup, so a store that is only written later by a periodic save
        // would fail here.
        EXPECT_EQ(prefs().get_int(save_keys::moneys_save.name), Garage_controller::moneys);
        if (gold) {
            EXPECT_EQ(prefs().get_int(save_keys::goldparts_save.name), Garage_controller::gold_parts);
        }
    }
    // Of 400 places about 314 should roll money (400 * 77 / 98) and about 4 a gold part. Spread
    // evenly over the 45 amounts from 30 to 74, 314 payments give each amount about seven times,
    // which is why both ends can be expected to appear.
    EXPECT_GT(money_found, 250);
    EXPECT_GT(gold_found, 0);
    // Both ends of 30..74 come up; 75 never does.
    EXPECT_EQ(lowest, 30);
    EXPECT_EQ(highest, 74);
}

// Rolls 1..98: up to 20 nothing, 21..97 money, 98 a gold part. Over many
// places the three outcomes must fit 20/77/1 by a chi-square test.
TEST_F(PickupTest, OddsOverManyPlacesMatchTwentySeventySevenOneInNinetyEight) {
    // The template notes each moneta as it is made, since the places keep no hold on the ones that
    // rolled empty.
    std::vector<moneta*> made;
    Template bare = [&made](Scene& s) -> SceneObject& {
        SceneObject& root = s.create("moneta");
        moneta& m = root.add<moneta>();
        m.money_min = content::settings::economy::money_min;
        m.money_max = content::settings::economy::money_max;
        m.roll_max = content::settings::economy::pickup_roll_max;
        m.empty_up_to = content::settings::economy::pickup_empty_up_to;
        made.push_back(&m);
        return root;
    };
    // 49000 is 500 * 98, so the expected counts are whole numbers: 10000 empty, 38500 money and
    // 500 gold.
    const int n = 49000;
    places(n, bare);
    ASSERT_EQ(made.size(), static_cast<std::size_t>(n));

    // Read before the first frame frees the empty ones.
    int empty = 0, money = 0, gold = 0;
    std::map<int, int> rolls;
    for (moneta* m : made) {
        const int roll = static_cast<int>(m->random_chance);
        ++rolls[roll];
        const bool gone = !m->object().alive();
        if (roll <= 20) {
            // An empty roll destroys its own object at once and leaves both flags unset.
            EXPECT_TRUE(gone && !m->money_change && !m->crystal_change) << roll;
            ++empty;
        } else if (roll == 98) {
            EXPECT_TRUE(!gone && m->crystal_change && !m->money_change);
            ++gold;
        } else {
            EXPECT_TRUE(!gone && m->money_change && !m->crystal_change) << roll;
            ++money;
        }
    }
    // 98 different values with 1 as the lowest and 98 as the highest mean that each whole number
    // between them came up and nothing outside.
    EXPECT_EQ(rolls.size(), 98u);
    EXPECT_EQ(rolls.begin()->first, 1);
    EXPECT_EQ(rolls.rbegin()->first, 98);

    const double expected[] = {n * 20.0 / 98, n * 77.0 / 98, n * 1.0 / 98};
    const int seen[] = {empty, money, gold};
    double chi2 = 0;
    // Each outcome adds its squared miss divided by its expected count. With 10100 empty, 38400
    // money and 500 gold the sum is 1 + 0.26 + 0 = 1.26, well under the limit.
    for (int i = 0; i < 3; ++i) chi2 += (seen[i] - expected[i]) * (seen[i] - expected[i]) / expected[i];
    // Two degrees of freedom: above 13.82 happens by chance once in a thousand.
    EXPECT_LT(chi2, 13.82) << empty << " " << money << " " << gold;
}

TEST_F(PickupTest, OnlyThePlayerOnFootOrACarTakesAPickup) {
    struct Case {
        const char* who;
        bool takes;
    };
    const Case cases[] = {{"player", true}, {"police car", true}, {"traffic car", true},
                          {"pedestrian", false}, {"untagged", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // Each case needs an empty wallet and a scene without earlier sounds, because the checks
        // below look at totals.
        start_fresh();
        // A new case also needs its own branch below; without one the pointer stays null and is
        // dereferenced at the touch.
        SceneObject* toucher = nullptr;
        const std::string who = c.who;
        if (who == "player") toucher = &walker();
        if (who == "police car") toucher = &car("Police_car");
        if (who == "traffic car") toucher = &car("traffic_car_3");
        if (who == "pedestrian") toucher = &pedestrian();
        if (who == "untagged") toucher = &box_body("crate", {40, 1, 300});
        SceneObject& coin_object = money_pickup();
        Ref<SceneObject> held(coin_object);
        steps(1);
        touch(coin_object, *toucher);
        EXPECT_EQ(!held, c.takes) << c.who;
        EXPECT_EQ(Garage_controller::moneys > 0, c.takes) << c.who;
        EXPECT_EQ(count_named("ring_sound"), c.takes ? 1 : 0) << c.who;
        TearDown();
    }
}

TEST_F(PickupTest, SeveralCollidersOfOneCarInOneStepPayOnce) {
    auto& police = car();
    // The test only means something if the car has more than one solid collider, so that one touch
    // brings several contacts in the same step.
    ASSERT_EQ(solids_of(police).size(), 2u);
    SceneObject& coin_object = money_pickup();
    steps(1);
    touch(coin_object, police);
    EXPECT_GE(Garage_controller::moneys, 30);
    EXPECT_LE(Garage_controller::moneys, 74);
    // Two payments of 30 would make 60 and still pass the range above, so the number of sounds is
    // what proves a single collection.
    EXPECT_EQ(count_named("ring_sound"), 1);
}

TEST_F(PickupTest, ASensorVolumeOfTheCarDoesNotTakeAPickup) {
    auto& police = car();
    auto& sensor = scene().create("Police_car_handle", &police);
    auto& volume = sensor.add<BoxCollider>();
    volume.is_trigger = true;
    SceneObject& coin_object = money_pickup();
    Ref<SceneObject> held(coin_object);
    steps(1);
    // The overlap is reported by hand, so the pickup does hear of the sensor and has to refuse it
    // because it is a trigger, even though it belongs to a car.
    world().force_overlap(*trigger_of(coin_object), volume, true);
    steps(1);
    EXPECT_TRUE(held);
    EXPECT_EQ(Garage_controller::moneys, 0);
}

TEST_F(PickupTest, TheWalletStopsAtTheLargestInt) {
    // Any payment is at least 30, so with 5 left a plain int addition would overflow; the sum has
    // to be limited before it is stored.
    Garage_controller::moneys = INT_MAX - 5;
    auto& player = walker();
    SceneObject& coin_object = money_pickup();
    steps(1);
    touch(coin_object, player);
    EXPECT_EQ(Garage_controller::moneys, INT_MAX);
    EXPECT_EQ(prefs().get_int(save_keys::moneys_save.name), INT_MAX);
}

TEST_F(PickupTest, TheCollectionSoundRingsWhereThePickupWasAndGoesAfterASecond) {
    auto& player = walker();
    SceneObject& coin_object = money_pickup();
    // Copied before the touch, because the pickup is gone by the time the sound's position is
    // compared.
    const Vec3 at = coin_object.transform.position();
    steps(1);
    touch(coin_object, player);
    SceneObject* ring = scene().find("ring_sound");
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(distance(ring->transform.position(), at), 1e-4f);
    auto* source = ring->get<AudioSource>();
    EXPECT_EQ(source->last_played(), coin);
    EXPECT_TRUE(source->is_playing());
    Ref<SceneObject> held(ring);
    // The sound lives one second, which is 60 frames here: after 55 it must still be there, and
    // after 65 it must be gone.
    frames(55);
    EXPECT_TRUE(held);
    frames(10);
    EXPECT_FALSE(held);
}

TEST_F(PickupTest, APickupSpinsUprightFiftyDegreesASecond) {
    // Cloned tilted and turned, as a place standing askew would.
    const Quat askew = quat_from_euler({20, 30, 10});
    // A clone may roll empty and vanish at once, leaving the Ref false, so cloning repeats until
    // one survives.
    Ref<SceneObject> held;
    while (!held) held = scene().clone(pickup(), {0, 1, 0}, askew);
    frames(60);
    const Vec3 e = held->transform.euler_angles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    // The heading is 50 and not 30 + 50 = 80: the spin sets the whole rotation from its own angle,
    // so the tilt and turn the clone was given are dropped.
    EXPECT_NEAR(e.y, 50, 0.01);
    EXPECT_NEAR(e.z, 0, 1e-3);
}

}  // namespace
