/*
 * Builds throwaway physics scenes for tests. The helpers create objects in the scene and hand back
 * references, so a test can add bodies, joints or logs before it calls steps(). A ContactLog on an
 * object then turns callbacks into strings that tests count or compare in order.
 */
#pragma once
// Small physics scenes: a ground box, bodies, triggers and a component that
// records the contact events its object receives.

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

// Events are kept in arrival order and carry the other object's name, so two objects of the same
// name cannot be told apart by count(). The nth "hit:" entry belongs to hits[n].
struct ContactLog : engine::Component {
    std::vector<std::string> events;  // "enter:Name", "stay:Name", "exit:Name", "hit:Name"
    std::vector<engine::Collision> hits;
    int count(const std::string& e) const {
        int n = 0;
        for (const auto& s : events) n += s == e;
        return n;
    }
    void on_trigger_enter(engine::Collider& c) override { events.push_back("enter:" + c.object().name); }
    void on_trigger_stay(engine::Collider& c) override { events.push_back("stay:" + c.object().name); }
    void on_trigger_exit(engine::Collider& c) override { events.push_back("exit:" + c.object().name); }
    void on_collision_enter(const engine::Collision& c) override {
        events.push_back("hit:" + c.object->name);
        hits.push_back(c);
    }
};

class PhysicsTest : public EngineTest {
protected:
    engine::PhysicsWorld& world() { return scene().system<engine::PhysicsWorld>(); }

    engine::SceneObject& ground(float top = 0.0f, engine::Vec3 size = {200, 1, 200}) {
        auto& g = scene().create("Ground");
        // The top argument is the height of the surface: with top 0 and a 1 m thick box the centre
        // goes to y -0.5.
        g.transform.set_position({0, top - size.y / 2, 0});
        g.add<engine::BoxCollider>().size = size;
        return g;
    }
    engine::SceneObject& box_body(const std::string& name, engine::Vec3 pos, engine::Vec3 size = {1, 1, 1},
                                  float mass = 1.0f) {
        auto& o = scene().create(name);
        o.transform.set_position(pos);
        o.add<engine::BoxCollider>().size = size;
        o.add<engine::Rigidbody>().mass = mass;
        return o;
    }
    engine::SceneObject& trigger(const std::string& name, engine::Vec3 pos, engine::Vec3 size,
                                 engine::SceneObject* parent = nullptr) {
        auto& o = scene().create(name, parent);
        // With a parent, pos is an offset from it, so the trigger follows a moving parent; without
        // one it is a world position.
        if (parent) o.transform.set_local_position(pos);
        else o.transform.set_position(pos);
        auto& c = o.add<engine::BoxCollider>();
        c.size = size;
        c.is_trigger = true;
        return o;
    }
    // Fixed steps of 0.02 s: frames of exactly one step each.
    void steps(int n) { frames(n, 0.02f); }
};
