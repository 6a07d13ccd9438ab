#include "townsfolk/lane_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "platform/vehicle_kit/traffic_sight.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "townsfolk/junction_book.h"
#include "townsfolk/junction_way.h"

namespace engine {

namespace {
constexpr float own_reach = 2.4f;          // half the car's length
constexpr float turn_slowdown_reach = 18.0f;
constexpr float steer_full_angle = 25.0f;  // degrees off the aim for full lock
constexpr float brake_per_metre = 0.9f;    // allowed speed per metre of free way
constexpr float moving = 0.5f;             // m/s
constexpr float exit_room = 5.0f;          // around its place out of a junction, clear of cars
constexpr float room_patience = 4.0f;      // seconds it waits for a blocked way out before taking another
constexpr float shift_rate = 4.0f;         // metres a second it moves sideways to pass and back
constexpr float own_half_width = 1.0f;
constexpr float beside_body = 0.5f;        // short of its front: beside it
constexpr float pass_side_room = 0.5f;     // beside and short of what it passes
constexpr float back_speed = 1.5f;         // backing off to pull out
constexpr float back_room = 3.0f;          // kept clear behind it when it backs off
constexpr float pass_aim_share = 0.5f;     // of the look-ahead, steering round what it passes
constexpr float nudge_slack = 0.5f;        // m/s over the nudge speed: still held up
constexpr float fallback_shift = 3.5f;     // to pass where the road has no oncoming lane
constexpr float pass_lane_half_width = 2.5f;
constexpr float person_side_room = 0.25f;  // kept beside a person it edges round
constexpr float person_reach = 0.4f;       // round a person's middle
constexpr float widest_step_left = 3.5f;   // edging round a person: onto the oncoming lane at most
constexpr float widest_step_right = 2.5f;  // short of the kerb

float cross_xz(const Vec3& a, const Vec3& b) { return a.x * b.z - a.z * b.x; }
}  // namespace

void LaneDriver::start() {
    if (auto* car = object().get<VehicleCar>()) {
        car->has_driver = true;
        car->input_mode = DriveInput::touch;
    }
    if (lanes && !lanes->valid(lane)) {
        if (auto p = lanes->nearest(transform().position(), transform().forward())) lane = p->lane;
    }
}

// A car parked near the start of the lane: whoever turns into it queues
// back into the junction behind it.
bool LaneDriver::parked_car_near_start(int l) const {
    const Lane& it = lanes->lane(l);
    const float reach = std::min(driving.parked_avoid_reach, it.length);
    bool found = false;
    scene().system<TrafficSight>().for_each_near(it.point_at(reach / 2), reach / 2 + 2.0f, [&](const RoadUser& u) {
        if (found || !u.vehicle || !stands_still(*u.object, true)) return;
        const LanePlace at = lanes->place_on(l, u.position);
        found = at.along >= 0.0f && at.along <= reach && std::abs(at.offset) < pass_lane_half_width;
    });
    return found;
}

void LaneDriver::choose_next_lane() {
    std::vector<int> turns = lanes->turns_from(lane);
    if (turns.size() > 1) {
        std::vector<int> free;
        for (int l : turns)
            if (!parked_car_near_start(l)) free.push_back(l);
        if (!free.empty()) turns = free;
    }
    if (turns.empty()) return;
    next_lane_ = turns[static_cast<std::size_t>(random().range_int(0, static_cast<int>(turns.size()) - 1))];
    const Lane& here = lanes->lane(lane);
    const Lane& next = lanes->lane(next_lane_);
    const float cross = cross_xz(here.direction, next.direction);
    switch_along_ = here.length;
    next_entry_ = 0.0f;
    if (std::abs(cross) > 0.1f) {
        // Where the two lanes' lines meet: the corner it turns about.
        const Vec3 gap = next.start - here.start;
        switch_along_ = std::clamp(cross_xz(gap, next.direction) / cross, 0.0f, here.length);
        next_entry_ = std::clamp(cross_xz(gap, here.direction) / cross, 0.0f, next.length);
    }
}

void LaneDriver::move_on_to_next_lane() {
    lane = next_lane_;
    next_lane_ = -1;
}

Vec3 LaneDriver::aim(float along) const {
    const Lane& here = lanes->lane(lane);
    // Going round something, it steers the sharper way at the slower speed.
    const float ahead = along + (passing_ ? driving.look_ahead * pass_aim_share : driving.look_ahead);
    const bool on_next = next_lane_ >= 0 && ahead > switch_along_;
    const Lane& lane = on_next ? lanes->lane(next_lane_) : here;
    const Vec3 left{-lane.direction.z, 0, lane.direction.x};
    const Vec3 on_line = on_next ? lane.point_at(next_entry_ + (ahead - switch_along_)) : here.point_at(ahead);
    return on_line + left * shift_;
}

// The speed that leaves room to whoever stands in the way ahead, and that
// stops short of a junction it may not enter yet. It also keeps count of how
// long people on foot have held it up.
float LaneDriver::way_ahead_speed() {
    const Vec3 p = transform().position(), fwd = transform().forward(), right = transform().right();
    float speed = driving.cruise_speed;
    const float reach = driving.sight_distance + own_reach + driving.sight_half_width + 1.0f;
    in_way_ = nullptr;
    pass_gap_ = -1.0f;
    bool held_by_person = false;
    scene().system<TrafficSight>().for_each_near(p, reach, [&](const RoadUser& u) {
        if (u.object == &object() || waits_for_me(u)) return;
        const bool passed = u.object == passing_.get();
        const Vec3 d = u.position - p;
        const float ahead = glm::dot(d, fwd);
        if (ahead <= 0.0f || ahead > driving.sight_distance + u.radius) return;
        // Someone beside its body, not in front of it, is not in its way.
        if (!u.vehicle && ahead < own_reach - beside_body) return;
        // What it drives past needs only room for its own width beside it.
        const float side_room = u.vehicle ? pass_side_room : person_side_room;
        const float half_width = passed ? own_half_width + side_room : driving.sight_half_width;
        if (std::abs(glm::dot(d, right)) > half_width + std::min(u.radius, 1.0f)) return;
        if (std::abs(d.y) > 3.0f) return;
        const float bumper_gap = ahead - own_reach - u.radius;
        // A parked car is kept far enough off to pull out round it.
        const float keep = passed ? pass_side_room
                           : u.vehicle ? (stands_still(*u.object, true) ? driving.pass_room : driving.car_gap)
                                       : driving.person_gap;
        const float room_speed = std::max(0.0f, (bumper_gap - keep) * brake_per_metre);
        if (!u.vehicle && room_speed < driving.nudge_speed) held_by_person = true;
        // Held up by people on foot too long, with no way round them: it
        // nudges them aside.
        speed = std::min(speed, !u.vehicle && nudging_ ? std::max(room_speed, driving.nudge_speed) : room_speed);
        if (passed) pass_gap_ = bumper_gap;
        if (!passed && (!in_way_ || ahead < in_way_ahead_)) {
            in_way_ = u.object;
            in_way_vehicle_ = u.vehicle;
            in_way_ahead_ = ahead;
        }
    });
    if (stop_ahead_ >= 0.0f) speed = std::min(speed, stop_ahead_ * brake_per_metre);
    const auto* car = object().get<VehicleCar>();
    const bool slow = car && std::abs(car->forward_speed()) < driving.nudge_speed + nudge_slack;
    person_hold_ = held_by_person && slow ? person_hold_ + time().delta() : 0.0f;
    nudging_ = person_hold_ >= driving.nudge_after;
    return speed;
}

// A car stopped short of the junction this one is in: it will not move
// before this one is out, so it is no obstacle to wait for (two cars would
// wait for each other for ever).
bool LaneDriver::waits_for_me(const RoadUser& u) const {
    if (held_junction_ < 0 || !u.vehicle) return false;
    const auto* other = u.object->get<LaneDriver>();
    return other && other->waiting_at_junction_ && other->lanes == lanes && other->lanes->valid(other->lane) &&
           other->lanes->lane(other->lane).to == held_junction_;
}

// A car in its way, its back within `distance` of this one's front.
bool LaneDriver::car_ahead_within(float distance) const {
    const Vec3 p = transform().position(), fwd = transform().forward(), right = transform().right();
    bool found = false;
    scene().system<TrafficSight>().for_each_near(p, distance + 2 * own_reach + driving.sight_half_width, [&](const RoadUser& u) {
        if (!u.vehicle || u.object == &object()) return;
        const Vec3 d = u.position - p;
        const float ahead = glm::dot(d, fwd);
        if (ahead <= 0.0f || ahead - own_reach - u.radius > distance) return;
        if (std::abs(glm::dot(d, right)) > driving.sight_half_width + std::min(u.radius, 1.0f) || std::abs(d.y) > 3.0f) return;
        found = true;
    });
    return found;
}

// No car where this one comes to stand once it is out of the junction.
bool LaneDriver::room_after_junction() const {
    if (next_lane_ < 0) return true;
    const Vec3 spot = lanes->lane(next_lane_).point_at(driving.junction_reach + 2 * own_reach + driving.car_gap);
    bool room = true;
    scene().system<TrafficSight>().for_each_near(spot, exit_room, [&](const RoadUser& u) {
        if (u.vehicle && u.object != &object() && glm::length(Vec3(u.position.x - spot.x, 0, u.position.z - spot.z)) < exit_room)
            room = false;
    });
    return room;
}

// Nobody on foot on its way through the junction: the crossing in front of
// it and the one on its way out. A car that stopped for them inside would
// hold the junction for everyone else.
bool LaneDriver::crossings_clear() const {
    if (next_lane_ < 0) return true;
    const Lane& here = lanes->lane(lane);
    const float out_of_crossing = driving.junction_reach + own_reach;
    bool clear = true;
    const Vec3 c = lanes->junctions()[static_cast<std::size_t>(here.to)];
    scene().system<TrafficSight>().for_each_near(c, out_of_crossing + driving.sight_half_width + 1.0f, [&](const RoadUser& u) {
        if (!clear || u.vehicle || std::abs(u.position.y - c.y) > 3.0f) return;
        // Someone who stands on it is not crossing: the car edges round them.
        if (u.still_for >= driving.person_patience) return;
        const float half_width = driving.sight_half_width + std::min(u.radius, 1.0f);
        const LanePlace in = lanes->place_on(lane, u.position);
        const LanePlace out = lanes->place_on(next_lane_, u.position);
        const bool on_entry = in.along > here.length - driving.junction_reach && in.along < switch_along_ && std::abs(in.offset) < half_width;
        const bool on_exit = out.along > next_entry_ && out.along < out_of_crossing && std::abs(out.offset) < half_width;
        if (on_entry || on_exit) clear = false;
    });
    return clear;
}

// Gives up the junction it has driven out of and asks for the one ahead.
void LaneDriver::keep_junction(float along) {
    JunctionBook& book = scene().system<JunctionBook>();
    const Lane& here = lanes->lane(lane);
    const Vec3 p = transform().position();
    if (held_junction_ >= 0 && held_junction_ != here.to) {
        const Vec3 c = lanes->junctions()[static_cast<std::size_t>(held_junction_)];
        if (glm::length(Vec3(p.x - c.x, 0, p.z - c.z)) > driving.junction_reach + own_reach) {
            book.leave(held_junction_, object());
            held_junction_ = -1;
        } else {
            book.still_inside(held_junction_, object());
        }
    }
    stop_ahead_ = -1.0f;
    waiting_at_junction_ = false;
    if (held_junction_ == here.to) {
        book.still_inside(held_junction_, object());
        return;
    }
    const float to_stop = here.length - driving.junction_reach - own_reach - along;
    // Already past the stop: on into the junction, whoever is there.
    if (to_stop > driving.junction_ask || to_stop < -1.0f) return;
    // Into the junction only first in its lane and with room to leave it: a
    // car that stops inside holds up every other way through.
    const bool first = !car_ahead_within(std::max(0.0f, to_stop) + own_reach + driving.car_gap);
    const bool way_out = !first || room_after_junction();
    // People who keep the crossings busy it waits for a while; then it goes
    // in among them, stopping for those in front and nudging them aside.
    const bool crossings = !first || !way_out || crossings_clear();
    crossing_wait_ = crossings ? 0.0f : crossing_wait_ + time().delta();
    const bool room = way_out && (crossings || crossing_wait_ >= driving.nudge_after);
    const JunctionWay way = way_through();
    if (held_junction_ < 0 && first && room && book.may_enter(here.to, object(), way)) {
        held_junction_ = here.to;
        held_way_ = way;
        room_wait_ = 0.0f;
        crossing_wait_ = 0.0f;
        return;
    }
    // First in its lane, it keeps its turn while it waits for room.
    if (held_junction_ < 0 && first && !room) book.wait_in_line(here.to, object(), way);
    // Its way out stays blocked: it takes another.
    room_wait_ = room ? 0.0f : room_wait_ + time().delta();
    if (room_wait_ > room_patience) {
        room_wait_ = 0.0f;
        choose_next_lane();
    }
    stop_ahead_ = std::max(0.0f, to_stop);
    waiting_at_junction_ = true;
}

// In from the crossing before the junction, round the corner onto the next
// lane, out to the crossing after it.
JunctionWay LaneDriver::way_through() const {
    const Lane& here = lanes->lane(lane);
    JunctionWay way;
    way.in = here.point_at(here.length - driving.junction_reach);
    way.corner = here.point_at(switch_along_);
    way.out = next_lane_ >= 0 ? lanes->lane(next_lane_).point_at(driving.junction_reach) : here.end;
    return way;
}

// A kit car that is no traffic and stands still, or a person standing.
bool LaneDriver::stands_still(const SceneObject& o, bool vehicle) const {
    if (vehicle) {
        const auto* kit = o.get<VehicleCar>();
        return kit && !o.get<LaneDriver>() && std::abs(kit->forward_speed()) < moving;
    }
    const auto* body = o.get<Rigidbody>();
    return !body || glm::length(body->velocity()) < moving;
}

// How far left it moves to pass: onto the oncoming lane of its road.
float LaneDriver::pass_shift() const {
    const Lane& here = lanes->lane(lane);
    for (const Lane& l : lanes->lanes())
        if (l.from == here.to && l.to == here.from) return -lanes->place_on(lane, l.start).offset;
    return fallback_shift;
}

// Nobody on the way past the parked car, and it is out of the way before
// the junction ahead.
bool LaneDriver::way_past_clear(const SceneObject& still, float shift) const {
    const Lane& here = lanes->lane(lane);
    const Vec3 p = transform().position(), fwd = transform().forward();
    const Vec3 left{-here.direction.z, 0, here.direction.x};
    const LanePlace at = lanes->place_on(lane, still.transform.position());
    if (at.along + 2 * own_reach + driving.car_gap > here.length - driving.junction_reach - own_reach) return false;
    // The oncoming lane is watched to the junction ahead, and some way further.
    const float to_lane_end = here.length - lanes->place_on(lane, p).along;
    const float past = std::max(glm::dot(still.transform.position() - p, fwd) + own_reach, to_lane_end) + driving.pass_clear_reach;
    bool clear = true;
    scene().system<TrafficSight>().for_each_near(p, past + pass_lane_half_width, [&](const RoadUser& u) {
        if (u.object == &object() || u.object == &still) return;
        const Vec3 d = u.position - p;
        const float ahead = glm::dot(d, fwd);
        if (ahead < -2 * own_reach || ahead > past || std::abs(d.y) > 3.0f) return;
        if (std::abs(glm::dot(d, left) - shift) < pass_lane_half_width + u.radius) clear = false;
    });
    return clear;
}

// Nobody just behind it: room to back off.
bool LaneDriver::way_back_clear() const {
    const Vec3 p = transform().position(), fwd = transform().forward(), right = transform().right();
    const float reach = 2 * own_reach + back_room;
    bool clear = true;
    scene().system<TrafficSight>().for_each_near(p, reach + pass_lane_half_width, [&](const RoadUser& u) {
        if (!clear || u.object == &object()) return;
        const Vec3 d = u.position - p;
        const float behind = -glm::dot(d, fwd);
        if (behind <= 0.0f || behind - u.radius > reach - own_reach || std::abs(d.y) > 3.0f) return;
        if (std::abs(glm::dot(d, right)) < driving.sight_half_width + std::min(u.radius, 1.0f)) clear = false;
    });
    return clear;
}

// How far to move aside (metres left of its lane, negative to the right) to
// edge round a person standing in its way, the nearer side first; 0 when
// neither side is free.
float LaneDriver::side_step(const SceneObject& person) const {
    const Vec3 p = transform().position(), fwd = transform().forward(), right = transform().right();
    const Vec3 d = person.transform.position() - p;
    const float across = glm::dot(d, right), ahead = glm::dot(d, fwd);
    const float room = own_half_width + person_side_room + person_reach + 0.1f;
    float steps[2] = {room - across, -(room + across)};
    if (std::abs(steps[1]) < std::abs(steps[0])) std::swap(steps[0], steps[1]);
    for (const float step : steps) {
        if (step > widest_step_left || step < -widest_step_right) continue;
        bool clear = true;
        const float reach = ahead + own_reach + driving.car_gap;
        scene().system<TrafficSight>().for_each_near(p, reach + pass_lane_half_width, [&](const RoadUser& u) {
            if (!clear || u.object == &object() || u.object == &person) return;
            const Vec3 e = u.position - p;
            const float along = glm::dot(e, fwd);
            if (along < -own_reach || along > reach || std::abs(e.y) > 3.0f) return;
            if (std::abs(glm::dot(e, right) + step) < own_half_width + person_side_room + std::min(u.radius, 1.0f))
                clear = false;
        });
        if (clear) return step;
    }
    return 0.0f;
}

// Passes a car parked in its way once it has stood there driving.parked_seconds (a
// person driving.person_patience), and drives back into its lane once past it.
void LaneDriver::keep_passing(const LanePlace& place) {
    const float along = place.along;
    const float dt = time().delta();
    if (passing_) {
        const Vec3 d = passing_->transform.position() - transform().position();
        if (glm::dot(d, transform().forward()) < -(2 * own_reach + driving.car_gap)) passing_.reset();
    }
    // A car met head on while out of its lane: it gives up the pass and
    // backs off to go back into its lane.
    const bool met_head_on = place.offset < -1.0f && in_way_ && in_way_vehicle_ &&
                             glm::dot(in_way_->transform.forward(), transform().forward()) < -0.5f;
    if (met_head_on) {
        passing_.reset();
        shift_target_ = 0.0f;
    }
    const float room = passing_ && pass_gap_ >= 0.0f ? pass_gap_
                       : met_head_on                 ? in_way_ahead_ - 2 * own_reach
                                                     : -1.0f;
    const auto* car = object().get<VehicleCar>();
    const bool halted = car && std::abs(car->forward_speed()) < moving;
    if (room < 0.0f || room >= driving.pass_room || !way_back_clear()) backing_ = false;
    else if (halted && room < driving.pass_room - 1.0f) backing_ = true;
    if (!passing_) {
        shift_target_ = 0.0f;
        SceneObject* still = in_way_ && stands_still(*in_way_, in_way_vehicle_) ? in_way_ : nullptr;
        if (still && still == still_one_.get()) still_time_ += dt;
        else still_time_ = 0.0f;
        still_one_.reset(still);
        const bool on_lane_line = next_lane_ < 0 || along < switch_along_ - driving.look_ahead;
        const float patience = in_way_vehicle_ ? driving.parked_seconds : driving.person_patience;
        if (still && still_time_ >= patience && std::abs(shift_) < 0.1f) {
            // A parked car over the oncoming lane, on the lane's line; a person
            // by edging round them, anywhere.
            float shift = 0.0f;
            if (!in_way_vehicle_) shift = side_step(*still);
            else if (on_lane_line && way_past_clear(*still, pass_shift())) shift = pass_shift();
            if (shift != 0.0f) {
                passing_.reset(still);
                shift_target_ = shift;
                still_time_ = 0.0f;
            }
        }
    }
    const float step = shift_rate * dt;
    shift_ = std::clamp(shift_target_, shift_ - step, shift_ + step);
}

void LaneDriver::control(float along) {
    auto* car = object().get<VehicleCar>();
    if (!car) return;
    float target = driving.cruise_speed;
    if (next_lane_ >= 0) {
        const bool turns = glm::dot(lanes->lane(lane).direction, lanes->lane(next_lane_).direction) < 0.7f;
        if (turns && switch_along_ - along < turn_slowdown_reach) target = std::min(target, driving.turn_speed);
    }
    if (std::abs(shift_) > 0.1f) target = std::min(target, driving.pass_speed);
    const float free_way = way_ahead_speed();
    blocked_ = free_way < target;
    target = std::min(target, free_way);
    target_speed_ = target;

    const Vec3 local = glm::inverse(transform().rotation()) * (aim(along) - transform().position());
    const float off_aim = glm::degrees(std::atan2(local.x, local.z));
    DriveControls c;
    c.steer = std::clamp(off_aim / steer_full_angle, -1.0f, 1.0f);
    const float v = car->forward_speed();
    const float error = target - v;
    if (backing_) {
        c.steer = 0.0f;
        if (v > -back_speed) c.accel_back = 0.5f;
    } else if (target < 0.3f) {
        if (v > 1.0f) c.accel_back = 1.0f;  // brakes while still rolling
        else c.handbrake = true;
    } else if (error > 0.0f) {
        c.accel_forward = std::clamp(error * 0.4f, 0.15f, 1.0f);
    } else if (error < -1.0f) {
        c.accel_back = std::clamp(-error * 0.3f, 0.2f, 1.0f);
    }
    car->controls = c;
}

void LaneDriver::watch_for_stuck(float offset) {
    auto* car = object().get<VehicleCar>();
    const bool overturned = transform().up().y < 0.5f;
    const bool off_lane = std::abs(offset + shift_) > driving.off_lane_distance;
    const bool cannot_move = target_speed_ > 2.0f && car && std::abs(car->forward_speed()) < moving;
    if (overturned || off_lane || cannot_move) stuck_time_ += time().delta();
    else stuck_time_ = 0.0f;
    if (stuck_time_ < driving.stuck_seconds) return;
    if (TrafficManager* manager = traffic_manager(scene())) manager->lower_live_traffic_cars();
    scene().destroy(object());
}

void LaneDriver::update() {
    if (!lanes || !lanes->valid(lane)) {
        if (auto* car = object().get<VehicleCar>()) car->controls = {};
        return;
    }
    LanePlace place = lanes->place_on(lane, transform().position());
    // Chosen before it asks for the junction, which looks at the way out.
    const float choose_reach = std::max(turn_slowdown_reach + driving.look_ahead, driving.junction_ask + driving.junction_reach + own_reach + 1.0f);
    if (next_lane_ < 0 && lanes->lane(lane).length - place.along < choose_reach) choose_next_lane();
    if (next_lane_ >= 0 && place.along >= switch_along_) {
        move_on_to_next_lane();
        place = lanes->place_on(lane, transform().position());
    }
    keep_junction(place.along);
    control(place.along);
    keep_passing(place);
    watch_for_stuck(place.offset);
}

}  // namespace engine
