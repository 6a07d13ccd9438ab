#include "content/city/builders.h"
#include "content/economy/economy_content.h"
#include "platform/core/scene.h"

namespace content::city {

void build_economy(engine::Scene& scene) {
    // Houses first: the pickups keep clear of everything solid built so far.
    content::economy::build_houses(scene);
    content::economy::build_collectibles(scene);
}

}  // namespace content::city
