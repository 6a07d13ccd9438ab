#pragma once
// Small physics scenes for the economy: the player on foot, cars with several
// colliders, pedestrians, and a touch that pushes chosen colliders into a
// trigger volume for one fixed step, as the script driver's touch does.

#include <memory>
#include <string>
#include <vector>

#include "content/shared_state.h"
#include "platform/physics/physics_fixture.h"
#include "platform/media/audio.h"

class EconomyTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        content::reset_shared_state();
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        content::reset_shared_state();
    }

    // Tagged "Player": a capsule on a body that does not fall.
    engine::SceneObject& walker(const std::string& name = "Player_man", const engine::Vec3& at = {0, 1, 300}) {
        auto& p = scene().create(name);
        p.tag = "Player";
        p.transform.set_position(at);
        p.add<engine::CapsuleCollider>();
        body_without_gravity(p);
        return p;
    }
    // Tagged "Vehicle" on the root only; its colliders sit on child objects.
    engine::SceneObject& car(const std::string& name = "Police_car", const engine::Vec3& at = {20, 1, 300}) {
        auto& c = scene().create(name);
        c.tag = "Vehicle";
        c.transform.set_position(at);
        body_without_gravity(c);
        for (const char* part : {"body", "bumper"}) {
            auto& p = scene().create(std::string(part), &c);
            p.add<engine::BoxCollider>().size = {1.8f, 1.0f, 2.0f};
        }
        return c;
    }
    engine::SceneObject& pedestrian(const engine::Vec3& at = {-20, 1, 300}) {
        auto& h = scene().create("pedestrian");
        h.tag = "Human";
        h.transform.set_position(at);
        h.add<engine::CapsuleCollider>();
        body_without_gravity(h);
        return h;
    }

    // The first trigger collider on the object, or null.
    static engine::Collider* trigger_of(engine::SceneObject& o) {
        for (const auto& c : o.components())
            if (auto* col = dynamic_cast<engine::Collider*>(c.get()); col && col->alive() && col->is_trigger)
                return col;
        return nullptr;
    }
    static std::vector<engine::Collider*> solids_of(engine::SceneObject& o) {
        std::vector<engine::Collider*> all, out;
        o.get_all_in_children(all);
        for (auto* c : all)
            if (!c->is_trigger) out.push_back(c);
        return out;
    }

    // Every solid collider of `who` enters the volume in the same step; they
    // leave again after it.
    void touch(engine::SceneObject& volume, engine::SceneObject& who) {
        engine::Collider* trigger = trigger_of(volume);
        ASSERT_NE(trigger, nullptr) << volume.name << " has no trigger";
        engine::Ref<engine::Collider> held(trigger);
        const auto solids = solids_of(who);
        for (auto* s : solids) world().force_overlap(*trigger, *s, true);
        steps(1);
        if (held)
            for (auto* s : solids) world().force_overlap(*held, *s, false);
    }

    static engine::ClipRef clip(const std::string& name, float seconds = 0.3f) {
        auto c = std::make_shared<engine::AudioClip>();
        c->name = name;
        c->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(c->sample_rate)), 0.0f);
        return c;
    }

private:
    static void body_without_gravity(engine::SceneObject& o) {
        auto& b = o.add<engine::Rigidbody>();
        b.use_gravity = false;
        b.freeze_rotation = true;
    }
};
