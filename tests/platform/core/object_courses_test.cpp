// The objects a digest lists: those whose exact places changed, with how far
// off the course of their last second they are. A still object costs
// nothing and a steady one a few bytes; two lists that part are said in words.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/replay/object_courses.h"
#include "platform/core/scene_object.h"

namespace {

// Each listed object by name, "+" after it when it is off its course.
std::vector<std::string> names(const engine::Scene& scene, const std::vector<engine::replay::ObjectMove>& moves) {
    std::vector<std::string> out;
    for (const auto& m : moves)
        for (const auto& o : scene.objects())
            if (o->id() == m.id) out.push_back(o->name + (m.off[0] || m.off[1] || m.off[2] ? "+" : ""));
    return out;
}

class ObjectCoursesTest : public EngineTest {
protected:
    std::vector<std::string> second() {
        const auto moves = courses.observe(&scene());
        courses.advance();
        return names(scene(), moves);
    }
    engine::replay::ObjectCourses courses;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ObjectCoursesTest, OnlyWhatMovedIsListedAndOnlyWhatLeftItsCourseIsOff) {
    auto& still = scene().create("still");
    auto& car = scene().create("car");
    auto& walker = scene().create("walker");
    auto& arm = scene().create("arm", &walker);
    still.transform.set_position({5, 0, 5});
    EXPECT_EQ(second(), (Names{"still+", "car", "walker"})) << "all new, off a course that stood at 0";
    EXPECT_EQ(second(), Names{}) << "nothing moved";
    car.transform.set_position({10, 0, 0});
    EXPECT_EQ(second(), (Names{"car+"})) << "set off: its course said it would stand";
    car.transform.set_position({20, 0, 0});
    EXPECT_EQ(second(), (Names{"car"})) << "ten metres a second, as foretold";
    car.transform.set_position({25, 0, 3});
    EXPECT_EQ(second(), (Names{"car+"})) << "it turned";
    car.transform.set_position({30, 0, 6});
    arm.transform.set_local_position({0, 1, 0});
    EXPECT_EQ(second(), (Names{"car", "walker"})) << "a part moved, its owner stood";
    car.transform.set_position({35, 0, 9.004f});
    EXPECT_EQ(second(), (Names{"car"})) << "under half a centimetre off";
    scene().create("new");
    car.transform.set_position({NAN, 0, 0});
    EXPECT_EQ(second(), (Names{"car+", "new"})) << "a place not finite is listed, not a fault";
}

TEST_F(ObjectCoursesTest, TwoListsThatPartNameTheObjectAndBothPlaces) {
    auto& car = scene().create("Police_car");
    car.transform.set_position({1, 2, 3});
    second();
    // Recorded: on to (1.5, 2, 3); replayed: to (1.25, 2, 3.5).
    car.transform.set_position({1.5f, 2, 3});
    const auto recorded = courses.observe(&scene());
    car.transform.set_position({1.25f, 2, 3.5f});
    const auto replayed = courses.observe(&scene());
    const std::string id = std::to_string(car.id());
    EXPECT_EQ(courses.difference(recorded, replayed),
              "Police_car (id " + id + ") at (1.50, 2.00, 3.00) recorded, (1.25, 2.00, 3.50) replayed");
    EXPECT_EQ(courses.difference(replayed, replayed), "");
}
