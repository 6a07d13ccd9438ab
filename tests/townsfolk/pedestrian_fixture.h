#pragma once
// A square to walk on, pedestrians from the city's own template and cars to
// put near them or drive into them.

#include <gtest/gtest.h>

#include "platform/media/audio.h"
#include "platform/navigation/nav_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "content/figures/figure_look.h"
#include "content/townsfolk/pedestrians.h"
#include "platform/animation/animation_controller.h"
#include "townsfolk/AICharacterControl.h"

class PedestrianTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        walkable("square", {0, 0, 0}, {80, 0.3f, 80});
        engine::SceneObject& ground = scene().create("ground");
        ground.transform.set_position({0, -0.5f + 0.15f, 0});
        ground.add<engine::BoxCollider>().size = {200, 1, 200};
    }

    // One of the city's own pedestrians, optionally without its agent or
    // animation controller.
    AICharacterControl& pedestrian(const std::string& name = "pedestrian", engine::Vec3 at = {0, 0.15f, 0},
                                   bool with_agent = true, bool with_animator = true) {
        using namespace engine;
        SceneObject& p = content::townsfolk::build_pedestrian(scene(), content::figures::pedestrian_looks()[0]);
        p.name = name;
        p.transform.set_position(at);
        if (!with_agent) scene().destroy(*p.get<NavMeshAgent>());
        if (!with_animator) scene().destroy(*p.get<AnimationController>());
        return *p.get<AICharacterControl>();
    }

    engine::SceneObject& car(const std::string& name, engine::Vec3 at) {
        using namespace engine;
        SceneObject& c = scene().create(name);
        c.tag = "Vehicle";
        c.transform.set_position(at);
        c.add<BoxCollider>().size = {1.8f, 1.4f, 4.2f};
        auto& rb = c.add<Rigidbody>();
        rb.mass = 1200;
        rb.is_kinematic = true;
        return c;
    }

    // A car touching the pedestrian at a speed, as the physics reports it.
    void hit(AICharacterControl& p, engine::SceneObject& by, float speed) {
        engine::Collision c;
        c.object = &by;
        c.collider = by.get<engine::Collider>();
        c.rigidbody = by.get<engine::Rigidbody>();
        c.velocity = {speed, 0, 0};
        p.on_collision_enter(c);
    }

    // Runs frames, calling watch after each.
    template <typename F>
    void run(float seconds_to_run, F&& watch) {
        const int n = static_cast<int>(seconds_to_run * 60.0f + 0.5f);
        for (int i = 0; i < n; ++i) {
            frames(1);
            watch();
        }
    }
};
