/*
 * Checks which shapes a camera draws, in what order and with which matrices. A test puts objects
 * into the scene, then follows the path of a frame: a snapshot of the scene, renderables made from
 * the snapshot, and batches culled for a 1280 by 720 view. The batches are split into opaque and
 * transparent lists, one per shape. A second fixture compares the renderables kept by a cache with
 * ones made from scratch. The snapshot comes after the changes under test, since the later steps
 * read the renderers from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/media/rendering.h"
#include "platform/window/view/draw_list.h"
#include "platform/window/view/scene_snapshot.h"

using engine::MeshRenderer;
using engine::Shape;
using engine::Vec3;

namespace {

// The camera stays at the origin facing +z, so an object's z in these tests is its distance from
// the eye.
class DrawListTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the lines below already use the scene.
        EngineTest::SetUp();
        auto& cam = scene().create("cam");
        camera_ = &cam.add<engine::Camera>();
        camera_->far_plane = 500;
    }
    // Makes one object with its own material. An alpha below 1 is what turns a shape into glass
    // here, and callers adjust the returned renderer before they cull.
    MeshRenderer& shape(const std::string& name, Vec3 at, Shape s = Shape::box, float alpha = 1.0f, int layer = 0) {
        auto& o = scene().create(name);
        o.layer = layer;
        o.transform.set_position(at);
        auto& r = o.add<MeshRenderer>();
        r.shape = s;
        r.material = engine::make_material(name, {1, 1, 1, alpha});
        return r;
    }
    // Takes a new snapshot at each call, so it sees whatever the test changed before calling it.
    engine::DrawBatches cull() {
        engine::SceneSnapshot snap;
        engine::take_snapshot(scene(), snap);
        std::vector<engine::Renderable> all;
        engine::collect_renderables(snap.renderers, all);
        engine::DrawBatches out;
        engine::cull_for_camera(all, engine::make_camera_view(*camera_, 1280, 720), out);
        return out;
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(DrawListTest, OnlyLiveVisibleRenderersWithAMaterialAreDrawn) {
    shape("shown", {0, 0, 10});
    shape("hidden", {0, 0, 10}).object().set_active(false);
    shape("invisible", {0, 0, 10}).visible = false;
    shape("disabled", {0, 0, 10}).enabled = false;
    shape("no_material", {0, 0, 10}).material = nullptr;
    // Alpha 0 must drop the shape altogether, not put it among the see-through ones, as count() is
    // expected to be 1.
    shape("clear", {0, 0, 10}, Shape::box, 0.0f);
    auto& parent = scene().create("parent");
    parent.set_active(false);
    // The child's own active flag stays on; only its parent is off, so the check has to look up
    // the hierarchy.
    shape("child_of_hidden", {0, 0, 10}).object().transform.set_parent(&parent.transform);
    // No frame runs between destroy and cull, so the object has to disappear at once.
    scene().destroy(shape("destroyed", {0, 0, 10}).object());
    EXPECT_EQ(cull().count(), 1u);
}

TEST_F(DrawListTest, CullingMaskLayerDistancesAndFarPlane) {
    shape("near_default", {0, 0, 50});
    shape("far_default", {0, 0, 600});             // past the far plane
    shape("near_small", {0, 0, 20}, Shape::box, 1, 3);
    shape("far_small", {0, 0, 80}, Shape::box, 1, 3);  // past layer 3's distance
    shape("masked", {0, 0, 10}, Shape::box, 1, 5);
    camera_->layer_cull_distances[3] = 60;
    // Clears bit 5 alone, which hides layer 5. What remains is the box at 50 on layer 0 and the
    // one at 20 on layer 3, within that layer's 60.
    camera_->culling_mask = ~(1u << 5);
    EXPECT_EQ(cull().count(), 2u);
}

// A lower quality draws the layers that have a distance less far, and
// leaves the others at the far plane.
TEST_F(DrawListTest, LayerDistancesScaleWithQuality) {
    // The house is on layer 0, which gets no distance here, so no scale may remove it.
    shape("house", {0, 0, 300});
    shape("near_bench", {0, 0, 30}, Shape::box, 1, 3);
    shape("bench", {0, 0, 50}, Shape::box, 1, 3);
    camera_->layer_cull_distances[3] = 60;
    engine::SceneSnapshot snap;
    engine::take_snapshot(scene(), snap);
    std::vector<engine::Renderable> all;
    engine::collect_renderables(snap.renderers, all);
    const auto view = engine::make_camera_view(*camera_, 1280, 720);
    // Scale 0.5 cuts layer 3 to 60 * 0.5 = 30: the bench at 50 goes, while the one centred exactly
    // at 30 must stay. Only the first entry names std::pair, and the list's type is deduced from
    // it.
    for (const auto& [scale, drawn] : {std::pair{1.0f, 3u}, {0.5f, 2u}, {9.0f, 3u}}) {
        // The batches are new for each scale, so counts do not add up across passes.
        engine::DrawBatches out;
        engine::cull_for_camera(all, view, out, scale);
        EXPECT_EQ(out.count(), drawn) << "scale " << scale;
    }
}

TEST_F(DrawListTest, SeeThroughShapesComeFarToNearAfterTheSolidOnes) {
    shape("solid", {0, 0, 10});
    // The near pane is made first, so drawing in creation order would fail. Blending needs the far
    // pane drawn before the near one.
    shape("glass_near", {0, 0, 10}, Shape::box, 0.5f).size = {1, 1, 1};
    shape("glass_far", {0, 0, 40}, Shape::box, 0.5f).size = {2, 2, 2};
    const auto b = cull();
    ASSERT_EQ(b.opaque[static_cast<int>(Shape::box)].size(), 1u);
    const auto& glass = b.transparent[static_cast<int>(Shape::box)];
    ASSERT_EQ(glass.size(), 2u);
    // Column 3 of the matrix is the position, so its z tells the panes apart.
    EXPECT_FLOAT_EQ(glass[0].model[3].z, 40.0f);
    EXPECT_FLOAT_EQ(glass[1].model[3].z, 10.0f);
}

// A tall capsule is a cylinder between two round ends; a short one a sphere.
// Ground that lies flat only shades itself: it is left out of the sun's map,
// while thin things standing up, small slabs and tilted planes still cast.
TEST_F(DrawListTest, WideFlatGroundCastsNoShadow) {
    struct Case {
        const char* name;
        Shape shape;
        Vec3 size, turn;
        bool casts;
    };
    const Case cases[] = {
        {"road", Shape::box, {12, 0.1f, 60}, {0, 0, 0}, false},
        {"lawn", Shape::plane, {30, 1, 30}, {0, 0, 0}, false},
        {"sea, turned about the vertical", Shape::plane, {40, 5, 40}, {0, 90, 0}, false},
        {"kerbstone", Shape::box, {0.3f, 0.15f, 20}, {0, 0, 0}, true},
        {"doormat", Shape::box, {2, 0.05f, 1}, {0, 0, 0}, true},
        {"wall", Shape::box, {20, 3, 0.2f}, {0, 0, 0}, true},
        {"billboard plane", Shape::plane, {6, 1, 6}, {90, 0, 0}, true},
        {"lamp post", Shape::cylinder, {0.2f, 5, 0.2f}, {0, 0, 0}, true},
    };
    // Only the renderables are made here, without culling, so the shadow flag cannot depend on a
    // camera.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& r = shape(c.name, {0, 0, 10}, c.shape);
        r.size = c.size;
        r.object().transform.set_local_euler_angles(c.turn);
        engine::SceneSnapshot snap;
        engine::take_snapshot(scene(), snap);
        std::vector<engine::Renderable> all;
        engine::collect_renderables(snap.renderers, all);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].casts_shadows, c.casts);
        // Hides this case's shape, because the scene is shared and the next pass expects exactly
        // one renderable.
        r.visible = false;
    }
}

// The tall capsule is 1.8 high and 0.6 wide, so its body is 1.8 - 0.6 = 1.2 and its ends are
// spheres of radius 0.3 centred at y 0.4 and 1.6. The squat one is lower than it is wide and
// becomes a single flattened sphere with no cylinder.
TEST_F(DrawListTest, CapsulesKeepRoundEnds) {
    auto& tall = shape("tall", {0, 1, 10}, Shape::capsule);
    tall.size = {0.6f, 1.8f, 0.6f};
    auto& squat = shape("squat", {3, 1, 10}, Shape::capsule);
    squat.size = {1, 0.5f, 1};
    const auto b = cull();
    const auto& cylinders = b.opaque[static_cast<int>(Shape::cylinder)];
    const auto& spheres = b.opaque[static_cast<int>(Shape::sphere)];
    ASSERT_EQ(cylinders.size(), 1u);
    ASSERT_EQ(spheres.size(), 3u);
    EXPECT_NEAR(cylinders[0].model[1].y, 1.2f, 1e-5f);  // body between the ends
    float top = -1e9f, bottom = 1e9f;
    // The first two spheres belong to the tall capsule and the third to the squat one, so this
    // relies on batches keeping creation order. The outer edges are 1.9 and 0.1, which gives back
    // the full 1.8.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(spheres[i].model[1].y, 0.6f, 1e-5f);  // as tall as wide
        top = std::max(top, spheres[i].model[3].y + 0.3f);
        bottom = std::min(bottom, spheres[i].model[3].y - 0.3f);
    }
    EXPECT_NEAR(top - bottom, 1.8f, 1e-4f);
    EXPECT_NEAR(spheres[2].model[1].y, 0.5f, 1e-5f);
}

TEST_F(DrawListTest, RenderersFollowParentsOffsetsAndSizes) {
    auto& car = scene().create("car");
    car.transform.set_position({5, 0, 20});
    car.transform.set_euler_angles({0, 90, 0});
    auto& wheel = shape("wheel", {0, 0, 0}, Shape::wheel);
    wheel.object().transform.set_parent(&car.transform, false);
    // Set after parenting, so it counts in the car's axes: with the car turned 90 degrees, local z
    // 2 becomes world x 5 + 2 = 7.
    wheel.object().transform.set_local_position({0, 0, 2});
    wheel.offset = {0, 0.5f, 0};
    wheel.size = {0.3f, 0.7f, 0.7f};
    const auto b = cull();
    const auto& wheels = b.opaque[static_cast<int>(Shape::wheel)];
    ASSERT_EQ(wheels.size(), 1u);
    const Vec3 at(wheels[0].model[3]);
    EXPECT_NEAR(at.x, 7.0f, 1e-4f);  // 2 forward of a car facing +x
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 20.0f, 1e-4f);
    // The length of column 0 is the width whatever the turn, so the car's yaw does not affect this
    // check.
    EXPECT_NEAR(glm::length(Vec3(wheels[0].model[0])), 0.3f, 1e-4f);
    EXPECT_EQ(wheels[0].normal0.w, 2.0f);  // drawn with its spokes
}

}  // namespace

namespace {

// The cache is a member, so it carries its instances from one comparison to the next within a
// test.
class RenderableCacheTest : public DrawListTest {
protected:
    // The cache's instances next to those made afresh, for the same snapshot.
    void expect_same_as_fresh() {
        // Both lists come from the same snapshot, so any difference is due to the cache.
        engine::SceneSnapshot snap;
        engine::take_snapshot(scene(), snap);
        std::vector<engine::Renderable> kept, fresh;
        cache_.collect(snap.renderers, kept);
        engine::collect_renderables(snap.renderers, fresh);
        // Stops before the loop could index past the shorter list. It leaves only this helper; the
        // calling test goes on.
        ASSERT_EQ(kept.size(), fresh.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].instance.model, fresh[i].instance.model) << i;
            EXPECT_EQ(kept[i].instance.color, fresh[i].instance.color) << i;
            EXPECT_EQ(kept[i].layer, fresh[i].layer) << i;
            EXPECT_EQ(kept[i].shape, fresh[i].shape) << i;
        }
    }
    engine::RenderableCache cache_;
};

}  // namespace

TEST_F(RenderableCacheTest, RemakesOnlyWhatChangedAndNeverServesAStaleInstance) {
    auto& parent = scene().create("parent");
    auto& still = shape("still", {0, 0, 10});
    auto& child = shape("child", {0, 0, 0});
    child.object().transform.set_parent(&parent.transform, false);
    auto& capsule = shape("capsule", {3, 0, 10}, Shape::capsule);
    expect_same_as_fresh();
    // The second call finds nothing changed, so the count of remade renderers must fall to 0.
    expect_same_as_fresh();
    EXPECT_EQ(cache_.remade_last_frame(), 0u);

    // The changes pile up in this order, and each touches one renderer. Moving the parent must
    // remake the child though its own values stay the same, and the colour is changed inside the
    // same material object, so comparing material pointers would miss it. The capsule makes
    // several instances but counts once.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"parent moved", [&] { parent.transform.set_position({1, 2, 3}); }},
        {"colour", [&] { still.material->color = {1, 0, 0, 1}; }},
        {"size", [&] { capsule.size = {1, 3, 1}; }},
        {"layer", [&] { still.object().layer = 4; }},
        {"material", [&] { child.material = engine::make_material("other", {0, 1, 0, 1}); }},
        {"hidden", [&] { still.visible = false; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        expect_same_as_fresh();
        EXPECT_EQ(cache_.remade_last_frame(), 1u);
    }
}
