/*
 * Steps a scene for a set time and then reads the list of particles: how many there are, how old,
 * where and how fast. The helper's emitter has no gravity or spread and sends particles straight
 * up at speed 1, so one that leaves from y 0 is as high as it is old. Its life of 10 seconds keeps
 * particles from ending within a test unless the test shortens it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/particles/particle_system.h"

using engine::ParticleSystem;
using engine::Vec3;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Drops that neither fall nor slow: where they are tells how long ago
    // they left.
    ParticleSystem& system(Vec3 at = {0, 0, 0}) {
        auto& o = scene().create("spray");
        o.transform.set_position(at);
        auto& p = o.add<ParticleSystem>();
        p.gravity = 0;
        p.spread = 0;
        p.speed = 1;
        p.lifetime = 10;
        return p;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlayingAndOnlyThen) {
    auto& p = system();
    p.emission_rate = 30;
    seconds(1);
    EXPECT_TRUE(p.particles().empty());  // not played
    p.play();
    seconds(1);
    // 30 a second for one second, give or take one for a birth that falls on the edge.
    EXPECT_NEAR(static_cast<double>(p.particles().size()), 30.0, 1.0);
    p.stop();
    seconds(1);
    EXPECT_NEAR(static_cast<double>(p.particles().size()), 30.0, 1.0);  // they fly on
}

TEST_F(ParticleSystemTest, PlayOnStartAndTheCapOnParticlesOut) {
    auto& p = system();
    p.play_on_start = true;
    p.emission_rate = 600;
    // Without the cap about 600 would be out, as none ends within the second.
    p.max_particles = 50;
    seconds(1);
    EXPECT_TRUE(p.is_playing());
    EXPECT_EQ(p.particles().size(), 50u);
}

TEST_F(ParticleSystemTest, ParticlesEndAfterTheirLifetimeAndStoppingEmptiesIt) {
    auto& p = system();
    p.lifetime = 0.5f;
    p.play();
    seconds(1);
    for (const auto& drop : p.particles()) EXPECT_LT(drop.age, 0.5f);
    p.stop();
    // Longer than the 0.5 second life, so even the last ones born before stop() are gone.
    seconds(0.6f);
    EXPECT_TRUE(p.particles().empty());
}

// Up is the object's up: a system turned on its side sprays sideways, within
// its spread, and gravity bends the drops down.
TEST_F(ParticleSystemTest, SpraysAlongTheObjectsUpWithinTheSpread) {
    auto& p = system();
    p.spread = 10;
    p.speed = 5;
    // Minus 90 degrees about z turns up from (0, 1, 0) into (1, 0, 0).
    p.object().transform.set_euler_angles({0, 0, -90});
    const Vec3 up = p.transform().rotation() * Vec3(0, 1, 0);
    p.play();
    frames(30);
    ASSERT_FALSE(p.particles().empty());
    // A smaller angle has a larger cosine, so within 10 degrees means at least about 0.985; the
    // small subtraction allows for rounding.
    const float cos_spread = std::cos(glm::radians(10.0f)) - 1e-4f;
    for (const auto& drop : p.particles()) {
        EXPECT_NEAR(glm::length(drop.velocity), 5.0f, 1e-3f);
        EXPECT_GE(glm::dot(glm::normalize(drop.velocity), up), cos_spread);
    }
    p.gravity = 9.81f;
    const float before = p.particles().front().velocity.y;
    frames(1);
    EXPECT_LT(p.particles().front().velocity.y, before);
}

TEST_F(ParticleSystemTest, SizeAndColourRunFromStartToEndOverALife) {
    auto& p = system();
    p.lifetime = 2;
    p.start_size = 1;
    p.end_size = 3;
    p.start_color = {1, 0, 0, 1};
    p.end_color = {0, 0, 1, 0};
    struct Case {
        float age, size, red, alpha;
    };
    // Age 1 of 2 is halfway: size 1 + (3 - 1) * 0.5 = 2, and red 0.5. Age 5 is past the end and
    // holds the end values.
    for (const Case c : {Case{0, 1, 1, 1}, Case{1, 2, 0.5f, 0.5f}, Case{2, 3, 0, 0}, Case{5, 3, 0, 0}}) {
        const engine::Particle drop{{}, {}, c.age};
        EXPECT_FLOAT_EQ(p.size_at(drop), c.size) << c.age;
        EXPECT_FLOAT_EQ(p.color_at(drop).r, c.red) << c.age;
        EXPECT_FLOAT_EQ(p.color_at(drop).a, c.alpha) << c.age;
    }
}

// A slow frame brings many particles at once: they are born spread over it,
// not in one clump at the emitter, and along the way a moving emitter took.
TEST_F(ParticleSystemTest, ParticlesOfOneLongFrameAreSpreadOverIt) {
    auto& p = system();
    p.emission_rate = 20;
    p.play();
    frames(1);
    frames(1, 0.5f);  // 10 particles due
    ASSERT_EQ(p.particles().size(), 10u);
    // At 20 a second births are 0.05 seconds apart, so the heights differ by about 0.05 and stay
    // distinct when rounded to hundredths.
    std::set<float> heights;
    for (const auto& drop : p.particles()) heights.insert(std::round(drop.position.y * 100.0f));
    EXPECT_EQ(heights.size(), 10u);
    for (const auto& drop : p.particles()) EXPECT_NEAR(drop.position.y, drop.age, 1e-3f);

    auto& moving = system({0, 0, 0});
    // At speed 0 a particle stays where it was born, so its x tells where the emitter was then.
    // Ten births along 10 units put one within 1 of the start and one within 1 of the end.
    moving.speed = 0;
    moving.emission_rate = 20;
    moving.play();
    frames(1);
    moving.object().transform.set_position({10, 0, 0});
    const std::size_t before = moving.particles().size();
    frames(1, 0.5f);
    float least = 1e9f, most = -1e9f;
    for (std::size_t i = before; i < moving.particles().size(); ++i) {
        least = std::min(least, moving.particles()[i].position.x);
        most = std::max(most, moving.particles()[i].position.x);
    }
    EXPECT_LT(least, 1.0f);
    EXPECT_GT(most, 9.0f);
}

TEST_F(ParticleSystemTest, AHiddenSystemSleepsAndWakesWithoutItsOldParticles) {
    auto& p = system();
    p.emission_rate = 60;
    p.play();
    seconds(1);
    p.object().set_active(false);
    seconds(1);
    p.object().set_active(true);
    frames(1);
    // The second spent hidden is not made up for, which would bring about 60 births at once.
    EXPECT_LE(p.particles().size(), 2u);
    for (const auto& drop : p.particles()) EXPECT_LT(drop.age, 1.0f / 60.0f);
}

}  // namespace
