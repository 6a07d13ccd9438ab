// A pedestrian's ragdoll: out of the physics while animated; limp on the
// game's signal, falling to the ground in one piece, its knees and elbows
// bending only the human way.

#include <gtest/gtest.h>

#include <cmath>

#include "content/figures/figure_bodies.h"
#include "content/figures/skeleton.h"
#include "engine_fixture.h"
#include "platform/animation/animation_controller.h"
#include "platform/animation/ragdoll.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

using namespace engine;
namespace figures = content::figures;
namespace bone = content::figures::bone;

namespace {

// Stands one pedestrian on a ground box and follows its bones from animated to limp. SetUp notes
// where each parent holds its child, disable_ragdoll hands the bones to physics, and widest_gap
// and bend then measure whether the joints hold and which way the limbs fold. No joint is made by
// the tests: the figure's Ragdoll reacts to the bones turning dynamic, and needs a step to do so.
// Hits are fed to it by calling its collision handler directly.
struct Link {
    const char* child;
    const char* parent;
};
// The twelve links and the hips, which are no one's child here, make the 13 bodies counted below.
// The order matters too, as rest_offset is matched to it by index.
const Link links[] = {
    {bone::spine, bone::hips},           {bone::head, bone::spine},           {bone::upper_arm_l, bone::spine},
    {bone::lower_arm_l, bone::upper_arm_l}, {bone::hand_l, bone::lower_arm_l}, {bone::upper_arm_r, bone::spine},
    {bone::lower_arm_r, bone::upper_arm_r}, {bone::hand_r, bone::lower_arm_r}, {bone::upper_leg_l, bone::hips},
    {bone::lower_leg_l, bone::upper_leg_l}, {bone::upper_leg_r, bone::hips},   {bone::lower_leg_r, bone::upper_leg_r},
};

class RagdollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& ground = scene().create("Ground");
        ground.transform.set_position({0, -0.5f, 0});
        ground.add<BoxCollider>().size = {100, 1, 100};
        body = &figures::build_pedestrian_body(scene(), figures::pedestrian_looks()[0]);
        hips = body->find_child(bone::hips);
        // Taken before the first step, while the figure is as it was built.
        for (const Link& l : links)
            rest_offset.push_back(body->find_child(l.child)->transform.local_position());
        steps(5);
    }
    // At 0.02 s a step, 50 steps are one second.
    void steps(int n) { frames(n, 0.02f); }

    // What the pedestrian's death does to the bones (the game's DisableRagdoll).
    void disable_ragdoll() {
        body->get<Rigidbody>()->is_kinematic = true;
        body->get<Collider>()->is_trigger = true;
        body->get<AnimationController>()->enabled = false;
        std::vector<Rigidbody*> bodies;
        // The search starts at the hips so that the root's body, made kinematic above, is not
        // switched back to dynamic.
        hips->get_all_in_children(bodies);
        for (Rigidbody* b : bodies) b->is_kinematic = false;
        std::vector<Collider*> colliders;
        hips->get_all_in_children(colliders);
        for (Collider* c : colliders) c->enabled = true;
    }
    // The widest gap between a bone's joint and where its parent holds it.
    float widest_gap() const {
        float widest = 0.0f;
        for (std::size_t i = 0; i < std::size(links); ++i) {
            // Every bone in links must still exist here, since the result of find_child is used
            // unchecked.
            const Transform& child = body->find_child(links[i].child)->transform;
            const Transform& parent = body->find_child(links[i].parent)->transform;
            // The parent's transform carries the noted offset to where the joint belongs now. An
            // intact joint gives 0; a hand that has drifted 5 cm off its forearm gives 0.05.
            widest = std::max(widest, glm::length(child.position() - parent.transform_point(rest_offset[i])));
        }
        return widest;
    }
    // Where the lower limb points, in the upper limb's frame.
    Vec3 bend(const char* lower, const char* upper) const {
        const Transform& l = body->find_child(lower)->transform;
        const Transform& u = body->find_child(upper)->transform;
        // A limb points down its own -y. A straight one gives (0, -1, 0); a knee folded back by 90
        // degrees gives z = -1 and an elbow folded forward as much gives z = +1.
        return glm::inverse(u.rotation()) * (l.rotation() * Vec3(0, -1, 0));
    }

    SceneObject* body = nullptr;
    SceneObject* hips = nullptr;
    std::vector<Vec3> rest_offset;
};

TEST_F(RagdollTest, WhileAnimatedTheBonesAreKinematicAndOutOfThePhysics) {
    std::vector<Rigidbody*> bodies;
    hips->get_all_in_children(bodies);
    ASSERT_EQ(bodies.size(), 13u);
    for (Rigidbody* b : bodies) {
        EXPECT_TRUE(b->is_kinematic);
        // Being kinematic is not enough: with no Bullet body at all, the bones cannot touch
        // anything while a clip moves them.
        EXPECT_EQ(b->bullet_body(), nullptr) << b->object().name;
    }
    std::vector<Collider*> colliders;
    hips->get_all_in_children(colliders);
    EXPECT_EQ(colliders.size(), 13u);
    for (Collider* c : colliders) EXPECT_FALSE(c->enabled);
    std::vector<CharacterJoint*> joints;
    hips->get_all_in_children(joints);
    EXPECT_TRUE(joints.empty());
    EXPECT_FALSE(body->get<Ragdoll>()->limp());
    // The figure's own collider stands it on the ground.
    steps(50);
    EXPECT_NEAR(body->transform.position().y, 0.0f, 0.05f);
}

