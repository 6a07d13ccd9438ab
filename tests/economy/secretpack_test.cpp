/*
 * Lays out numbered secret packs, lets bodies touch them, and checks the shared count, the
 * per-pack keys in the store, the prompts raised and the money paid. Progress lives in static
 * members and in the store, outside the scene, so it carries over when a test replaces the scene.
 * A found pack destroys itself and must not come back on the next visit. The prompt flags are
 * cleared by hand after each find, so that one find's prompt is not taken for the next one's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/settings/economy_settings.h"
#include "economy/money_ring_destroy.h"
#include "economy/secretpack.h"
#include "economy_fixture.h"
#include "frontend/UIGame_promt.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "common/save_keys.h"

using namespace engine;

namespace {

class SecretPackTest : public EconomyTest {
protected:
    // Pack number n is at index n - 1. The pointers are not cleared when a pack is found, so a
    // pack that may be gone is looked up by name or held in a Ref.
    std::vector<SceneObject*> packs;

    // Packs 1..n, as the city has them, counting towards 20.
    void build(int n) {
        packs.clear();
        Garage_controller::secretpack_maxcount = 20;
        scene().build([&](Scene& s) {
            for (int i = 1; i <= n; ++i) {
                SceneObject& o = s.create("secretpack_" + std::to_string(i));
                o.transform.set_position({static_cast<float>(i) * 5.0f, 1, 0});
                auto& t = o.add<SphereCollider>();
                t.is_trigger = true;
                auto& p = o.add<secretpack>();
                p.bonus_money = content::settings::economy::secretpack_bonus;
                p.spin_speed = content::settings::economy::pickup_spin_speed;
                p.pack_nomber = i;
                p.ring_sound_destroy = [](Scene& sc) -> SceneObject& {
                    SceneObject& r = sc.create("ring_sound");
                    r.add<AudioSource>();
                    r.add<money_ring_destroy>().lifetime = content::settings::economy::pickup_sound_seconds;
                    return r;
                };
                packs.push_back(&o);
            }
        });
        // Packs already marked as found have left the scene after this step, so their entries in
        // packs must not be used.
        steps(1);
    }
    struct Raised {
        bool any;
        int number;
    };
    Raised take_prompt() {
        // A prompt counts as raised only when both flags are set. Reading and clearing go
        // together, so each find is judged on its own.
        const Raised r{UIGame_promt::prompt_active && UIGame_promt::prompt_stopactive, UIGame_promt::prompt_nomber};
        UIGame_promt::prompt_active = UIGame_promt::prompt_stopactive = false;
        UIGame_promt::prompt_nomber = 0;
        return r;
    }
};

TEST_F(SecretPackTest, FirstHalfwayAndLastPacksRaiseTheirPromptsAndTheLastTwoMarksPay) {
    // Four packs more than the target of 20, to see what finds after the last mark do.
    build(24);
    auto& player = walker();
    steps(1);
    // Not zero, so the check sees a bonus added to existing money: 500 becomes 3500 at pack 10 and
    // 6500 at pack 20.
    Garage_controller::moneys = 500;
    for (int n = 1; n <= 24; ++n) {
        const int before = Garage_controller::moneys;
        Ref<SceneObject> held(packs[static_cast<std::size_t>(n - 1)]);
        touch(*held, player);
        EXPECT_FALSE(held) << n;
        const Raised r = take_prompt();
        // The count stops at 20, so packs 21 to 24 leave both the counter and its saved value
        // there.
        const int count = std::min(n, 20);
        EXPECT_EQ(Garage_controller::secretpack, count);
        EXPECT_EQ(prefs().get_int(save_keys::secretpack_save.name), count);
        // The key is written for packs past the target too, so that they also stay away on the
        // next visit.
        EXPECT_TRUE(prefs().has(save_keys::secretpack_key(n)));
        const int paid = Garage_controller::moneys - before;
        switch (n) {
            case 1:
                EXPECT_TRUE(r.any && r.number == 7);
                EXPECT_EQ(paid, 0);
                break;
            case 10:
                EXPECT_TRUE(r.any && r.number == 8);
                EXPECT_EQ(paid, 3000);
                break;
            case 20:
                EXPECT_TRUE(r.any && r.number == 9);
                EXPECT_EQ(paid, 3000);
                EXPECT_TRUE(Nitro::nitro_unlocked);
                EXPECT_TRUE(prefs().has(save_keys::nitro_unlocked.name));
                break;
            default:
                // Packs beyond the target count no further and pay nothing more.
                EXPECT_FALSE(r.any) << n;
                EXPECT_EQ(paid, 0) << n;
                // Nitro is still locked at 19 and stays unlocked from 21 on; pack 20 has its own
                // case above.
                EXPECT_EQ(Nitro::nitro_unlocked, n > 20) << n;
        }
    }
    // The bonus is left to the periodic wallet save.
    EXPECT_EQ(prefs().has(save_keys::moneys_save.name), false);
}

TEST_F(SecretPackTest, AFoundPackNeverReturnsAndOthersStay) {
    build(12);
    auto& player = walker();
    steps(1);
    touch(*packs[0], player);
    ASSERT_TRUE(prefs().has(save_keys::secretpack_key(1)));
    // 12 begins with the digit of pack 1, so this catches keys that run together or are matched by
    // their beginning.
    EXPECT_FALSE(prefs().has(save_keys::secretpack_key(12)));

    // The next visit to the city: a new scene on the same store.
    scene_ = std::make_unique<Scene>();
    build(12);
    EXPECT_EQ(scene().find("secretpack_1"), nullptr);
    for (int n = 2; n <= 12; ++n) EXPECT_NE(scene().find("secretpack_" + std::to_string(n)), nullptr) << n;
}

TEST_F(SecretPackTest, AnythingSolidFindsAPackButAnotherTriggerDoesNot) {
    build(3);
    auto& person = pedestrian();
    auto& zone = scene().create("prompt_zone");
    zone.add<BoxCollider>().is_trigger = true;
    zone.add<Rigidbody>().use_gravity = false;
    steps(1);
    // Both colliders are triggers, and the overlap is reported by hand so that the pack does get
    // the event and has to ignore it.
    world().force_overlap(*trigger_of(*packs[0]), *zone.get<BoxCollider>(), true);
    steps(1);
    EXPECT_NE(scene().find("secretpack_1"), nullptr);
    EXPECT_EQ(Garage_controller::secretpack, 0);

    // Unlike a money pickup, which a pedestrian cannot take, a pack accepts any solid body.
    touch(*packs[1], person);
    EXPECT_EQ(scene().find("secretpack_2"), nullptr);
    EXPECT_EQ(Garage_controller::secretpack, 1);
}

TEST_F(SecretPackTest, SeveralCollidersOfOneCarInOneStepCountOnce) {
    build(3);
    auto& police = car();
    steps(1);
    touch(*packs[0], police);
    // The car touches with more than one collider, so a pack that did not guard against repeated
    // contacts would count twice.
    EXPECT_EQ(Garage_controller::secretpack, 1);
    int rings = 0;
    for (const auto& o : scene().objects()) rings += o->alive() && o->name == "ring_sound";
    EXPECT_EQ(rings, 1);
}

TEST_F(SecretPackTest, APackSpinsUprightFiftyDegreesASecond) {
    build(1);
    packs[0]->transform.set_euler_angles({15, 70, 0});
    // The pack has already turned in the step that build() runs, so the check starts from its own
    // angle. The 15 and 70 degrees set just above must have no effect on the result.
    const float spun = packs[0]->get<secretpack>()->rotate_y;  // one step has run
    frames(60);
    const Vec3 e = packs[0]->transform.euler_angles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, spun + 50, 0.05);
}

}  // namespace
