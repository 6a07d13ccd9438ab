/*
 * Drives one pedestrian through routines and countdowns that share the agent, the animator and a
 * few flags. The routines started in start wait a fixed time, roll a number, and when they act
 * they halt the agent and set action_timer. update counts that timer down, ends the action and
 * lets the agent walk on, then hands the agent's wanted velocity to the character. A hit by a
 * vehicle arrives in on_collision_enter, which can start a fall, whose fear flag the routines
 * read, or end in die.
 */
#include "townsfolk/AICharacterControl.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"

using namespace engine;

namespace {

// Names of animator bools. Check_near_objects picks one with range_int(1, 4) - 1, both ends
// included, so a change to the length of this list needs the same change there.
const char* const car_gestures[] = {"hello_anim01", "talk_no_anim", "angry1_anim", "angry2_anim"};
const char* const talk_gestures[] = {"talk_anim01", "talk_anim02", "talk_anim03", "talk_anim04",
                                     "talk_anim05", "talk_anim06", "talk_anim07", "talk_anim08"};

constexpr int first_area_only = 1;

}  // namespace

void AICharacterControl::start() {
    agent = object().get_in_children<NavMeshAgent>();
    character = object().get<OnFootCharacter>();
    animator = object().get<Animator>();
    if (agent) {
        // The agent moves the body but does not turn it, so that it does not work against look_at,
        // which turns it towards a car.
        agent->update_rotation = false;
        agent->update_position = true;
    }
    near_car = false;
    start_routine(Check_near_objects());
    start_routine(Random_agent_action());
    start_routine(Random_agent_action_podbor());
    weakness = false;
    action_timer = 0.0f;
    // talk_mode is read once here, so it has to be set before start runs for the opening gesture
    // to play. The halt made here is ended by talk_timer, not by action_timer.
    if (talk_mode) {
        stop_agent();
        start_routine(Talk_mode_active());
    }
    human_action = false;
}

void AICharacterControl::update() {
    const float dt = time().delta();
    if (action_timer > 0.0f) {
        action_timer -= dt;
        if (near_car && near_auto) look_at(near_auto->transform.position());
        // An action ends 0.1 s before its timer would reach zero: a timer of 5.0 halts the
        // pedestrian for about 4.9 s. Clearing human_action lets the next drink or phone call be
        // drawn. The timer is set to zero so that this block runs once per action.
        if (action_timer <= 0.1f) {
            resume_agent();
            set_parameter("phone_look", false);
            if (this_my_phone) scene().destroy(*this_my_phone);
            this_my_phone.reset();
            human_action = false;
            near_car = false;
            action_timer = 0.0f;
        }
    }
    if (talk_timer > 0.0f) {
        talk_timer -= dt;
        // talk_stop is raised from 0.2 s before the end and lowered at 0.1 s, when talk_mode is
        // cleared too. With talk_timer at zero this block is never entered, so a talk_mode set
        // without a timer is not ended here.
        if (talk_timer <= 0.2f) {
            resume_agent();
            set_parameter("talk_stop", true);
            if (talk_timer <= 0.1f) {
                set_parameter("talk_stop", false);
                talk_timer = 0.0f;
                talk_mode = false;
            }
        }
    }
    if (reaction_pause_timer > 0.0f) reaction_pause_timer -= dt;

    if (!agent || !agent->is_live()) return;
    // While a path is being worked out, no new target is drawn and the character gets no move.
    if (agent->path_pending()) return;
    MuckAbout();
    if (!common::check_set(*this, character, "OnFootCharacter")) return;
    if (agent->remaining_distance() > agent->stopping_distance)
        character->move(agent->desired_velocity() * 0.5f, false, false);
    else
        character->move(Vec3(0), false, false);
}

void AICharacterControl::MuckAbout() {
    if (!agent || glm::length(agent->desired_velocity()) >= 0.1f) return;
    // No point found: the pedestrian stands and tries on a later step.
    if (const auto target = GetRandomTargetPoint()) agent->set_destination(*target);
}

std::optional<Vec3> AICharacterControl::GetRandomTargetPoint() {
    NavigationSystem& nav = navigation(scene());
    // A negative boundsSize means that the box around the mesh is not measured yet. The infinite
    // starting corners let the first vertex replace both. The result is kept, so the mesh is read
    // only until it is first found with vertices.
    if (boundsSize < 0.0f) {
        const auto mesh = nav.triangulation();
        if (!mesh || mesh->vertices.empty()) return std::nullopt;  // not built yet
        minBoundsPoint = Vec3(std::numeric_limits<float>::infinity());
        maxBoundsPoint = Vec3(-std::numeric_limits<float>::infinity());
        for (const Vec3& v : mesh->vertices) {
            minBoundsPoint = glm::min(minBoundsPoint, v);
            maxBoundsPoint = glm::max(maxBoundsPoint, v);
        }
        boundsSize = glm::length(minBoundsPoint - maxBoundsPoint);
    }
    Random& r = engine::random();
    const float x = r.range_float(minBoundsPoint.x, maxBoundsPoint.x);
    const float y = r.range_float(minBoundsPoint.y, maxBoundsPoint.y);
    const float z = r.range_float(minBoundsPoint.z, maxBoundsPoint.z);
    // The drawn point lies in the box but perhaps off the mesh, hence the search around it, within
    // a hundredth of the box's diagonal. For a flat mesh of 300 by 400 m the diagonal is 500 and
    // the search reaches 5 m.
    return nav.sample_position({x, y, z}, boundsSize / 100.0f, first_area_only);
}

