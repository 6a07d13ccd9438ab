#include "world/shared_state.h"

#include "ads/reclam_controller.h"
#include "ads/rotator_reclam.h"
#include "frontend/UIGame_promt.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "world/Car_noexit_collider_controll.h"
#include "world/GameControl.h"

void reset_shared_state() {
    UIGame_promt::prompt_active = false;
    UIGame_promt::prompt_stopactive = false;
    UIGame_promt::close_window_promt = false;
    UIGame_promt::prompt_nomber = 0;
    rotator_reclam::reclam_on_easy = false;
    rotator_reclam::reclam_on_hard = false;
    rotator_reclam::no_ads = false;
    reclam_controller::reclam_admob_on = false;
    reclam_controller::reclam_velnet_on = false;
    GameControl::manager = nullptr;
    GameControl::accelFwd = 0.0f;
    GameControl::accelBack = 0.0f;
    GameControl::steerAmount = 0.0f;
    GameControl::shift = false;
    GameControl::brake = false;
    GameControl::driving = false;
    GameControl::jump = false;
    Garage_controller::moneys = 0;
    Garage_controller::gold_parts = 0;
    Garage_controller::secretpack = 0;
    Garage_controller::secretpack_maxcount = 0;
    Garage_controller::game_quality = 0;
    Nitro::nitro_unlocked = false;
    Car_noexit_collider_controll::outcat_possible = false;
}
