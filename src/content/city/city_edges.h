#pragma once
// The world's edges: the city's ground inside them, the fences with the
// land, hills and buildings beyond, and the beach running into the sea with
// its breakwater (see city_layout.h for where they stand).

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content::city {

void build_edges(engine::Scene& scene, engine::SceneObject& root);

}  // namespace content::city
