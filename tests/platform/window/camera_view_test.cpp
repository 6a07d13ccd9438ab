/*
 * Checks the camera mathematics without drawing anything: cameras are placed in a scene, turned
 * into a CameraView for a 1280x720 window, and known world points are projected to see where they
 * land. The same view-projection matrix also feeds the frustum tests. Draw order and the choice of
 * active camera are checked on plain lists of cameras.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine_fixture.h"
#include "platform/media/rendering.h"
#include "platform/window/view/camera_view.h"

using engine::Camera;
using engine::Vec3;
using engine::Vec4;

namespace {

class CameraViewTest : public EngineTest {
protected:
    Camera& camera(const std::string& name, Vec3 at = {0, 0, 0}, Vec3 euler = {0, 0, 0}) {
        auto& o = scene().create(name);
        o.transform.set_position(at);
        o.transform.set_euler_angles(euler);
        return o.add<Camera>();
    }
    // Dividing by w gives normalised coordinates: a visible point has x, y and z between -1 and 1.
    static Vec3 ndc(const engine::CameraView& v, Vec3 world) {
        const Vec4 clip = v.view_projection * Vec4(world, 1.0f);
        return Vec3(clip) / clip.w;
    }
};

// Looking along +z with y up, +x is on the right of the picture; turned to
// yaw 90 (facing +x), +z is on the left.
TEST_F(CameraViewTest, TheWorldIsSeenLeftHanded) {
    const auto v = engine::make_camera_view(camera("cam"), 1280, 720);
    EXPECT_GT(ndc(v, {2, 0, 10}).x, 0.1f);
    EXPECT_LT(ndc(v, {-2, 0, 10}).x, -0.1f);
    EXPECT_GT(ndc(v, {0, 2, 10}).y, 0.1f);
    const Vec3 ahead = ndc(v, {0, 0, 10});
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    // Behind the camera w is negative, so the divide pushes z past 1.
    EXPECT_GT(ndc(v, {0, 0, -10}).z, 1.0f);  // behind: clipped

    const auto turned = engine::make_camera_view(camera("turned", {0, 0, 0}, {0, 90, 0}), 1280, 720);
    EXPECT_LT(ndc(turned, {10, 0, 2}).x, -0.1f);
    EXPECT_GT(ndc(turned, {10, 0, -2}).x, 0.1f);
}

TEST_F(CameraViewTest, ViewportAndOrthographicSize) {
    Camera& map = camera("map", {0, 100, 0}, {90, 0, 0});
    map.orthographic = true;
    map.orthographic_size = 40;
    // Fractions of the window become pixels: 0.75 x 1280 = 960, 0.5 x 720 = 360 and 0.25 x 1280 =
    // 320.
    map.viewport = {0.75f, 0.5f, 0.25f, 0.5f};
    const auto v = engine::make_camera_view(map, 1280, 720);
    EXPECT_EQ(v.viewport.x, 960);
    EXPECT_EQ(v.viewport.y, 360);
    EXPECT_EQ(v.viewport.width, 320);
    EXPECT_EQ(v.viewport.height, 360);
    // Looking down, 40 units north of the camera is the top edge.
    EXPECT_NEAR(ndc(v, {0, 0, 40}).y, 1.0f, 1e-3f);
    // The orthographic size is half the visible height, so 40 shows 80 units from edge to edge.
    EXPECT_NEAR(ndc(v, {0, 0, -40}).y, -1.0f, 1e-3f);
}

TEST_F(CameraViewTest, DrawOrderByDepthAndTheActiveCameraIsTheTopFullScreenOne) {
    Camera& main = camera("main");
    Camera& map = camera("map");
    map.depth = 5;
    map.viewport = {0.7f, 0.7f, 0.3f, 0.3f};
    Camera& garage = camera("garage");
    garage.depth = 1;
    Camera& tie = camera("tie");  // same depth as main: after it
    // The map comes first here although it draws last, so an unsorted list would fail.
    const std::vector<Camera*> live{&map, &main, &garage, &tie};
    EXPECT_EQ(engine::cameras_in_draw_order(live), (std::vector<Camera*>{&main, &tie, &garage, &map}));
    // The map has the greatest depth but covers only part of the window, so the garage wins;
    // alone, the map is still chosen.
    EXPECT_EQ(engine::active_camera(live), &garage);
    EXPECT_EQ(engine::active_camera({&map}), &map);
    EXPECT_EQ(engine::active_camera({}), nullptr);
}

TEST_F(CameraViewTest, FrustumKeepsWhatIsInFrontOnly) {
    const auto v = engine::make_camera_view(camera("cam"), 1280, 720);
    const engine::Frustum f = engine::frustum_of(v.view_projection);
    EXPECT_TRUE(f.intersects_sphere({0, 0, 50}, 1));
    EXPECT_FALSE(f.intersects_sphere({0, 0, -50}, 1));
    EXPECT_FALSE(f.intersects_sphere({200, 0, 50}, 1));
    // The centre is behind the camera, but a radius of 2 reaches z = 1.
    EXPECT_TRUE(f.intersects_sphere({0, 0, -1}, 2));  // straddles the near plane
    EXPECT_FALSE(f.intersects_sphere({0, 0, 1200}, 1));  // past the far plane
}

}  // namespace
