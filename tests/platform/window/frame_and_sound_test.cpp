// Small pieces of the window layer: lights, frame time, hearing side, the
// picture check of the smoke test.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine_fixture.h"
#include "platform/media/rendering.h"
#include "platform/window/audio/audio_mixer.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/screenshot.h"
#include "platform/window/view/lighting.h"
#include "platform/window/view/scene_snapshot.h"

using engine::Vec3;

namespace {

class LightingTest : public EngineTest {
protected:
    engine::Light& light(engine::LightType type, Vec3 at, Vec3 euler = {0, 0, 0}) {
        auto& o = scene().create("light");
        o.transform.set_position(at);
        o.transform.set_euler_angles(euler);
        auto& l = o.add<engine::Light>();
        l.type = type;
        return l;
    }
    engine::FrameLighting gather(Vec3 eye = {0, 0, 0}) {
        engine::SceneSnapshot snap;
        engine::take_snapshot(scene(), snap);
        return engine::gather_lighting(snap.lights, engine::system().ambient_light, eye);
    }
};

TEST_F(LightingTest, TheFirstDirectionalLightIsTheSunShiningAlongItsForward) {
    EXPECT_GT(gather().towards_sun.y, 0.5f);  // none: a default sun overhead-ish
    auto& sun = light(engine::LightType::directional, {}, {90, 0, 0});  // pointing straight down
    sun.intensity = 0.5f;
    light(engine::LightType::directional, {}, {-90, 0, 0});
    const auto l = gather();
    EXPECT_NEAR(l.towards_sun.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(l.sun_color.x, 0.5f);
    sun.object().set_active(false);
    EXPECT_NEAR(gather().towards_sun.y, -1.0f, 1e-5f);
}

TEST_F(LightingTest, NearestPointLightsOnly) {
    for (int i = 0; i < 12; ++i) light(engine::LightType::point, {static_cast<float>(i) * 10, 0, 0}).range = 5;
    const auto l = gather({115, 0, 0});
    ASSERT_EQ(l.points.size(), engine::FrameLighting::max_points);
    EXPECT_FLOAT_EQ(l.points[0].position.x, 110);
    EXPECT_FLOAT_EQ(l.points[1].position.x, 100);
    EXPECT_FLOAT_EQ(l.points[0].range, 5);
}

TEST(FrameTime, StallsAreClampedAndTimeNeverRunsBack) {
    EXPECT_FLOAT_EQ(engine::clamp_frame_time(0.016), 0.016f);
    EXPECT_FLOAT_EQ(engine::clamp_frame_time(2.5), engine::max_frame_time);
    EXPECT_FLOAT_EQ(engine::clamp_frame_time(-0.01), 0.0f);
}

// The picture is mirrored in x; sound must be mirrored alike, so that what is
// on the right of the screen is heard on the right.
TEST(ListenerSpace, RightOfThePictureIsTheRightEar) {
    // A listener at the origin facing +z with y up (OpenAL's right is
    // forward x up); a source at +x, which the picture shows on the right.
    const Vec3 forward = engine::to_listener_space({0, 0, 1});
    const Vec3 up = engine::to_listener_space({0, 1, 0});
    const Vec3 right_ear = glm::cross(forward, up);
    EXPECT_GT(glm::dot(engine::to_listener_space({5, 0, 0}), right_ear), 0.0f);
}

TEST(WritePng, AWriteThatFailsIsReportedAndLeavesNoFile) {
    const std::string path = ::testing::TempDir() + "vorlanta_write_png_" + std::to_string(::getpid()) + ".png";
    std::vector<unsigned char> rgb(64 * 64 * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7919 % 251);

    // A child whose files may not grow past 100 bytes: the write runs short,
    // as on a full disk.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(engine::write_png(path, 64, 64, rgb) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a short write was reported as written";
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    EXPECT_FALSE(engine::write_png("/no/such/folder/shot.png", 64, 64, rgb));
    EXPECT_FALSE(engine::write_png(path, 64, 64, std::vector<unsigned char>(10)));
    ASSERT_TRUE(engine::write_png(path, 64, 64, rgb));
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    std::remove(path.c_str());
}

TEST(PictureStats, BlankAndBusyPictures) {
    std::vector<unsigned char> blank(100 * 100 * 3, 200);
    const auto b = engine::picture_stats(blank);
    EXPECT_EQ(b.colours, 1u);
    EXPECT_DOUBLE_EQ(b.largest_share, 1.0);

    std::vector<unsigned char> busy(64 * 64 * 3);
    for (std::size_t i = 0; i < 64 * 64; ++i) {
        busy[i * 3] = static_cast<unsigned char>((i % 64) * 4);
        busy[i * 3 + 1] = static_cast<unsigned char>((i / 64) * 4);
        busy[i * 3 + 2] = 0;
    }
    const auto s = engine::picture_stats(busy);
    EXPECT_EQ(s.colours, 32u * 32u);  // 5 bits a channel
    EXPECT_LT(s.largest_share, 0.01);
    EXPECT_EQ(engine::picture_stats({}).colours, 0u);
}

}  // namespace
