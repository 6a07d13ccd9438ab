// A camera's occlusion grid hides only what lies wholly behind a solid box.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine_fixture.h"
#include "platform/media/rendering.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/occlusion.h"

using engine::Vec3;

namespace {

// The scale acts before the move, so the centre is not scaled. The corner (0.5, 0.5, 0.5) of a
// unit cube under box({0, 5, 30}, {40, 10, 2}) lands at (20, 10, 31).
engine::Mat4 box(Vec3 centre, Vec3 size) {
    return glm::scale(glm::translate(engine::Mat4(1.0f), centre), size);
}

// The far plane of 500 m lies well past the farthest test box, which ends at z = 105, so distance
// alone hides nothing here.
class OcclusionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera_ = &scene().create("cam").add<engine::Camera>();
        camera_->far_plane = 500;
    }
    // The eye at the origin looking along +z.
    engine::OcclusionGrid grid_with(engine::Mat4 occluder) {
        // A new grid for each call keeps earlier occluders out. begin comes first, since it gives
        // the grid the view that the box is added to.
        engine::OcclusionGrid grid;
        grid.begin(engine::make_camera_view(*camera_, 1280, 720));
        grid.add_box(occluder);
        return grid;
    }
    engine::Camera* camera_ = nullptr;
};

}  // namespace

TEST_F(OcclusionTest, HidesOnlyWhatLiesWhollyBehindTheWall) {
    // 40 m wide, 10 m high, 30 m ahead: at 60 m it hides +-40 m, up to 20 m.
    const engine::OcclusionGrid grid = grid_with(box({0, 5, 30}, {40, 10, 2}));
    struct Case {
        const char* what;
        Vec3 centre, size;
        bool hidden;
    };
    // "Half out" spans x 38 to 42 across the hidden edge at 40, so one visible part is enough to
    // keep it. "Over its top" spans y 22 to 26, above the 20 m limit. The hidden boxes start at y
    // = 1, because the wall's foot is level with the eye and covers nothing lower.
    const Case cases[] = {
        {"behind it", {0, 3, 60}, {4, 4, 4}, true},
        {"a whole block behind it", {0, 5.5f, 90}, {60, 9, 30}, true},
        {"beside it", {60, 3, 60}, {4, 4, 4}, false},
        {"half out past its end", {40, 3, 60}, {4, 4, 4}, false},
        {"over its top", {0, 24, 60}, {4, 4, 4}, false},
        {"before it", {0, 3, 15}, {4, 4, 4}, false},
        {"through it", {0, 3, 30}, {2, 2, 20}, false},
        {"the wall itself", {0, 5, 30}, {40, 10, 2}, false},
        {"behind the eye", {0, 3, -60}, {4, 4, 4}, false},
        {"round the eye", {0, 0, 0}, {4, 4, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // hides takes the lowest and highest corners, hence half the size either way from the
        // centre.
        EXPECT_EQ(grid.hides(c.centre - 0.5f * c.size, c.centre + 0.5f * c.size), c.hidden);
    }
}

TEST_F(OcclusionTest, ABoxTheEyeStandsInOrAnOrthographicViewHidesNothing) {
    EXPECT_FALSE(grid_with(box({0, 0, 0}, {40, 10, 40})).hides({-2, 1, 58}, {2, 5, 62})) << "the eye inside a building";
    EXPECT_TRUE(grid_with(box({0, 0, 0}, {40, 10, 40})).empty());
    // The flag is set before grid_with, which makes a new view from the camera. Wall and target
    // are those of "behind it" above, which a perspective view does hide.
    camera_->orthographic = true;
    EXPECT_FALSE(grid_with(box({0, 5, 30}, {40, 10, 2})).hides({-2, 1, 58}, {2, 5, 62})) << "a map from above";
}

TEST_F(OcclusionTest, ATurnedWallHidesWhatIsBehindItAndNotBesideIt) {
    camera_->object().transform.set_rotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    const engine::CameraView view = engine::make_camera_view(*camera_, 1280, 720);
    const Vec3 ahead = view.forward;
    engine::OcclusionGrid grid;
    grid.begin(view);
    // This yaw turns +z onto the view direction: ahead = (1, 0, 0) gives 90 degrees. Reading the
    // direction from the view keeps the test free of the camera's sign convention.
    const float yaw = std::atan2(ahead.x, ahead.z);
    grid.add_box(glm::scale(glm::rotate(glm::translate(engine::Mat4(1.0f), ahead * 30.0f), yaw, Vec3(0, 1, 0)),
                            Vec3(40, 40, 2)));
    EXPECT_TRUE(grid.hides_sphere(ahead * 60.0f, 2.0f));
    const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), ahead));
    // The wall reaches 20 m aside at 30 m, so about 40 m at 60 m. A sphere of radius 2 set 60 m
    // aside is clear of it.
    EXPECT_FALSE(grid.hides_sphere(ahead * 60.0f + side * 60.0f, 2.0f));
}
