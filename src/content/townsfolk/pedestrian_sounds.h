#pragma once
// The pedestrians' death cries, synthesized once.

#include <vector>

#include "platform/media/audio.h"

namespace content::townsfolk {

const std::vector<engine::ClipRef>& death_sounds();

}  // namespace content::townsfolk
