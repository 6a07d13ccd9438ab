#include "garage/Garage_controller.h"

// The garage engineer fills this in.
void Garage_controller::GiveDropToMe(int) {}
