/*
 * Gives each test a freshly reset engine with the scene already loaded through the driver, and
 * unloads it afterwards. The scene's names and values are what the tests' expected answers are
 * written against, so a change here changes those answers. Tests send lines through run() and
 * reach behind the driver with object() to check or set the real state.
 */
#pragma once
// A small scene for the script driver alone: clones that share a name,
// widgets and a renderer with colours, a particle system, a traffic manager
// and bodies to push. The driver answers through run().

#include <gtest/gtest.h>

#include <string>

#include "platform/console/named_templates.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/traffic_manager.h"

class DriverTest : public ::testing::Test {
protected:
    // SetUp spells the same number in its load line, so the two must change together.
    static constexpr int test_scene = 78;

    void SetUp() override {
        // Must come first: the templates and scenes registered below live in the engine's shared
        // state.
        engine::reset_engine_for_tests();
        engine::named_templates().add("plain_box",
                                      [](engine::Scene& s) -> engine::SceneObject& { return s.create("plain_box"); });
        engine::scenes().register_scene(test_scene, [](engine::Scene& s) {
            // Three clones of one template, the second hidden.
            for (int i = 1; i <= 3; ++i) {
                engine::SceneObject& o = s.create("walker");
                o.tag = "Human";
                // The clones stand at x = 1, 2 and 3, so a position answer tells which one was
                // found.
                o.transform.set_position({static_cast<float>(i), 0, 0});
                if (i == 2) o.set_active(false);
            }
            s.create("loner").tag = "Human";
            s.create("odd#2").transform.set_position({0, 0, 9});
            auto& label = s.create("label").add<engine::Text>();
            label.color = {0.25f, 0.5f, 0.75f, 0.5f};
            s.create("picture").add<engine::Image>().color = {1, 0, 0, 0.25f};
            s.create("button").add<engine::Button>();
            s.create("name_field").add<engine::InputField>();
            engine::SceneObject& box = s.create("box");
            box.transform.set_local_scale({2, 3, 4});
            box.add<engine::MeshRenderer>().material = engine::make_material("paint", {0.1f, 0.2f, 0.3f, 1});
            // Keeps its renderer without a material, for the colour error.
            s.create("bare_shape").add<engine::MeshRenderer>();
            s.create("jet").add<engine::ParticleSystem>();
            s.create("TrafficManager").add<engine::TrafficManager>();
            engine::SceneObject& ball = s.create("ball");
            ball.add<engine::SphereCollider>();
            // Without gravity the ball stays where it is put while frames run.
            ball.add<engine::Rigidbody>().use_gravity = false;
        });
        // A failure here is fatal, so the test body does not run on a scene that was not loaded.
        ASSERT_EQ(run("load 78"), "ok");
    }
    void TearDown() override { engine::scenes().unload(); }

    std::string run(const std::string& line) { return driver.execute(line); }
    // The name must exist, as the found pointer is dereferenced unchecked.
    engine::SceneObject& object(const std::string& name) { return *engine::scenes().current()->find(name); }
    bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

    engine::ScriptDriver driver;
};
