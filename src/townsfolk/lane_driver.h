#pragma once
// The traffic car's driver: steers the kit's car (VehicleCar on the same
// object) along its lane, takes a turn drawn at random at each junction,
// keeps its distance to the car ahead and stops for anyone standing in its
// way, driving on when the way is clear. It drives into a junction first in
// its lane, only with room to drive out of it (or it takes another way out
// after a while), and while no car inside has a way through that crosses
// its own (the scene's JunctionBook; the others stop short of it and go in
// the order they asked); nor while someone on foot crosses on its way
// through, unless people keep its crossings busy for nudge_after; waiting
// for room it keeps its turn. A car that stands still in its way and is no
// traffic (parked, or left by its driver) it passes on the left, over the
// oncoming lane when that is clear (backing off first when it stands too
// close to pull out); a
// person who stays standing there, on a lane or in a junction, it edges
// round on the nearer free side, and when there is no way round it nudges
// them aside at a walking pace. At a junction it turns into no lane with a
// car parked near its start, when it has another way. A car that has been
// stuck (off its lane, overturned, or unable to move) for stuck_seconds is
// removed and the traffic manager's live-car counter lowered. How it drives
// (speeds, gaps, patience, the stuck time) is the game's: LaneDriving,
// filled from settings.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/vehicle_kit/traffic_driver.h"
#include "platform/vehicle_kit/traffic_sight.h"
#include "townsfolk/junction_way.h"
#include "townsfolk/lane_graph.h"

namespace engine {

// How a traffic car drives: every value comes from the game's settings.
struct LaneDriving {
    float cruise_speed;        // metres per second
    float turn_speed;          // through a junction where it turns
    float look_ahead;          // the steering aim, ahead along the lane
    float sight_distance;      // how far ahead it watches its way
    float sight_half_width;    // of its way, from its centre line
    float car_gap;             // kept to the car ahead, bumper to bumper
    float person_gap;          // kept to someone in the way
    float junction_reach;      // the front stops this far from a junction's centre
    float junction_ask;        // asks for the junction this far before stopping
    float parked_seconds;      // a car standing in its way this long is passed
    float person_patience;     // and a person
    float nudge_after;         // held up by people in its way this long, it nudges them aside
    float nudge_speed;         // at a walking pace, too slow to knock them down
    float pass_speed;
    float pass_room;           // kept to a parked car, enough to pull out round it
    float parked_avoid_reach;  // no turn into a lane with a car parked this near its start
    float pass_clear_reach;    // the oncoming lane is free this far past the parked car
    float stuck_seconds;       // stuck this long, it is removed
    float off_lane_distance;   // farther than this off its lane is stuck
};

class LaneDriver : public TrafficDriver {
public:
    std::shared_ptr<const LaneGraph> lanes;
    int lane = -1;  // found from the car's place at start when unset

    // Zero until the game's settings fill it.
    LaneDriving driving{};

    void start() override;
    void update() override;

    int next_lane() const { return next_lane_; }
    // Something is in its way within the sight distance.
    bool blocked() const { return blocked_; }
    float target_speed() const { return target_speed_; }
    float stuck_time() const { return stuck_time_; }
    // Stopped or slowing short of a junction another car is in.
    bool waiting_at_junction() const { return waiting_at_junction_; }
    // The junction it may drive through, or -1.
    int held_junction() const { return held_junction_; }
    // The parked car or standing person it is driving past, or null.
    SceneObject* passing() const { return passing_.get(); }
    // The way through held_junction() it was let in with.
    const JunctionWay& held_way() const { return held_way_; }
    // The nearest one in its way this frame, or null.
    SceneObject* in_way() const { return in_way_; }

private:
    void choose_next_lane();
    bool parked_car_near_start(int lane) const;
    void move_on_to_next_lane();
    Vec3 aim(float along) const;
    float way_ahead_speed();
    bool stands_still(const SceneObject& o, bool vehicle) const;
    JunctionWay way_through() const;
    float side_step(const SceneObject& person) const;
    bool way_back_clear() const;
    float pass_shift() const;
    bool way_past_clear(const SceneObject& still, float shift) const;
    void keep_passing(const LanePlace& place);
    bool waits_for_me(const RoadUser& u) const;
    bool room_after_junction() const;
    bool crossings_clear() const;
    bool car_ahead_within(float distance) const;
    void keep_junction(float along);
    void control(float along);
    void watch_for_stuck(float offset);

    int next_lane_ = -1;
    float switch_along_ = 0.0f;  // where on this lane it turns onto the next
    float next_entry_ = 0.0f;    // where on the next lane it comes in
    bool blocked_ = false;
    int held_junction_ = -1;
    JunctionWay held_way_;
    float stop_ahead_ = -1.0f;  // metres to the stop before a junction, when it must stop
    bool waiting_at_junction_ = false;
    float room_wait_ = 0.0f;  // seconds first in its lane with no room past the junction
    float crossing_wait_ = 0.0f;  // seconds first in its lane with people on its crossings
    float target_speed_ = 0.0f;
    float stuck_time_ = 0.0f;
    SceneObject* in_way_ = nullptr;  // the nearest one in its way this frame
    bool in_way_vehicle_ = false;
    float in_way_ahead_ = 0.0f;
    Ref<SceneObject> still_one_;  // the one in its way that stands still, and since when
    float still_time_ = 0.0f;
    Ref<SceneObject> passing_;
    float shift_ = 0.0f;       // metres left of its lane it drives now
    float shift_target_ = 0.0f;
    float pass_gap_ = -1.0f;  // bumper to what it passes, when that is in its way
    float person_hold_ = 0.0f;  // seconds people on foot have held it up
    bool nudging_ = false;
    bool backing_ = false;    // too close to pull out or edge round it: backs off first
};

}  // namespace engine