TEST_F(RagdollTest, MadeDynamicTheFigureCrumplesToTheGroundInOnePiece) {
    Collision old_hit;
    old_hit.velocity = {12, 0, 0};
    body->get<Ragdoll>()->on_collision_enter(old_hit);
    // 30 steps are 0.6 s, after which the hit of 12 must no longer throw the figure; the limit of
    // 1 m on sideways drift below checks this.
    steps(30);  // long forgotten
    disable_ragdoll();
    // The bones are only flagged as dynamic so far; during this step the ragdoll notices and
    // builds its bodies and joints.
    steps(1);
    EXPECT_TRUE(body->get<Ragdoll>()->limp());
    EXPECT_NE(hips->get<Rigidbody>()->bullet_body(), nullptr);
    std::vector<CharacterJoint*> joints;
    hips->get_all_in_children(joints);
    EXPECT_EQ(joints.size(), std::size(links));
    float widest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        widest = std::max(widest, widest_gap());
    }
    EXPECT_LT(widest, 0.06f);
    EXPECT_LT(hips->transform.position().y, 0.45f);
    EXPECT_LT(glm::length(Vec2(hips->transform.position().x, hips->transform.position().z)), 1.0f);
    EXPECT_LT(body->find_child(bone::head)->transform.position().y, 0.5f);
    // Joints may dip up to 5 cm below the ground's top at y = 0, but a limb that fell through
    // would go on sinking.
    for (const Link& l : links) EXPECT_GT(body->find_child(l.child)->transform.position().y, -0.05f) << l.child;
}

TEST_F(RagdollTest, AHardHitThrowsItAlongAndItStaysJoinedWithHumanKneesAndElbows) {
    Collision hit;
    hit.velocity = {12, 0, 0};
    body->get<Ragdoll>()->on_collision_enter(hit);
    // An empty contact straight after the hit must not replace it, or the figure would drop on the
    // spot.
    body->get<Ragdoll>()->on_collision_enter(Collision{});  // the ground, just after
    disable_ragdoll();
    const float start_x = hips->transform.position().x;
    float widest = 0.0f;
    // -1 is the least a component of a unit vector can be, so the first sample already counts.
    float knee_forward = -1.0f, elbow_backward = -1.0f;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        widest = std::max(widest, widest_gap());
        for (auto [lower, upper] : {std::pair{bone::lower_leg_l, bone::upper_leg_l}, {bone::lower_leg_r, bone::upper_leg_r}})
            knee_forward = std::max(knee_forward, bend(lower, upper).z);
        // Negated because an elbow bent the wrong way points towards -z, where a knee bent wrongly
        // points towards +z.
        for (auto [lower, upper] : {std::pair{bone::lower_arm_l, bone::upper_arm_l}, {bone::lower_arm_r, bone::upper_arm_r}})
            elbow_backward = std::max(elbow_backward, -bend(lower, upper).z);
    }
    EXPECT_GT(hips->transform.position().x - start_x, 3.0f);
    // Twice the gap allowed in the plain fall, as the throw pulls harder on the joints.
    EXPECT_LT(widest, 0.12f);
    // A z of 0.2 is about 11.5 degrees past straight, which leaves the joint limits a little give.
    EXPECT_LT(knee_forward, 0.2f);    // a knee bends backward only
    EXPECT_LT(elbow_backward, 0.2f);  // an elbow forward only
}

TEST_F(RagdollTest, GoLimpDoesTheSameForCallersOutsideTheGame) {
    body->get<Ragdoll>()->go_limp();
    // Here go_limp itself stops the animation, which disable_ragdoll has to do by hand.
    EXPECT_FALSE(body->get<AnimationController>()->enabled);
    steps(100);
    EXPECT_LT(hips->transform.position().y, 0.6f);
}

TEST_F(RagdollTest, DestroyingTheFigureOrABoneWhileLimpEndsOnlyWhatWasDestroyed) {
    disable_ragdoll();
    steps(10);
    // The hand is a child of the lower arm and goes with it, while the rest must go on simulating
    // without those joints.
    scene().destroy(*body->find_child(bone::lower_arm_l));
    steps(20);
    EXPECT_EQ(body->find_child(bone::hand_l), nullptr);
    const Vec3 head = body->find_child(bone::head)->transform.position();
    // A joint still tied to a destroyed body could show up as a position that is not finite or as
    // a fall through the ground.
    EXPECT_TRUE(std::isfinite(head.x) && std::isfinite(head.y) && head.y > -0.1f);
    // Only the hips' body component goes this time; the object and its children stay until the
    // whole figure is destroyed below.
    scene().destroy(*hips->get<Rigidbody>());
    steps(20);
    scene().destroy(*body);
    steps(5);
    EXPECT_EQ(scene().find("hips"), nullptr);
}

}  // namespace
