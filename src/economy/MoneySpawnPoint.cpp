/*
 * Keeps a pickup at this place. A slow routine notices that the pickup is gone and arms new_spawn;
 * update then runs the timer and spawns the next one.
 */
#include "economy/MoneySpawnPoint.h"

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

void MoneySpawnPoint::awake() {
    spawn();
    new_spawn = false;
    start_routine(Check_for_new_spawn());
}

void MoneySpawnPoint::spawn() {
    if (!common::check_set(*this, money_pref, "money_pref")) return;
    this_money = scene().clone(money_pref, transform().position(), transform().rotation());
}

engine::Routine MoneySpawnPoint::Check_for_new_spawn() {
    while (true) {
        co_await engine::wait_seconds(static_cast<float>(engine::random().range_int(6, 10)));
        // The new_spawn test keeps a running countdown from being restarted.
        if (!this_money && !new_spawn) {
            new_spawn = true;
            // The random start shortens the wait: from 5, a refill_after of 120 takes 115 seconds.
            new_spawn_timer = static_cast<float>(engine::random().range_int(0, 9));
        }
    }
}

void MoneySpawnPoint::update() {
    if (!new_spawn) return;
    new_spawn_timer += engine::time().delta();
    if (new_spawn_timer >= refill_after) {
        new_spawn = false;
        spawn();
    }
}
