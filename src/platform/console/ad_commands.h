#pragma once
// The script driver's command for the stand-in ads:
//   ads                    what is on screen, whether the game is paused, the
//                          fill mode, consent and counts, on one line
//   ads mode MODE          fill, nofill, instant or off from now on
//   ads delay S            loads take S seconds of frames from now on
//   ads impression none    the next impression comes with no data

#include <vector>

#include "platform/console/command.h"

namespace engine::ads {

const std::vector<CommandSpec>& ad_commands();

}  // namespace engine::ads
