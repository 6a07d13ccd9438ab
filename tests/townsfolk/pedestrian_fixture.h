#pragma once
// A square to walk on, one pedestrian built as the templates build it (body,
// agent, character, animator, ragdoll hips, right hand, voice) and cars to
// put near it or drive into it.

#include <gtest/gtest.h>

#include "platform/media/audio.h"
#include "platform/navigation/nav_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "townsfolk/AICharacterControl.h"

class PedestrianTest : public NavTest {
protected:
    static inline const char* const parameters[] = {
        "hello_anim01", "talk_no_anim", "angry1_anim", "angry2_anim", "drink",       "phone_look",
        "podbor",       "padenie",      "talk_anim01", "talk_anim02", "talk_anim03", "talk_anim04",
        "talk_anim05",  "talk_anim06",  "talk_anim07", "talk_anim08", "talk_stop"};

    void SetUp() override {
        NavTest::SetUp();
        walkable("square", {0, 0, 0}, {80, 0.3f, 80});
        engine::SceneObject& ground = scene().create("ground");
        ground.transform.set_position({0, -0.5f + 0.15f, 0});
        ground.add<engine::BoxCollider>().size = {200, 1, 200};
    }

    AICharacterControl& pedestrian(const std::string& name = "pedestrian", engine::Vec3 at = {0, 0.15f, 0},
                                   bool with_agent = true, bool with_animator = true) {
        using namespace engine;
        SceneObject& p = scene().create(name);
        p.tag = "Human";
        p.transform.set_position(at);
        auto& capsule = p.add<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        p.add<Rigidbody>().mass = 70;
        p.add<OnFootCharacter>();
        if (with_agent) {
            auto& agent = p.add<NavMeshAgent>();
            agent.speed = 3;
            agent.stopping_distance = 0.5f;
        }
        if (with_animator) {
            auto& anim = p.add<Pedestrian_animator>();
            for (const char* name : parameters) anim.parameters[name] = false;
        }
        p.add<AudioSource>();
        SceneObject& hips = scene().create(name + "_hips", &p);
        hips.transform.set_local_position({0, 1, 0});
        auto& hips_body = hips.add<Rigidbody>();
        hips_body.is_kinematic = true;
        hips.add<BoxCollider>().enabled = false;
        SceneObject& hand = scene().create(name + "_hand", &hips);
        hand.transform.set_local_position({0.3f, 0.1f, 0});
        auto& ai = p.add<AICharacterControl>();
        ai.playerRoot = hips;
        ai.my_right_hand = hand;
        auto clip = std::make_shared<AudioClip>();
        clip->name = "death_test";
        clip->samples.assign(2205, 0.1f);
        ai.deathSoundClips = {clip};
        ai.bootle_pref = [](Scene& s) -> SceneObject& { return s.create("bootle"); };
        ai.phone_pref = [](Scene& s) -> SceneObject& { return s.create("phone"); };
        return ai;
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
