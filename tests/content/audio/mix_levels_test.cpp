// The game's mix as a listener hears it, rendered offline: what stands over
// the engine, by how much, and what the city's bed does over a minute.

#include <cmath>
#include <vector>

#include "content/audio/sounds.h"
#include "content/settings/audio_settings.h"
#include "content/vehicles/car_sounds.h"
#include "mix_capture.h"
#include "platform/physics/collider.h"
#include "platform/vehicle_kit/engine_sound.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "world/sounds/Car_sounds.h"
#include "world/sounds/Car_start_sounds.h"

using namespace engine;
namespace mix = content::settings::audio;

namespace {

class DrivingMix : public MixTest {
protected:
    SceneObject* car = nullptr;
    AudioSource* engine_hum = nullptr;

    void SetUp() override {
        MixTest::SetUp();
        if (IsSkipped()) return;
        car = &scene().create("Police_car");
        engine_hum = &scene().create("engine_sound", car).add<AudioSource>();
        engine_hum->clip = content::sound("engine");
        engine_hum->loop = true;
        engine_hum->volume = mix::engine_level;
        engine_hum->play();
    }
    AudioSource& horn() {
        auto& h = scene().create("horn_2", car).add<AudioSource>();
        h.clip = content::sound("horn");
        h.loop = true;
        h.volume = mix::horn_level;
        return h;
    }
};

// A crash stands well over the engine, a bump is heard below it: the level
// follows the force.
TEST_F(DrivingMix, AnImpactRisesOverTheEngineWithItsForce) {
    content::vehicles::add_tyre_and_impact_sounds(scene(), *car);
    auto* sounds = car->get<Car_sounds>();
    play(1.0f);
    const float engine_db = rms_db(0.5f, 1.0f);
    const struct {
        float km_h;
        float least_rise_db, most_rise_db;
    } hits[] = {{79, 10, 20}, {52, 6, 18}, {15, 0, 6}};
    for (const auto& hit : hits) {
        Collision c;
        c.relative_velocity = {hit.km_h / 3.6f, 0, 0};
        const float from = now();
        sounds->on_collision_enter(c);
        play(1.0f);
        const float rise = rms_db(from, from + 0.15f) - engine_db;
        EXPECT_GE(rise, hit.least_rise_db) << hit.km_h << " km/h";
        EXPECT_LE(rise, hit.most_rise_db) << hit.km_h << " km/h";
    }
}

// The horn sits with the engine rather than over everything, and letting go
// of it does not click.
TEST_F(DrivingMix, TheHornSitsWithTheEngineAndReleasesWithoutAClick) {
    play(1.0f);
    const float engine_db = rms_db(0.5f, 1.0f);
    AudioSource& h = horn();
    h.play();
    play(1.0f);
    const float horn_db = rms_db(1.3f, 2.0f);
    const float own_step = largest_step(1.3f, 2.0f);
    EXPECT_LE(horn_db - engine_db, 6.0f) << horn_db << " against " << engine_db;
    EXPECT_GE(horn_db - engine_db, -3.0f);
    const float released = now();
    h.stop();
    play(0.5f);
    EXPECT_LE(largest_step(released, now()), own_step * 1.05f);
}

// Getting in: the door, then the starter, then the engine rising from
// nothing to its level.
TEST_F(DrivingMix, GettingInSoundsADoorAStarterAndTheEngineRising) {
    engine_hum->stop();
    auto& kit = car->add<VehicleCar>();
    auto& hum = engine_hum->object().add<EngineSound>();
    hum.source = *engine_hum;
    auto door = [&](const char* name, const char* clip) -> AudioSource& {
        auto& s = scene().create(name, car).add<AudioSource>();
        s.clip = content::sound(clip);
        return s;
    };
    content::vehicles::add_start_sounds(scene(), *car, hum, door("openDoor", "door_open"), door("closeDoor", "door_close"));
    auto* start = car->get<Car_start_sounds>();
    play(0.5f);
    kit.has_driver = true;
    const float sat = now();
    play(0.1f);
    EXPECT_EQ(scene().find("openDoor")->get<AudioSource>()->last_played()->name, "door_open");
    EXPECT_GT(peak(sat, sat + 0.1f), 0.05f) << "the door is heard at once";
    EXPECT_FLOAT_EQ(hum.volume, 0.0f) << "no engine before the starter";
    play(mix::starter_at);
    EXPECT_EQ(scene().find("closeDoor")->get<AudioSource>()->last_played()->name, "door_close");
    EXPECT_EQ(scene().find("starter_sound")->get<AudioSource>()->last_played()->name, "starter");
    play(mix::engine_rise_at + mix::engine_rise_seconds);
    EXPECT_FLOAT_EQ(hum.volume, mix::engine_level);
    // Halfway up the rise, halfway to the level.
    EXPECT_NEAR(start->engine_level_after(mix::engine_rise_at + mix::engine_rise_seconds / 2), mix::engine_level / 2,
                1e-4f);
    kit.has_driver = false;
    play(0.1f);
    EXPECT_LT(start->since_seated(), 0.0f);
}

// The street bed has no beat shorter than half a minute: its loudness,
// followed in 50 ms steps, is not like itself again at any lag under 30 s.
TEST(CityBed, DoesNotRepeatWithinHalfAMinute) {
    const engine::ClipRef bed = content::sound("city_ambience");
    const std::vector<float>& s = bed->samples.values();
    EXPECT_GE(bed->length(), 60.0f) << "the loop itself is a minute or more";
    const std::size_t block = static_cast<std::size_t>(bed->sample_rate / 20);
    std::vector<double> level;
    for (std::size_t i = 0; i + block <= s.size(); i += block) {
        double sum = 0;
        for (std::size_t k = i; k < i + block; ++k) sum += static_cast<double>(s[k]) * s[k];
        level.push_back(std::sqrt(sum / static_cast<double>(block)));
    }
    double mean = 0;
    for (double v : level) mean += v;
    mean /= static_cast<double>(level.size());
    for (double& v : level) v -= mean;
    const auto correlation = [&](std::size_t lag) {
        double num = 0, a = 0, b = 0;
        for (std::size_t i = 0; i + lag < level.size(); ++i) {
            num += level[i] * level[i + lag];
            a += level[i] * level[i];
            b += level[i + lag] * level[i + lag];
        }
        return num / std::sqrt(a * b);
    };
    double worst = 0;
    for (std::size_t lag = 20; lag <= 600; ++lag) worst = std::max(worst, correlation(lag));  // 1 s .. 30 s
    EXPECT_LT(worst, 0.5) << "the bed's loudness repeats";
}

}  // namespace
