// Animated figures: one frame (simulation only) of N pedestrian bodies walking
// about on a ground, their bones animated and their ragdolls idle; and the
// memory one figure takes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "content/figures/figure_bodies.h"
#include "content/look/materials.h"
#include "content/shared_state.h"
#include "platform/animation/animation_controller.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/vehicle_kit/on_foot_character.h"

using namespace engine;
namespace figures = content::figures;

namespace {

// Owns the scene; walkers are plain pointers into it and last only as long as it does. The
// constructor has already run frames 0 to 29.
struct Crowd {
    std::unique_ptr<Scene> scene;
    std::vector<OnFootCharacter*> walkers;

    explicit Crowd(int count) {
        reset_engine_for_tests();
        content::reset_shared_state();
        scene = std::make_unique<Scene>();
        SceneObject& ground = scene->create("ground");
        ground.transform.set_position({0, -0.5f, 0});
        ground.add<BoxCollider>().size = {400, 1, 400};
        const auto& looks = figures::pedestrian_looks();
        // A square grid with 3 between neighbours: 40 figures give a side of 7, and figure 39
        // lands at column 4, row 5.
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        for (int i = 0; i < count; ++i) {
            SceneObject& p = figures::build_pedestrian_body(*scene, looks[i % looks.size()]);
            p.transform.set_position({(i % side) * 3.0f, 0, (i / side) * 3.0f});
            walkers.push_back(p.get<OnFootCharacter>());
        }
        for (int i = 0; i < 30; ++i) frame(i);
    }
    void frame(int n) {
        // Half walk, a quarter run, the rest stand; they turn slowly.
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // The heading gains 0.01 radians a frame, and the index offsets it by a radian per
            // figure, so the crowd spreads out in many directions.
            const float a = 0.01f * static_cast<float>(n) + static_cast<float>(i);
            const float speed = i % 4 == 3 ? 0.0f : (i % 4 == 2 ? 4.5f : 1.3f);
            walkers[i]->move(Vec3(std::sin(a), 0, std::cos(a)) * speed, false, false);
        }
        scene->run_frame(1.0f / 60.0f);
    }
};

void BM_CrowdFrame(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // Frames 0 to 29 were spent in the constructor, so counting on from 30 keeps the headings from
    // jumping.
    int n = 30;
    for (auto _ : state) crowd.frame(n++);
    state.SetLabel(std::to_string(state.range(0)) + " figures");
}
BENCHMARK(BM_CrowdFrame)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

// The animation alone: every controller advanced by one frame.
void BM_AnimationOnly(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // Looked up once before timing; the scene is not stepped in the loop, so movement and physics
    // stay out of the time.
    const auto controllers = crowd.scene->find_components<AnimationController>();
    for (auto _ : state)
        for (AnimationController* c : controllers) c->advance(1.0f / 60.0f);
}
BENCHMARK(BM_AnimationOnly)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // statm counts in pages; the factor takes a page as 4 KiB.
    return resident * 4;
}

void BM_FigureMemory(benchmark::State& state) {
    for (auto _ : state) {
        const long before = resident_kb();
        Crowd crowd(400);
        // Read while crowd is still alive. The difference also holds the scene, the ground and
        // whatever the 30 warm-up frames left allocated.
        const long after = resident_kb();
        state.counters["kB_per_figure"] = static_cast<double>(after - before) / 400.0;
    }
}
// One iteration, because a second could reuse memory freed by the first and show too little
// growth.
BENCHMARK(BM_FigureMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
