#pragma once
// Prices, amounts and durations of the city economy, with their defaults.
// The sellers' speeches quote the house prices and incomes from here.

#include <array>

namespace content::settings::economy {

// House 1 (country house), 2 (apartment), 3 (dorm room).
inline constexpr std::array<int, 3> house_price{10000, 7000, 4000};
// A bought house pays `amount` money every `every_seconds` of play.
struct House_income {
    int amount;
    float every_seconds;
};
inline constexpr std::array<House_income, 3> house_income{{{3, 1.8f}, {1, 1.0f}, {1, 1.5f}}};
// What a house pays in a minute, as the seller says it: 100, 60 and 40.
constexpr int income_per_minute(const House_income& income) {
    return static_cast<int>(static_cast<float>(income.amount) * 60.0f / income.every_seconds + 0.5f);
}

// A money pickup credits money_min..money_max, both included.
inline constexpr int money_min = 30;
inline constexpr int money_max = 74;
// Seconds from a noticed empty place (plus its 0..9 s head start) to the refill.
inline constexpr float pickup_refill_after = 120.0f;
// A pickup rolls 1..pickup_roll_max when it is made: up to pickup_empty_up_to
// it is empty, the top roll is a gold part and the rest money (20, 1 and 77
// in 98), so that gold parts stay rare.
inline constexpr int pickup_roll_max = 98;
inline constexpr int pickup_empty_up_to = 20;
// Pickups and secret packs turn this many degrees a second, to be noticed.
inline constexpr float pickup_spin_speed = 50.0f;
// The collection sound's object lives this many seconds, the sound's length.
inline constexpr float pickup_sound_seconds = 1.0f;
// A part drop's model turns this many degrees a second.
inline constexpr float drop_spin_speed = 40.0f;

// Paid by the half-way and by the last secret pack.
inline constexpr int secretpack_bonus = 3000;
// Seconds the city shows "Secret pack N of 20" after a find.
inline constexpr float secretpack_toast_seconds = 3.0f;
// Packs hidden in the city; the garage counts towards 20, so a few are spare.
inline constexpr int secretpack_count = 24;

// The dealer's and the sellers' speech window shows while the camera is
// nearer than this (metres); they leave the city once it is farther than
// speaker_leave_distance.
inline constexpr float speaker_dialog_distance = 20.0f;
inline constexpr float speaker_leave_distance = 40.0f;

// The owner plate shows while the camera is this near its house.
inline constexpr float owner_plate_distance = 18.0f;

}  // namespace content::settings::economy
