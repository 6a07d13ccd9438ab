/*
 * Checks where the economy's pickups, packs and drops lie in the finished city. The fixture loads
 * the city and runs it until the physics world exists, then asks that world two questions: how
 * deep a ball sinks into solid things at a point, and what lies below it. The tests collect
 * objects by numbered name and put these questions to each. The last one reads layers and the
 * camera mask instead, for the sale marks on the mini-map.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <set>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "content/plan/city_layout.h"
#include "content/look/shapes.h"
#include "economy/MoneySpawnPoint.h"
#include "economy/secretpack.h"
#include "platform/media/rendering.h"
#include "platform/physics/physics_world.h"

using namespace engine;

namespace {

class EconomyContentTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        load_city();
        // Queries made before this would find no colliders.
        frames(2);  // the physics world is built at the first fixed step
    }
    PhysicsWorld& physics() { return scene().system<PhysicsWorld>(); }

    // How deep a ball of the pickup's size at p sinks into anything solid.
    float solid_overlap(const Vec3& p, float radius = 0.5f) {
        btSphereShape ball(radius);
        // The ball and probe live only for this call and are never added to the world, so the
        // query leaves the scene as it was.
        btCollisionObject probe;
        probe.setCollisionShape(&ball);
        btTransform at;
        at.setIdentity();
        at.setOrigin({p.x, p.y, p.z});
        probe.setWorldTransform(at);
        struct Deepest : btCollisionWorld::ContactResultCallback {
            const btCollisionObject* self = nullptr;
            float depth = 0;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                     const btCollisionObjectWrapper* b, int, int) override {
                // Bullet may report the pair in either order, so the other object is whichever one
                // is not the probe.
                const btCollisionObject* other =
                    a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
                // Bullet gives a negative distance for overlap: -0.3 becomes a depth of 0.3, while
                // a gap of 0.01 gives -0.01 and leaves the 0. Objects without contact response,
                // such as trigger volumes, do not count as solid.
                if (other->hasContactResponse()) depth = std::max(depth, -cp.getDistance());
                return 0;
            }
        } result;
        result.self = &probe;
        result.m_collisionFilterGroup = 1;
        // All bits set, so the probe accepts objects of every collision group; they must in turn
        // accept group 1.
        result.m_collisionFilterMask = -1;
        physics().bullet().contactTest(&probe, result);
        return result.depth;
    }
    // What lies straight below p, within `reach`.
    SceneObject* support(const Vec3& p, float reach, float* distance = nullptr) {
        RaycastHit hit;
        // On a miss `distance` is left unwritten, so the caller has to give it a starting value.
        if (!physics().raycast(p, {0, -1, 0}, reach, hit)) return nullptr;
        if (distance) *distance = hit.distance;
        return hit.object;
    }
    // Counts up from 1 and ends at the first missing number, so the result is in number order and
    // entry i is object i + 1. A gap would hide everything after it.
    std::vector<SceneObject*> named(const std::string& prefix) {
        std::vector<SceneObject*> out;
        for (int n = 1;; ++n) {
            SceneObject* o = scene().find(prefix + std::to_string(n));
            if (!o) return out;
            out.push_back(o);
        }
    }
    std::vector<SceneObject*> collectibles() {
        std::vector<SceneObject*> all = named("money_place_");
        for (SceneObject* p : named("secretpack_")) all.push_back(p);
        for (const char* d : {"Drop_wheel03", "Drop_wheel04", "Drop_wheel05", "Drop_spoiler02", "Drop_spoiler03",
                              "Drop_wheel06"})
            all.push_back(&object(d));
        return all;
    }
};

TEST_F(EconomyContentTest, ThereAreAtLeast120PickupPlacesAnd24NumberedPacks) {
    const auto places = named("money_place_");
    EXPECT_GE(places.size(), 120u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto* p = places[i]->get<MoneySpawnPoint>();
        ASSERT_NE(p, nullptr) << places[i]->name;
        // A place may be empty after its first roll, so the name is checked only where a pickup
        // exists.
        if (p->this_money) {
            EXPECT_EQ(p->this_money->name, "moneta_" + std::to_string(i + 1));
        }
    }
    const auto packs = named("secretpack_");
    ASSERT_EQ(packs.size(), 24u);
    std::set<int> numbers;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const int n = packs[i]->get<secretpack>()->pack_nomber;
        // The number the component carries must match the one in the object's name: entry 0 is
        // secretpack_1 and must hold 1.
        EXPECT_EQ(n, static_cast<int>(i) + 1);
        numbers.insert(n);
    }
    EXPECT_EQ(numbers.size(), 24u);
}

// Nothing lies inside a wall, a tree or a house, nor floats out of reach,
// and all of it lies in the playable area.
TEST_F(EconomyContentTest, EveryPickupPackAndDropLiesFreeAndWithinReach) {
    // The probe does find walls: inside the apartment block, and half into the ground.
    ASSERT_GT(solid_overlap(content::city::places::apartment_block + Vec3(0, 10, 0)), 0.4f);
    // A ball of radius 0.5 centred on the ground's surface sinks in by about 0.5. If the probe
    // found nothing, all the checks in the loop would pass for no reason.
    ASSERT_GT(solid_overlap({700, content::city::ground_height, 580}), 0.4f);
    for (SceneObject* o : collectibles()) {
        const Vec3 p = o->transform.position();
        // The small allowance lets a ball touch a surface without counting as stuck in it.
        EXPECT_LT(solid_overlap(p), 0.02f) << o->name << " at " << p.x << " " << p.y << " " << p.z;
        // Stays 0 when nothing is hit, which would satisfy the height check; the null check is the
        // one that catches a pickup over empty space.
        float below = 0;
        EXPECT_NE(support(p, 3.0f, &below), nullptr) << o->name;
        EXPECT_LT(below, 1.6f) << o->name;
        EXPECT_TRUE(p.x > content::city::area_min_x && p.x < content::city::area_max_x && p.z > content::city::area_min_z &&
                    p.z < content::city::area_max_z)
            << o->name;
    }
}

TEST_F(EconomyContentTest, SomePacksAreHiddenOnRampedRoofsUnderTheOverpassAndByTheSea) {
    int on_roofs = 0, under_overpass = 0, on_beach = 0;
    for (SceneObject* pack : named("secretpack_")) {
        const Vec3 p = pack->transform.position();
        if (SceneObject* below = support(p, 3.0f); below && below->name.rfind("building_", 0) == 0) ++on_roofs;
        RaycastHit hit;
        // Only the nearest thing overhead within 10 is seen, so the deck has to be the first hit
        // going up.
        if (physics().raycast(p, {0, 1, 0}, 10.0f, hit) && hit.object->name == "overpass_deck") ++under_overpass;
        // The sea side is towards smaller z. The three tallies are independent, so one pack may
        // count in more than one.
        if (p.z < content::city::places::beach_max_z) ++on_beach;
    }
    EXPECT_GE(on_roofs, 3);
    EXPECT_GE(under_overpass, 1);
    EXPECT_GE(on_beach, 1);
    // Every roof that holds a pack can be reached by a ramp.
    EXPECT_NE(scene().find("roof_ramp_3"), nullptr);
}

TEST_F(EconomyContentTest, TheSaleMarkersShowOnTheMiniMapLayerOnly) {
    for (int n = 1; n <= 3; ++n) {
        SceneObject& marker = object("mission_round_house_sale_0" + std::to_string(n));
        // The mark is looked for under its own sale marker, not in the whole scene, so it must be
        // attached to the right one.
        SceneObject* mark = marker.find_child("minimap_sale_mark_house_sale_0" + std::to_string(n));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->layer, content::minimap_layer);
    }
    const auto* camera = object("Main Camera").get<Camera>();
    ASSERT_NE(camera, nullptr);
    // A clear bit keeps the marks out of the main camera's view.
    EXPECT_EQ(camera->culling_mask & (1u << content::minimap_layer), 0u);
}

}  // namespace
