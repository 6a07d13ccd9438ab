#pragma once
// The real city driven through the script driver. Until the on-foot
// character and the car carry colliders of their own, the fixture gives them
// one, so that `touch` reaches the economy's trigger volumes.

#include <string>

#include "city_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

class EconomyCityTest : public ScriptedCityTest {
protected:
    // A new entry into the city on the saved game as it stands.
    void enter_city() {
        ok("load 2");
        give_body("Police_car", false);
        for (engine::SceneObject* p : scene().find_all_with_tag("Player")) give_body(p->name, true);
        ok("frames 1");
    }
    // Closes the game and enters the city again on the same saved game.
    void restart_in_city() {
        restart();
        enter_city();
    }
    // Moves the player and the camera together, far from everything economic.
    void walk_to(float x, float z) {
        for (engine::SceneObject* p : scene().find_all_with_tag("Player"))
            if (p->is_live()) ok("put " + p->name + " " + std::to_string(x) + " 20.2 " + std::to_string(z));
        ok("put \"Main Camera\" " + std::to_string(x) + " 22.7 " + std::to_string(z - 6));
    }

private:
    void give_body(const std::string& name, bool person) {
        engine::SceneObject* o = scene().find(name);
        if (!o) return;
        std::vector<engine::Collider*> all;
        o->get_all_in_children(all);
        for (engine::Collider* c : all)
            if (!c->is_trigger) return;
        if (person) {
            auto& capsule = o->add<engine::CapsuleCollider>();
            capsule.radius = 0.35f;
            capsule.height = 1.8f;
            capsule.center = {0, 0.9f, 0};
        } else {
            engine::SceneObject& shell = scene().create("Police_car_shell", o);
            shell.add<engine::BoxCollider>().size = {1.9f, 1.4f, 4.4f};
        }
        auto& body = o->add<engine::Rigidbody>();
        body.is_kinematic = true;
    }
};
