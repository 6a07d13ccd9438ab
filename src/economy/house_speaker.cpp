/*
 * Polls the camera distance in two routines, one showing or hiding the speech window, the other
 * removing the speaker.
 */
#include "economy/house_speaker.h"

#include "economy/garage_link.h"
#include "platform/core/scene.h"

void house_speaker::remove_self() {
    // The speech window goes too, so that it cannot stay on screen.
    if (UI_game_buttonBuyHouse) scene().destroy(*UI_game_buttonBuyHouse);
    if (UI_dealer_dialog) scene().destroy(*UI_dealer_dialog);
    scene().destroy(object());
}

engine::Routine house_speaker::Check_player_distance() {
    while (true) {
        co_await engine::wait_seconds(0.5f);
        float d = 0.0f;
        // A missing camera makes distance_between() return false, which hides the window.
        const bool near = economy::distance_between(object(), main_camera, d) && d < dialog_distance;
        if (UI_dealer_dialog) UI_dealer_dialog->set_active(near);
    }
}

engine::Routine house_speaker::my_destroy() {
    while (true) {
        co_await engine::wait_seconds(2.5f);
        float d = 0.0f;
        // Without a camera this fails too, so the loop keeps waiting and the speaker goes only on
        // a measured distance above 40.
        if (economy::distance_between(object(), main_camera, d) && d > leave_distance) {
            remove_self();
            co_return;
        }
    }
}
