#pragma once
// The city's traffic: how many cars, where they appear, how they drive.

#include "townsfolk/lane_driver.h"

namespace content::settings::traffic {

// Cars on the streets at once: enough to meet some at every turn, few enough
// for the frame.
inline constexpr int max_traffic_cars = 15;
// New cars appear out of view, this far from the player (metres): well inside
// the distance they are removed at, so that a new car is not gone at once.
inline constexpr float spawn_min_distance = 60.0f;
inline constexpr float spawn_max_distance = 140.0f;
// Metres: no other car this near a new one, so that none appears in another.
inline constexpr float spawn_clearance = 15.0f;
// Metres: a new car's origin above its lane, so that it drops onto its wheels.
inline constexpr float spawn_lift = 0.7f;
// Metres kept from each end of a lane, so that no car appears in a junction.
inline constexpr float spawn_lane_end_margin = 12.0f;
// Metres: a car's reach round its origin, kept out of every camera's view,
// so that nobody sees one appear.
inline constexpr float spawn_unseen_margin = 3.5f;
// Lanes lie this far right of a street's centre line (metres).
inline constexpr float lane_offset = 3.2f;
// Metres: far-away unseen traffic is removed beyond this.
inline constexpr float clear_distance = 190.0f;

// How a traffic car drives along its lane (metres, seconds, metres a second).
inline constexpr engine::LaneDriving driving{
    .cruise_speed = 9.0f,      // about 32 km/h: a town street
    .turn_speed = 4.5f,        // slow enough to keep the lane round a corner
    .look_ahead = 7.0f,        // the steering aim: smooth, yet true to the lane
    .sight_distance = 24.0f,   // room to stop from cruise speed
    .sight_half_width = 1.6f,  // a car's half width and a little
    .car_gap = 3.0f,
    .person_gap = 3.0f,
    .junction_reach = 12.5f,  // short of the crossings round a junction
    .junction_ask = 25.0f,
    .parked_seconds = 2.0f,   // then the car in its way counts as parked and is passed
    .person_patience = 5.0f,  // and a person standing in the way
    .nudge_after = 12.0f,     // held up by people with no way round them: nudges them aside
    .nudge_speed = 1.0f,      // a push, well short of a knock-down
    .pass_speed = 6.0f,
    .pass_room = 7.0f,  // enough to pull out round a parked car
    .parked_avoid_reach = 40.0f,
    .pass_clear_reach = 50.0f,
    .stuck_seconds = 8.0f,      // longer than any wait at a junction
    .off_lane_distance = 7.0f,  // beyond the oncoming lane: off the road
};

}  // namespace content::settings::traffic