SceneObject* AICharacterControl::findNearObject(const std::string& tagName) {
    SceneObject* best = nullptr;
    float best_distance = std::numeric_limits<float>::infinity();
    const Vec3 here = transform().position();
    auto consider = [&](SceneObject* o) {
        if (!o->active_in_hierarchy()) return;
        const float d = glm::length(o->transform.position() - here);
        if (d < best_distance) {  // a tie keeps the first found
            best_distance = d;
            best = o;
        }
    };
    // The scene keeps its objects by tag: no look through the whole city.
    for (SceneObject* o : scene().find_all_with_tag(tagName)) consider(o);
    // When nothing is found, near_auto keeps the object of an earlier search.
    if (best) near_auto = best;
    return best;
}

Routine AICharacterControl::Check_near_objects() {
    while (true) {
        // fear is read before the wait, so a pedestrian hit during the wait finishes this round as
        // a calm one. That is why the roll below tests fear again.
        const bool frightened = fear;
        co_await wait_seconds(frightened ? 1.0f : 2.5f);
        if (frightened) {
            SceneObject* car = findNearObject("Vehicle");
            if (car && glm::length(car->transform.position() - transform().position()) < 2.0f) {
                stop_agent();
                action_timer = 0.3f;
            }
            continue;
        }
        if (talk_mode || human_action) continue;
        SceneObject* car = findNearObject("Vehicle");
        if (!car || glm::length(car->transform.position() - transform().position()) >= 4.0f) continue;
        stop_agent();
        near_car = true;
        const int roll = engine::random().range_int(0, 99);
        // Rolls 81 to 99 pass, 19 in 100. A gesture then blocks the next for 10 s through
        // reaction_pause_timer; without one the pedestrian only halts briefly, 0.1 to 0.4 s after
        // the cut in update.
        if (roll > 80 && reaction_pause_timer <= 0.0f && !fear) {
            const char* gesture = car_gestures[engine::random().range_int(1, 4) - 1];
            set_parameter(gesture, true);
            co_await wait_seconds(0.1f);
            set_parameter(gesture, false);
            action_timer = engine::random().range_float(3.5f, 5.0f);
            reaction_pause_timer = 10.0f;
        } else {
            action_timer = engine::random().range_float(0.2f, 0.5f);
        }
    }
}

Routine AICharacterControl::Random_agent_action() {
    while (true) {
        co_await wait_seconds(6.5f);
        const int roll = engine::random().range_int(0, 99);
        // Rolls 0 to 14 pass, so a free pedestrian starts something in 15 of 100 rounds, half of
        // them a drink and half a phone call.
        if (!(roll < 15 && !talk_mode && !fear && !human_action)) continue;
        human_action = true;
        if (engine::random().range_int(1, 2) == 2) {
            stop_agent();
            action_timer = 5.0f;
            set_parameter("drink", true);
            co_await wait_seconds(0.1f);
            set_parameter("drink", false);
            this_my_bootle = hold(bootle_pref, bootle_local_position, bootle_local_euler);
            // The bottle is removed 4.6 s after the halt, before update ends the action at about
            // 4.9 s, so the pedestrian does not walk off holding it.
            co_await wait_seconds(4.5f);
            if (this_my_bootle) scene().destroy(*this_my_bootle);
            this_my_bootle.reset();
        } else {
            stop_agent();
            action_timer = static_cast<float>(engine::random().range_int(4, 19));
            set_parameter("phone_look", true);
            // The phone is removed by update when action_timer runs out, since the length of the
            // call is random.
            this_my_phone = hold(phone_pref, phone_local_position, phone_local_euler);
        }
    }
}

Routine AICharacterControl::Random_agent_action_podbor() {
    while (true) {
        co_await wait_seconds(11.0f);
        const int roll = engine::random().range_int(0, 99);
        if (roll < 5 && !fear && !talk_mode) {
            stop_agent();
            action_timer = engine::random().range_float(1.7f, 4.0f);
            set_parameter("podbor", true);
            co_await wait_seconds(0.2f);
            set_parameter("podbor", false);
        }
    }
}

Routine AICharacterControl::Talk_mode_active() {
    co_await wait_seconds(0.1f);
    const char* gesture = talk_gestures[engine::random().range_int(1, 8) - 1];
    set_parameter(gesture, true);
    co_await wait_seconds(0.3f);
    set_parameter(gesture, false);
}

