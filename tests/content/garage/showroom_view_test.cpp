// The garage camera sees the car from wherever the player turns it, in every
// framing: nothing of the room or its props stands between them, and the
// camera never sits inside a wall or a prop.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "garage/GarageCameraFraming.h"
#include "platform/core/transform.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/window/ui/ui_layout.h"

namespace {

using engine::Vec3;

// A box with its sides along the world axes. The name goes into the fault messages, so a failure
// says which object was in the way.
struct Box {
    std::string name;
    Vec3 low, high;
};

// The world bounds of a renderer's shape (a round shape counts as its box).
Box bounds_of(const engine::MeshRenderer& r) {
    // The box grows over the eight transformed corners, so a turned shape gets the larger upright
    // box around it. Low starts at 1e9 and high at -1e9 so that the first corner replaces both.
    const engine::Mat4 m = r.object().transform.world_matrix();
    Box b{r.object().name, Vec3(1e9f), Vec3(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks the side on one axis: corner 5 (binary 101) is +x, -y, +z. The
        // half size is applied in the object's own space, before its matrix turns and scales it.
        const Vec3 local = r.offset + r.size * 0.5f *
                                          Vec3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                               corner & 4 ? 1.0f : -1.0f);
        const Vec3 world = Vec3(m * engine::Vec4(local, 1.0f));
        b.low = glm::min(b.low, world);
        b.high = glm::max(b.high, world);
    }
    return b;
}

// Narrows the part of the segment inside the box axis by axis, as fractions of its length. From x
// = 0 to 10 against a box from 4 to 6, the x axis leaves 0.4 to 0.6; the other axes must overlap
// that range. Starting at 0 and 1 keeps a box behind either end from counting, while a mere touch
// does count.
bool segment_hits(const Vec3& from, const Vec3& to, const Box& b) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = to[axis] - from[axis];
        // A segment running along the slab never crosses its faces, and dividing by d would blow
        // up. It misses if it starts outside the slab; otherwise this axis sets no limit.
        if (std::abs(d) < 1e-6f) {
            if (from[axis] < b.low[axis] || from[axis] > b.high[axis]) return false;
            continue;
        }
        float t0 = (b.low[axis] - from[axis]) / d, t1 = (b.high[axis] - from[axis]) / d;
        // Travelling towards lower coordinates meets the high face first, so the two crossings are
        // put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// Tests against the box widened by margin on each axis, so a point outside but closer than the
// margin to a face still counts as near.
bool near_box(const Vec3& p, const Box& b, float margin) {
    for (int axis = 0; axis < 3; ++axis)
        if (p[axis] < b.low[axis] - margin || p[axis] > b.high[axis] + margin) return false;
    return true;
}

class ShowroomViewTest : public CityTest {
protected:
    // World boxes taken once in SetUp; the tests turn the camera by calculation and leave the
    // scene as it is.
    std::vector<Box> room, car;

    void SetUp() override {
        CityTest::SetUp();
        load_city();
        frames(1);
        std::vector<engine::MeshRenderer*> renderers;
        object("garage_room").get_all_in_children(renderers);
        std::vector<engine::MeshRenderer*> of_car;
        object("garage_car_stand").get_all_in_children(of_car);
        // Splits the room's renderers by whether they also hang under the car stand. The car must
        // not count as an obstacle to itself, and car stays empty unless the stand is somewhere
        // below garage_room.
        for (auto* r : renderers)
            (std::find(of_car.begin(), of_car.end(), r) == of_car.end() ? room : car).push_back(bounds_of(*r));
    }

    // Points on the car a player looks at: the middle and towards each corner.
    std::vector<Vec3> car_points() const {
        Vec3 low(1e9f), high(-1e9f);
        for (const Box& b : car) {
            low = glm::min(low, b.low);
            high = glm::max(high, b.high);
        }
        // The corner points sit at 80% of the half size, inside the box: a car 2 m wide is aimed
        // at 0.8 m either side of its middle.
        const Vec3 middle = (low + high) * 0.5f, half = (high - low) * 0.5f * 0.8f;
        std::vector<Vec3> points{middle};
        for (int corner = 0; corner < 8; ++corner)
            points.push_back(middle + half * Vec3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                  corner & 4 ? 1.0f : -1.0f));
        return points;
    }
};

