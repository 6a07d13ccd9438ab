#pragma once
// Object names as scripts write them. Clones share their template's name, so
// a name may end in #K for the K-th live object of that name, K counting from
// 1 in the scene's order (the order the objects were made). An object whose
// whole name matches, '#' and all, is found first.

#include <string>

namespace engine {

class Scene;
class SceneObject;

// The live object named so, or null.
SceneObject* find_named(const Scene& scene, const std::string& name);

// The name that finds o again: its own, or NAME#K when other live objects
// share it.
std::string address_of(const Scene& scene, const SceneObject& o);

}  // namespace engine