void AICharacterControl::on_collision_enter(const Collision& collision) {
    if (dead_ || !collision.object || collision.object->tag != "Vehicle") return;
    const float speed = collision.rigidbody ? glm::length(collision.velocity) : 0.0f;
    // Both limits must be exceeded, not just reached. With fall_speed 2, weak_death_speed 4 and
    // death_speed 8, a hit at 5 knocks the pedestrian down, and a second one at 5 a second later
    // kills it, because weakness is then set. A vehicle without a rigidbody counts as speed 0.
    if (speed > fall_speed) start_routine(agent_padenie_car());
    if (speed > death_speed || (speed > weak_death_speed && weakness)) die();
}

Routine AICharacterControl::agent_padenie_car() {
    stop_agent();
    if (agent) agent->speed = frightened_speed;
    // The halt of about 2.9 s outlasts the weakness, which ends 2.7 s after the fall. A phone
    // still in the hand is removed when this timer runs out.
    action_timer = 3.0f;
    fear = true;
    start_routine(padenie_weakness());
    set_parameter("phone_look", false);
    set_parameter("padenie", true);
    co_await wait_seconds(0.2f);
    set_parameter("padenie", false);
}

Routine AICharacterControl::padenie_weakness() {
    // The delay keeps further contacts of the same crash from counting as a second hit on a weak
    // pedestrian.
    co_await wait_seconds(0.4f);
    weakness = true;
    co_await wait_seconds(2.3f);
    weakness = false;
}

void AICharacterControl::die() {
    // Set first, because the body stays in the scene for removal_delay and can be hit again;
    // on_collision_enter then returns at once.
    dead_ = true;
    SceneObject& body = object();
    Scene& s = scene();
    s.destroy(*this);
    // The body's own rigidbody and collider give way to the ragdoll's, and the animator and agent
    // go so that neither poses or moves the body against the physics.
    if (auto* rb = body.get<Rigidbody>()) rb->is_kinematic = true;
    if (auto* c = body.get<Collider>()) c->is_trigger = true;
    if (animator) animator->enabled = false;
    if (agent) s.destroy(*agent);
    if (character) character->enabled = false;
    DisableRagdoll(true);
    if (!deathSoundClips.empty()) {
        if (auto* source = body.get<AudioSource>()) {
            const int pick = engine::random().range_int(0, static_cast<int>(deathSoundClips.size()) - 1);
            source->clip = deathSoundClips[static_cast<std::size_t>(pick)];
            source->play();
        }
    }
    s.destroy(body, removal_delay);
}

// Despite the name, true turns the ragdoll on: its bodies follow the physics and its colliders are
// enabled. False makes them kinematic and disables the colliders.
void AICharacterControl::DisableRagdoll(bool active) {
    if (!common::check_set(*this, playerRoot, "playerRoot")) return;
    std::vector<Rigidbody*> bodies;
    playerRoot->get_all_in_children(bodies);
    for (Rigidbody* rb : bodies) rb->is_kinematic = !active;
    std::vector<Collider*> colliders;
    playerRoot->get_all_in_children(colliders);
    for (Collider* c : colliders) c->enabled = active;
}

bool AICharacterControl::parameter(const std::string& name) const {
    if (!common::check_set(*this, animator, "Animator")) return false;
    return animator->get_bool(name).value_or(false);
}

void AICharacterControl::set_parameter(const std::string& name, bool value) {
    if (animator) animator->set_bool(name, value);
}

void AICharacterControl::stop_agent() {
    if (agent) agent->stop();
}

void AICharacterControl::resume_agent() {
    if (agent) agent->resume();
}

void AICharacterControl::look_at(const Vec3& point) {
    const Vec3 d = point - transform().position();
    // A point this close gives no direction, and normalizing a zero vector would give NaN.
    if (glm::length(d) < 1e-4f) return;
    const Vec3 dir = glm::normalize(d);
    // Straight up or down has no yaw to keep.
    const Vec3 up = std::abs(dir.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Quat q = glm::quatLookAtLH(dir, up);
    if (auto* rb = object().get<Rigidbody>(); rb && !rb->is_kinematic)
        rb->move_rotation(q);
    else
        transform().set_rotation(q);
}

Ref<SceneObject> AICharacterControl::hold(const Template& thing, const Vec3& local_position, const Vec3& local_euler) {
    // An empty result means that nothing is held; the callers test for it before destroying.
    if (!thing || !common::check_set(*this, my_right_hand, "my_right_hand")) return {};
    const Transform& hand = my_right_hand->transform;
    SceneObject& held = scene().clone(thing, hand.position(), hand.rotation());
    held.transform.set_parent(&my_right_hand->transform, true);
    // Set after the parenting, because these values are measured from the hand.
    held.transform.set_local_position(local_position);
    held.transform.set_local_euler_angles(local_euler);
    return held;
}
