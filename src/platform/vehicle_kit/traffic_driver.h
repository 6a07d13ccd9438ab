#pragma once
// The base of the component that drives a traffic car (the game's own
// driver derives from it): a car that has one is traffic, never the player's.

#include "platform/core/component.h"

namespace engine {

class TrafficDriver : public Component {};

}  // namespace engine
