// Shapes that stand still are merged into batches by cell, surface and layer;
// one that moves, hides or goes leaves its batch for good and is drawn alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/media/rendering.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/draw_list.h"
#include "platform/window/view/scene_snapshot.h"
#include "platform/window/view/standing_shapes.h"

using engine::MeshRenderer;
using engine::RenderableCache;
using engine::Shape;
using engine::StandingShapes;
using engine::Vec3;

namespace {

// cache_ and standing_ live across calls as they would across drawn frames: the cache watches the
// shapes of each snapshot and hands those that have stood still to standing_, so a test acts on
// the scene and then calls collect() to see the result.
class StandingShapesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera_ = &scene().create("cam").add<engine::Camera>();
        // Beyond the shape at z 200 in the culling test, so that the far plane does not cut it.
        camera_->far_plane = 500;
    }
    // An alpha below 1 makes the shape see-through, which is enough to keep it out of the batches.
    MeshRenderer& shape(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}, float alpha = 1.0f) {
        auto& o = scene().create(name);
        o.transform.set_position(at);
        auto& r = o.add<MeshRenderer>();
        r.size = size;
        r.material = engine::make_material(name, {1, 1, 1, alpha});
        return r;
    }
    // What is drawn alone this frame.
    std::vector<engine::Renderable> collect() {
        // A new snapshot for each call, since changes made to the scene since the last one reach
        // the cache only through it.
        engine::SceneSnapshot snap;
        engine::take_snapshot(scene(), snap);
        std::vector<engine::Renderable> alone;
        cache_.collect(snap.renderers, alone, &standing_);
        return alone;
    }
    void settle() {
        // Standing still is counted in calls of collect(), not in seconds, so no clock has to run.
        // The loop makes settle_frames + 1 passes.
        for (int i = 0; i <= RenderableCache::settle_frames; ++i) collect();
    }
    // Sums the members of the batches whose box holds the point, edges included. A batch left with
    // no members adds nothing, and where boxes overlap both are counted, so the tests ask at
    // points well inside one cell.
    std::size_t members_at(Vec3 at) const {
        std::size_t n = 0;
        for (const auto& b : standing_.batches())
            if (b.key.surface >= 0 && b.members > 0 && glm::all(glm::greaterThanEqual(at, b.low)) &&
                glm::all(glm::lessThanEqual(at, b.high)))
                n += b.members;
        return n;
    }
    // Compares centres with a small tolerance, because a centre comes out of float matrix
    // arithmetic.
    static bool drawn_at(const std::vector<engine::Renderable>& alone, Vec3 at) {
        return std::any_of(alone.begin(), alone.end(),
                           [&](const engine::Renderable& r) { return glm::distance(r.centre, at) < 1e-3f; });
    }

    engine::Camera* camera_ = nullptr;
    RenderableCache cache_;
    StandingShapes standing_;
};

}  // namespace

TEST_F(StandingShapesTest, StillShapesJoinTheirCellsBatchAndSeeThroughAndRoundOnesStayAlone) {
    shape("house", {0, 0, 10}, {6, 8, 6});
    shape("kerb", {2, 0, 14});
    shape("far_house", {100, 0, 10}, {6, 8, 6});
    shape("glass", {0, 2, 12}, {1, 1, 1}, 0.5f);
    shape("crown", {4, 3, 12}, {3, 3, 3}).shape = Shape::sphere;
    EXPECT_EQ(collect().size(), 5u) << "all alone until they have stood still a while";
    settle();
    const auto alone = collect();
    // Of the five only the glass and the crown are left: one is see-through, the other is a
    // sphere. The two houses and the kerb have gone into batches.
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_TRUE(alone[0].transparent);
    EXPECT_EQ(alone[1].shape, Shape::sphere);
    // The batch's box grows around its members, so asking at the house's centre also counts the
    // kerb at (2, 0, 14).
    EXPECT_EQ(members_at({0, 0, 10}), 2u) << "house and kerb share a cell";
    EXPECT_EQ(members_at({100, 0, 10}), 1u);
}

