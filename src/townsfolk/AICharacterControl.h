#pragma once
// A pedestrian: wanders between random points of the navigation mesh, stops
// and faces a car that comes close (sometimes greeting or scolding it),
// drinks, phones and picks things up now and then, talks when put into a
// conversation, falls when a car hits it and dies as a ragdoll when the car
// is fast. Its body is moved by the kit's on-foot character.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/animation/animation_controller.h"

namespace engine {
class NavMeshAgent;
class OnFootCharacter;
}  // namespace engine

class AICharacterControl : public engine::Component {
public:
    using Animator = engine::AnimationController;

    // Found at start.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::OnFootCharacter> character;
    engine::Ref<Animator> animator;

    // Set in the template.
    engine::Ref<engine::SceneObject> playerRoot;
    std::vector<engine::ClipRef> deathSoundClips;
    engine::Ref<engine::SceneObject> my_right_hand;
    engine::Template bootle_pref;
    engine::Template phone_pref;

    engine::Vec3 minBoundsPoint{0, 0, 0};
    engine::Vec3 maxBoundsPoint{0, 0, 0};
    float boundsSize = -std::numeric_limits<float>::infinity();

    bool near_car = false;
    engine::Ref<engine::SceneObject> near_auto;
    float action_timer = 0.0f;
    float reaction_pause_timer = 0.0f;
    bool fear = false;
    bool weakness = false;
    bool human_action = false;
    bool talk_mode = false;
    float talk_timer = 0.0f;
    engine::Ref<engine::SceneObject> this_my_bootle;
    engine::Ref<engine::SceneObject> this_my_phone;

    // Where the held things sit in the right hand.
    static inline const engine::Vec3 bootle_local_position{0.2f, 0.164f, -0.033f};
    static inline const engine::Vec3 bootle_local_euler{11.46f, -68.127f, -1.529f};
    static inline const engine::Vec3 phone_local_position{-0.013f, 0.178f, 0.052f};
    static inline const engine::Vec3 phone_local_euler{4.54f, -10.03f, 19.125f};
    // Set in the template: seconds a pedestrian knocked dead lies before it
    // is removed; the car speeds (m/s) from which a hit makes it fall, kills
    // it, or kills it when weak; its agent's speed once frightened.
    float removal_delay = 0.0f;
    float fall_speed = 0.0f;
    float death_speed = 0.0f;
    float weak_death_speed = 0.0f;
    float frightened_speed = 0.0f;

    void start() override;
    void update() override;
    void on_collision_enter(const engine::Collision& collision) override;

    // The nearest live object with the tag (the first found on a tie), also
    // kept in near_auto; null when there is none.
    engine::SceneObject* findNearObject(const std::string& tagName);
    virtual void MuckAbout();
    // A random point of the mesh, or nothing when the sample found none.
    std::optional<engine::Vec3> GetRandomTargetPoint();
    void DisableRagdoll(bool active);

    // The animation parameter, false when unknown or without a controller.
    bool parameter(const std::string& name) const;
    bool dead() const { return dead_; }

private:
    engine::Routine Check_near_objects();
    engine::Routine Random_agent_action();
    engine::Routine Random_agent_action_podbor();
    engine::Routine Talk_mode_active();
    engine::Routine agent_padenie_car();
    engine::Routine padenie_weakness();
    void die();
    void set_parameter(const std::string& name, bool value);
    void stop_agent();
    void resume_agent();
    void look_at(const engine::Vec3& point);
    engine::Ref<engine::SceneObject> hold(const engine::Template& thing, const engine::Vec3& local_position,
                                          const engine::Vec3& local_euler);

    bool dead_ = false;
};
