#include "content/city/builders.h"

#include "platform/core/scene.h"

namespace city {

void build_vehicles(engine::Scene&) {}

}  // namespace city