TEST_F(StandingShapesTest, AShapeThatMovesHidesOrGoesLeavesItsBatchForGood) {
    struct Case {
        const char* what;
        std::function<void(MeshRenderer&)> hit;
        // Hidden, switched off and destroyed shapes are not drawn at all; moved and recoloured
        // ones must turn up among those drawn alone.
        bool drawn_after;
    };
    const Case cases[] = {
        {"knocked over", [](MeshRenderer& r) { r.transform().set_position({3, 0, 10}); }, true},
        {"recoloured", [](MeshRenderer& r) { r.material->color = {1, 0, 0, 1}; }, true},
        {"hidden", [](MeshRenderer& r) { r.visible = false; }, false},
        {"object switched off", [](MeshRenderer& r) { r.object().set_active(false); }, false},
        {"destroyed", [this](MeshRenderer& r) { scene().destroy(r.object()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_fresh();
        // The cache and the batches belong to the fixture and outlive the scene, so they are
        // emptied with it; otherwise members and versions of the last case would count in this
        // one.
        cache_ = {};
        standing_ = {};
        shape("house", {0, 0, 10}, {6, 8, 6});
        // The hydrant stands within the house's box, which spans x -3 to 3 and z 7 to 13. Knocked
        // over to (3, 0, 10) it is still there, so the count can fall to 1 only because it left
        // the batch, not because it went out of reach.
        MeshRenderer& prop = shape("hydrant", {2, 0, 12});
        settle();
        ASSERT_EQ(members_at({0, 0, 10}), 2u);
        // Taken after settling, because joining a batch may change the version too; what is
        // compared is the effect of the hit alone.
        const std::uint64_t version = standing_.version();
        c.hit(prop);
        frames(1);  // frees what was destroyed
        const auto alone = collect();
        EXPECT_EQ(members_at({0, 0, 10}), 1u) << "the house stays, the prop leaves";
        EXPECT_NE(standing_.version(), version) << "the shadow of what stands is drawn again";
        EXPECT_EQ(alone.size(), c.drawn_after ? 1u : 0u);
        // A shape that is no longer drawn has nothing to settle, so the wait below is only for the
        // moved and recoloured ones.
        if (!c.drawn_after) continue;
        // Still for longer than it takes to settle: it does not come back.
        for (int i = 0; i < 3 * RenderableCache::settle_frames; ++i) collect();
        // Three times the settling time has passed and the prop is still alone. Leaving is final,
        // so something that is touched now and then does not make its batch be built again and
        // again.
        EXPECT_EQ(collect().size(), 1u);
        EXPECT_EQ(members_at({0, 0, 10}), 1u);
    }
}

TEST_F(StandingShapesTest, AShownAgainShapeIsDrawnAloneWhereItIsNow) {
    MeshRenderer& coin = shape("coin", {0, 0, 10});
    settle();
    // Switching the coin off takes it out of its batch, and as it was the only shape, nothing is
    // drawn alone either.
    coin.object().set_active(false);
    EXPECT_TRUE(collect().empty());
    // Moved while it is off, when no snapshot carries it. Once shown it must appear at x = 1 and
    // not also at its old place in the batch.
    coin.transform().set_position({1, 0, 10});
    coin.object().set_active(true);
    const auto alone = collect();
    EXPECT_TRUE(drawn_at(alone, {1, 0, 10}));
    EXPECT_EQ(members_at({0, 0, 10}), 0u);
}

TEST_F(StandingShapesTest, ANewSceneStartsWithNoBatches) {
    shape("house", {0, 0, 10});
    settle();
    ASSERT_FALSE(standing_.batches().empty());
    // The generation tells one scene's batches from the next one's, while the version above tells
    // of changes among the batches of one scene.
    const std::uint64_t generation = standing_.generation();
    start_fresh();
    shape("tree", {50, 0, 50});
    // Nothing empties standing_ by hand here, unlike in the test of moved shapes: this one call
    // has to notice the new scene and drop the old batches.
    collect();
    EXPECT_NE(standing_.generation(), generation);
    EXPECT_EQ(members_at({0, 0, 10}), 0u);
}

// The mesh carries what the shading reads from an instance: the shape's own
// point, size and normal, and the world point the instance would give.
TEST(StandingShapesMesh, BakesTheInstanceIntoEachVertex) {
    StandingShapes shapes;
    engine::Renderable r;
    r.shape = Shape::box;
    // Scaled first, then moved: the unit box's corner (0.5, 0.5, 0.5) becomes (1, 2, 3) and lands
    // at (11, 2, 3), the corner looked for below.
    r.instance.model = glm::scale(glm::translate(engine::Mat4(1.0f), Vec3(10, 0, 0)), Vec3(2, 4, 6));
    r.instance.normal0.w = 1.0f;  // emissive look
    r.instance.color = {0.2f, 0.4f, 0.6f, 1.0f};
    r.centre = {10, 0, 0};
    // About half the box's diagonal: the root of 1 + 4 + 9 is 3.74.
    r.radius = 3.7f;
    shapes.add(1, {r});
    ASSERT_FALSE(shapes.batches().empty());
    const engine::BatchMesh mesh = shapes.build_mesh(0);
    ASSERT_FALSE(mesh.vertices.empty());
    // Twelve triangles of three indices make 36. A box has no coarser form, so the far count is
    // the same.
    EXPECT_EQ(mesh.count(false, 0.0f), 36u) << "a box: twelve triangles";
    EXPECT_EQ(mesh.count(true, 0.0f), 36u) << "and the same far away";
    const auto corner = std::find_if(mesh.vertices.begin(), mesh.vertices.end(), [](const engine::BatchVertex& v) {
        return glm::distance(v.position, Vec3(11, 2, 3)) < 1e-4f;
    });
    ASSERT_NE(corner, mesh.vertices.end());
    // The local point is in the box's own scaled units, half of its size (2, 4, 6), and is not
    // moved by the instance's position.
    EXPECT_NEAR(glm::distance(Vec3(corner->local_and_x), Vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Vec3(corner->size_and_look), Vec3(2, 4, 6)), 0.0f, 1e-4f);
    // The fourth components carry values of their own: here the look from normal0.w, and below the
    // instance's world x of 10.
    EXPECT_EQ(corner->size_and_look.w, 1.0f);
    EXPECT_EQ(corner->local_and_x.w, 10.0f);
    EXPECT_EQ(corner->color, r.instance.color);
}

TEST_F(StandingShapesTest, ACameraDrawsTheBatchesItSeesNearToFar) {
    // The prop on layer 5 stands at z 80, twice this distance, so its layer alone is enough to
    // leave it out.
    camera_->layer_cull_distances[5] = 40.0f;
    shape("near", {0, 0, 20}, {4, 4, 4});
    shape("far", {0, 0, 200}, {4, 4, 4});
    shape("behind", {0, 0, -60}, {4, 4, 4});
    // Within the view but only 0.2 across and about 149 away, so it falls to the size limit and
    // not to the edges of the view.
    shape("litter_far", {50, 0, 140}, {0.2f, 0.2f, 0.2f});
    auto& prop = shape("prop_on_layer_5", {-2, 0, 80}, {2, 2, 2});
    prop.object().layer = 5;
    settle();
    const engine::CameraView view = engine::make_camera_view(*camera_, 1280, 720);
    std::vector<engine::VisibleBatch> visible;
    engine::cull_batches_for_camera(standing_, view, 1.0f, 2.0f, 30.0f, visible);
    std::vector<Vec3> drawn;
    // A visible batch names its batch by index, which holds only as long as the list in standing_
    // is not changed.
    for (const auto& v : visible) drawn.push_back(standing_.batches()[v.index].centre());
    ASSERT_EQ(drawn.size(), 2u) << "not behind, not a prop past its layer's distance, not litter far off";
    // The order is by distance from the camera, whatever order the shapes were made in.
    EXPECT_NEAR(drawn[0].z, 20.0f, 0.1f);
    EXPECT_NEAR(drawn[1].z, 200.0f, 0.1f);
    EXPECT_FALSE(visible[0].far);
    EXPECT_TRUE(visible[1].far);
    camera_->culling_mask = 0;
    // The view is made again because the earlier one was built before the mask changed. The vector
    // still holds two batches from the first call, so the call has to clear it rather than add to
    // it.
    engine::cull_batches_for_camera(standing_, engine::make_camera_view(*camera_, 1280, 720), 1.0f, 2.0f, 30.0f, visible);
    EXPECT_TRUE(visible.empty());
}

// Far away a batch draws only its shapes that are big enough to see: its
// largest first, so that leaving out the small ones is a shorter draw.
TEST(StandingShapesMesh, LeavesOutTheShapesTooSmallToSee) {
    StandingShapes shapes;
    const auto at = [](Shape shape, Vec3 where, float size) {
        engine::Renderable r;
        r.shape = shape;
        r.instance.model = glm::scale(glm::translate(engine::Mat4(1.0f), where), Vec3(size));
        r.centre = where;
        // 0.87 is half the diagonal of a unit cube, so the radii are about 0.17, 2.6 and 8.7. The
        // limits 1, 5 and 100 used below fall between and beyond them.
        r.radius = 0.87f * size;
        r.casts_shadows = false;
        return r;
    };
    // Added from smallest to largest, so the mesh has to sort them itself for a shorter draw to
    // drop the litter first.
    shapes.add(1, {at(Shape::box, {1, 0, 1}, 0.2f)});  // litter
    shapes.add(2, {at(Shape::sphere, {2, 0, 2}, 3.0f)});  // a tree's crown
    shapes.add(3, {at(Shape::box, {3, 0, 3}, 10.0f)});  // a house
    ASSERT_EQ(shapes.batches().size(), 1u);
    const engine::BatchMesh mesh = shapes.build_mesh(0);
    const std::uint32_t all_near = mesh.count(false, 0.0f), all_far = mesh.count(true, 0.0f);
    EXPECT_LT(all_far, all_near) << "the crown has fewer faces far away";
    // The litter is a box, so leaving it out takes exactly its 36 indices from the end of the
    // draw.
    EXPECT_EQ(mesh.count(false, 1.0f), all_near - 36u) << "no litter";
    EXPECT_EQ(mesh.count(true, 5.0f), 36u) << "only the house";
    // A limit above every radius gives an empty draw, not one last shape.
    EXPECT_EQ(mesh.count(true, 100.0f), 0u);
    // The far part's indices name the shapes' own vertices.
    for (std::uint32_t i = mesh.far_first; i < mesh.far_first + all_far; ++i)
        ASSERT_LT(mesh.indices[i], mesh.vertices.size());
}

