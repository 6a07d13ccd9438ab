#include "content/city/builders.h"
#include "content/economy/economy_content.h"
#include "platform/core/scene.h"

namespace city {

void build_economy(engine::Scene& scene) {
    // Houses first: the pickups keep clear of everything solid built so far.
    economy_content::build_houses(scene);
    economy_content::build_collectibles(scene);
}

}  // namespace city
