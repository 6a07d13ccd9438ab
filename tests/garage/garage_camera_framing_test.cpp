/*
 * Drives the garage camera through its menu panels on a small scene and checks where it ends up.
 * Opening a panel makes the camera ease to the view stored at the same index, and closing it sends
 * the camera back to the view of the whole car. The views are set before the first frame, which
 * must already show the whole car without easing.
 */
#include <gtest/gtest.h>

#include "content/settings/garage_settings.h"
#include "engine_fixture.h"
#include "garage/GarageCameraFraming.h"
#include "platform/media/rendering.h"

namespace {

using engine::Vec3;

// The garage camera frames the menu that is open, easing there, and the
// whole car when none is.
class GarageCameraFramingTest : public EngineTest {
protected:
    engine::SceneObject* cam = nullptr;
    GarageCameraFraming* framing = nullptr;
    std::array<engine::SceneObject*, 5> panels{};
    void SetUp() override {
        EngineTest::SetUp();
        cam = &scene().create("garage_camera");
        cam->add<engine::Camera>();
        framing = &cam->add<GarageCameraFraming>();
        framing->whole_car = {{0, 2, -7}, {15, 0, 0}, 45};
        framing->ease = content::settings::garage::camera_ease_per_second;
        for (int i = 0; i < 5; ++i) {
            panels[i] = &scene().create("panel_" + std::to_string(i));
            panels[i]->set_active(false);
            framing->menu_panels[i] = panels[i];
            // Every view has its own x, so the camera's place tells which menu it frames: panel 3
            // leads to (4, 1, -4).
            framing->menus[i] = {{static_cast<float>(i + 1), 1, -4}, {10, 0, 0}, 40};
        }
        scene().build([](engine::Scene&) {});
    }
};

TEST_F(GarageCameraFramingTest, FramesTheOpenMenuAndTheWholeCarOtherwise) {
    frames(1);
    EXPECT_NEAR(engine::distance(cam->transform.local_position(), {0, 2, -7}), 0.0f, 1e-4f) << "starts framed";
    panels[3]->set_active(true);
    frames(3);
    // The full way is about 5.1 units, so more than 0.5 left after three frames rules out a jump.
    const float partway = engine::distance(cam->transform.local_position(), {4, 1, -4});
    EXPECT_GT(partway, 0.5f) << "eases, no jump";
    seconds(3.0f);
    EXPECT_NEAR(engine::distance(cam->transform.local_position(), {4, 1, -4}), 0.0f, 0.01f);
    EXPECT_NEAR(cam->get<engine::Camera>()->field_of_view, 40.0f, 0.05f);
    panels[3]->set_active(false);
    seconds(3.0f);
    EXPECT_NEAR(engine::distance(cam->transform.local_position(), {0, 2, -7}), 0.0f, 0.01f);
}

}  // namespace
