/*
 * Wraps the plain pedestrian templates so that what they build also gets a layer and a
 * DestroyDistantObject. The body has to exist first, because add_despawner looks for a renderer
 * under the root and set_layer walks the children present at that moment.
 */
#include "content/townsfolk/despawners.h"

#include "content/settings/street_life_settings.h"
#include "content/townsfolk/pedestrians.h"
#include "platform/core/transform.h"
#include "platform/media/rendering.h"
#include "townsfolk/DestroyDistantObject.h"

using namespace engine;

namespace content::townsfolk {

void set_layer(SceneObject& root, int layer) {
    root.layer = layer;
    for (Transform* child : root.transform.children()) set_layer(child->object(), layer);
}

void add_despawner(SceneObject& root, float clear_distance, bool human, bool vehicle) {
    auto& d = root.add<DestroyDistantObject>();
    d.check_seconds = settings::street_life::despawn_check_seconds;
    d.clearDistance = clear_distance;
    d.myRoot = root;
    d.myBody = root.get_in_children<MeshRenderer>();
    d.human = human;
    d.vehicle = vehicle;
}

std::vector<PedestrianTemplate> despawning_pedestrians(bool counted) {
    namespace sl = settings::street_life;
    std::vector<PedestrianTemplate> out = pedestrian_templates();
    for (PedestrianTemplate& t : out)
        t.build = [build = t.build, counted](Scene& s) -> SceneObject& {
            SceneObject& p = build(s);
            set_layer(p, sl::pedestrians_layer);
            // counted is passed on as the human flag as well as choosing the clear distance.
            add_despawner(p, counted ? sl::pedestrian_clear_distance : sl::talking_pair_clear_distance, counted, false);
            return p;
        };
    return out;
}

}  // namespace content::townsfolk
