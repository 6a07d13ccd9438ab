// What the window hands the particle program for a camera: which particles,
// in which order, how big and what colour.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/media/rendering.h"
#include "platform/particles/particle_system.h"
#include "platform/window/gl/particle_batch.h"
#include "platform/window/view/scene_snapshot.h"

using engine::ParticleSystem;
using engine::Vec3;
using engine::gfx::ParticleInstance;

namespace {

// The tests set up systems, call age_them() to give each one particle, then read batch(). Settings
// have to be in place before the ageing, as the particles are born in its first frame.
class ParticleBatchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera_ = &scene().create("cam").add<engine::Camera>();
        camera_->far_plane = 500;
    }
    // One still particle at `at`, half way through its life: frames of
    // 0.5 s, born in the middle of the first and aged one more.
    ParticleSystem& one_particle(const std::string& name, Vec3 at, engine::Color start = {1, 0, 0, 1}) {
        auto& o = scene().create(name);
        o.transform.set_position(at);
        auto& p = o.add<ParticleSystem>();
        // With no speed and no gravity the particle stays at its emitter, so its drawn position is
        // the object's.
        p.speed = 0;
        p.gravity = 0;
        // Two a second is one particle per 0.5 s frame.
        p.emission_rate = 2;
        p.lifetime = 1.5f;
        p.start_size = 1;
        p.end_size = 4;
        p.start_color = start;
        p.end_color = {0, 0, 0, 0};
        p.play();
        return p;
    }
    void age_them() {
        frames(1, 0.5f);
        // Stopping between the two frames prevents a second birth, while the living particle ages
        // from 0.25 to 0.75 s.
        scene().for_each_live_of<ParticleSystem>([](ParticleSystem& p) { p.stop(); });
        frames(1, 0.5f);
    }
    // Builds from a new snapshot without advancing time, so it can be called again on the same
    // particles. The default cap is far above what the tests create.
    std::vector<ParticleInstance> batch(std::size_t cap = 1000) {
        engine::SceneSnapshot snap;
        engine::take_snapshot(scene(), snap);
        engine::gfx::ParticleBatch b;
        b.build(snap.particle_systems, engine::make_camera_view(*camera_, 1280, 720), cap);
        return b.instances();
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(ParticleBatchTest, FarToNearWithTheSizeAndColourOfTheirAgeAndTheirGlow) {
    // Made in the order near, far, middle, so neither creation order nor its reverse passes for a
    // sort by depth.
    one_particle("near", {0, 0, 10}, {1, 0, 0, 1});
    one_particle("far", {0, 0, 30}, {0, 1, 0, 1});
    one_particle("middle", {1, 0, 20}, {0, 0, 1, 1}).glows = true;
    age_them();
    const auto drawn = batch();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_FLOAT_EQ(drawn[0].centre_size.z, 30);
    EXPECT_FLOAT_EQ(drawn[1].centre_size.z, 20);
    EXPECT_FLOAT_EQ(drawn[1].centre_size.x, 1);
    EXPECT_FLOAT_EQ(drawn[2].centre_size.z, 10);
    // Age 0.75 of 1.5: half way from start to end.
    for (const ParticleInstance& in : drawn) {
        // Size goes from 1 to 4, so halfway it is 1 + 3 * 0.5 = 2.5; alpha goes from 1 to 0.
        EXPECT_FLOAT_EQ(in.centre_size.w, 2.5f);
        EXPECT_FLOAT_EQ(in.color.a, 0.5f);
    }
    EXPECT_FLOAT_EQ(drawn[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn[2].color.r, 0.5f);
    EXPECT_FLOAT_EQ(drawn[0].glow, 0.0f);
    // Only the middle system glows, so the flag must stay with its particle through the sort.
    EXPECT_FLOAT_EQ(drawn[1].glow, 1.0f);
}

TEST_F(ParticleBatchTest, OverTheCapTheNearestStay) {
    // Particles stand at 10 to 50. A cap of 2 must drop the far end of the sorted list and still
    // return the rest far to near: 20, then 10.
    for (int i = 1; i <= 5; ++i) one_particle("p" + std::to_string(i), {0, 0, 10.0f * static_cast<float>(i)});
    age_them();
    const auto drawn = batch(2);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_FLOAT_EQ(drawn[0].centre_size.z, 20);
    EXPECT_FLOAT_EQ(drawn[1].centre_size.z, 10);
    EXPECT_TRUE(batch(0).empty());
}

// Each case leaves one system that should show and spoils another; only the
// first is drawn.
TEST_F(ParticleBatchTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem& spoilt, engine::Camera& camera)> spoil;
    };
    const Case cases[] = {
        {"never played", [](ParticleSystem& p, engine::Camera&) { p.stop(); }},
        {"object hidden", [](ParticleSystem& p, engine::Camera&) { p.object().set_active(false); }},
        {"system disabled", [](ParticleSystem& p, engine::Camera&) { p.enabled = false; }},
        {"parent hidden",
         [](ParticleSystem& p, engine::Camera&) {
             auto& parent = p.scene().create("parent");
             p.transform().set_parent(&parent.transform);
             parent.set_active(false);
         }},
        {"behind the camera", [](ParticleSystem& p, engine::Camera&) { p.object().transform.set_position({0, 0, -10}); }},
        {"past the far plane", [](ParticleSystem& p, engine::Camera&) { p.object().transform.set_position({0, 0, 600}); }},
        {"layer masked",
         [](ParticleSystem& p, engine::Camera& c) {
             p.object().layer = 5;
             c.culling_mask = ~(1u << 5);
         }},
        {"past its layer's distance",
         [](ParticleSystem& p, engine::Camera& c) {
             // At 80 the particle is well inside the far plane of 500, so only the layer's limit
             // of 60 can remove it.
             p.object().layer = 3;
             p.object().transform.set_position({0, 0, 80});
             c.layer_cull_distances[3] = 60;
         }},
        {"map camera", [](ParticleSystem&, engine::Camera& c) { c.orthographic = true; }},
    };
    for (const Case& c : cases) {
        // A case needs a scene without the earlier systems and a camera without the earlier mask,
        // distances or projection, or its count would be wrong.
        start_fresh();
        one_particle("shown", {0, 0, 10});
        ParticleSystem& spoilt = one_particle("spoilt", {0, 0, 20});
        // Spoiling comes before the ageing, so a moved system gives birth at its new place.
        c.spoil(spoilt, *camera_);
        age_them();
        const auto drawn = batch();
        // An orthographic camera draws no particles at all, so here even the unspoilt system must
        // be missing.
        if (camera_->orthographic) {
            EXPECT_TRUE(drawn.empty()) << c.name;
            continue;
        }
        // Guards the index below; a failure ends the whole test, and later cases do not run.
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(drawn[0].centre_size.z, 10) << c.name;
    }
}

// Stopped, a system's particles fly on and are drawn until they end.
TEST_F(ParticleBatchTest, AStoppedSystemIsDrawnUntilItsLastParticleEnds) {
    one_particle("spray", {0, 0, 10});
    age_them();
    EXPECT_EQ(batch().size(), 1u);
    // Two more frames bring the age from 0.75 to 1.75 s, past the lifetime of 1.5.
    frames(2, 0.5f);
    EXPECT_TRUE(batch().empty());
}

}  // namespace