TEST_F(ShowroomViewTest, EveryFramingSeesTheCarAllRoundWithNothingInTheWay) {
    // With either list empty the loops below would have nothing to find and the test would pass
    // without checking anything.
    ASSERT_FALSE(room.empty());
    ASSERT_FALSE(car.empty());
    auto& camera = object("garage_camera");
    const auto* framing = camera.get<GarageCameraFraming>();
    ASSERT_NE(framing, nullptr);
    const float near_plane = camera.get<engine::Camera>()->near_plane;
    const Vec3 pivot = object("garage_camera_pivot").transform.position();

    std::vector<std::pair<std::string, GarageCameraFraming::Framing>> framings{{"whole car", framing->whole_car}};
    for (std::size_t i = 0; i < framing->menus.size(); ++i)
        framings.emplace_back("menu " + std::to_string(i), framing->menus[i]);
    const std::vector<Vec3> targets = car_points();

    std::vector<std::string> faults;
    for (const auto& [what, f] : framings)
        for (int yaw = 0; yaw < 360; yaw += 5) {
            // Only the position is turned about the pivot; the framing's angles don't matter to
            // whether a line from the eye to the car is blocked.
            const Vec3 eye = pivot + engine::quat_from_euler({0, static_cast<float>(yaw), 0}) * f.position;
            const std::string where = what + " at " + std::to_string(yaw) + " degrees: ";
            for (const Box& b : room) {
                if (near_box(eye, b, near_plane)) faults.push_back(where + "the camera is in " + b.name);
                // One blocked line out of the nine is enough, and a box is reported once per view
                // however many lines it cuts.
                if (std::any_of(targets.begin(), targets.end(),
                                [&](const Vec3& t) { return segment_hits(eye, t, b); }))
                    faults.push_back(where + b.name + " hides the car");
            }
        }
    // Keeps the first 12 faults for a readable message. The min matters: a plain resize to 12
    // would pad a short list with empty strings and fail a good run.
    faults.resize(std::min<std::size_t>(faults.size(), 12));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The whole car is in the picture on every shape of window, from wherever
// the player turns the camera: a tall one opens the view up to fit it.
TEST_F(ShowroomViewTest, TheWholeCarFitsThePictureOnEveryShapeOfWindow) {
    const auto* framing = object("garage_camera").get<GarageCameraFraming>();
    ASSERT_NE(framing, nullptr);
    const GarageCameraFraming::Framing& f = framing->whole_car;
    const Vec3 pivot = object("garage_camera_pivot").transform.position();
    Vec3 low(1e9f), high(-1e9f);
    for (const Box& b : car) {
        low = glm::min(low, b.low);
        high = glm::max(high, b.high);
    }
    struct Window {
        const char* name;
        float aspect;
    };
    std::vector<std::string> faults;
    for (const Window& w : {Window{"1280x720", 16.0f / 9.0f}, Window{"800x600", 4.0f / 3.0f},
                            Window{"720x1280", 9.0f / 16.0f}, Window{"1080x2340", 1080.0f / 2340.0f}}) {
        const float fov = framing->field_of_view_for(f.field_of_view, w.aspect);
        // Half the picture's height and width at distance 1. With a field of view of 90 degrees
        // and an aspect of 16:9, up is 1 and across about 1.78.
        const float up = std::tan(glm::radians(fov) * 0.5f), across = up * w.aspect;
        for (int yaw = 0; yaw < 360; yaw += 15) {
            const engine::Quat turn = engine::quat_from_euler({0, static_cast<float>(yaw), 0});
            const Vec3 eye = pivot + turn * f.position;
            // The framing's own angles apply first and the yaw about the pivot second; swapped,
            // the tilt would be about a world axis and not the camera's.
            const engine::Quat look = turn * engine::quat_from_euler(f.angles);
            for (int corner = 0; corner < 8; ++corner) {
                // If all eight corners are in view, so is everything between them, because the
                // view is convex.
                const Vec3 p{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
                const Vec3 seen = glm::inverse(look) * (p - eye);
                // Depth is tested first: a corner behind the camera could give ratios within the
                // limits, and zero depth can't be divided by.
                if (seen.z <= 0 || std::abs(seen.x / seen.z) > across || std::abs(seen.y / seen.z) > up) {
                    faults.push_back(std::string(w.name) + " at " + std::to_string(yaw) + " degrees: a corner of the car is cut off");
                    break;
                }
            }
        }
    }
    faults.resize(std::min<std::size_t>(faults.size(), 12));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Where a point shows on a window, seen by the garage camera in a framing
// from the pivot turned by yaw (pixels from the top left; x right, y up,
// z forward in the camera's space).
engine::Vec2 on_window(const GarageCameraFraming& framing, const GarageCameraFraming::Framing& f, const Vec3& pivot,
                       float yaw, const Vec3& p, float w, float h) {
    const engine::Quat turn = engine::quat_from_euler({0, yaw, 0});
    // Brings the point into the camera's space. It must lie in front of the camera, since the
    // result is divided by its depth.
    const Vec3 seen = glm::inverse(turn * engine::quat_from_euler(f.angles)) * (p - (pivot + turn * f.position));
    const float up = std::tan(glm::radians(framing.field_of_view_for(f.field_of_view, w / h)) * 0.5f);
    const float across = up * w / h;
    // Maps -across..across to 0..w and up..-up to 0..h. The minus flips y: a point straight ahead
    // lands at (w/2, h/2), one at the upper edge at y = 0.
    return {(seen.x / seen.z / across * 0.5f + 0.5f) * w, (0.5f - seen.y / seen.z / up * 0.5f) * h};
}

// As the garage opens, the name over the roller door stands clear of the
// labels in the top left corner (the settings, the player's name, the packs).
TEST_F(ShowroomViewTest, TheSignStandsClearOfTheTopLeftLabelsAsTheGarageOpens) {
    const auto* framing = object("garage_camera").get<GarageCameraFraming>();
    ASSERT_NE(framing, nullptr);
    const Vec3 pivot = object("garage_camera_pivot").transform.position();
    // The pivot's yaw as the scene loaded, so this checks the opening view alone and not every
    // turn.
    const float yaw = object("garage_camera_pivot").transform.euler_angles().y;
    std::vector<engine::MeshRenderer*> parts;
    object("garage_room_sign").get_all_in_children(parts);
    ASSERT_FALSE(parts.empty());
    for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{720.0f, 1280.0f}, std::pair{800.0f, 600.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)));
        engine::ScreenRect sign{1e9f, 1e9f, 0, 0};
        // Gathers the corners of all the sign's parts into one rectangle on the window, which
        // covers at least what is drawn.
        engine::Vec2 low(1e9f), high(-1e9f);
        for (const engine::MeshRenderer* r : parts) {
            const Box b = bounds_of(*r);
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 p{corner & 1 ? b.high.x : b.low.x, corner & 2 ? b.high.y : b.low.y,
                             corner & 4 ? b.high.z : b.low.z};
                const engine::Vec2 at = on_window(*framing, framing->whole_car, pivot, yaw, p, w, h);
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        }
        sign = {low.x, low.y, high.x - low.x, high.y - low.y};
        for (const char* label : {"button_setting_enter", "text_player_name", "secretpack_panel"}) {
            const auto* widget = object(label).get<engine::Widget>();
            ASSERT_NE(widget, nullptr) << label;
            // The label is laid out for the same window size as the sign, so both rectangles are
            // in that window's pixels.
            const engine::ScreenRect r = engine::place(*widget, w, h).rect;
            // Apart if one ends before the other begins on either axis. Touching edges pass: a
            // label from x = 10 with width 200 clears a sign starting at 210.
            const bool apart = r.x + r.width <= sign.x || sign.x + sign.width <= r.x || r.y + r.height <= sign.y ||
                               sign.y + sign.height <= r.y;
            EXPECT_TRUE(apart) << label << " on the sign at (" << sign.x << "," << sign.y << " " << sign.width << "x"
                               << sign.height << ")";
        }
    }
}

}  // namespace
