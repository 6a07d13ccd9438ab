/*
 * Translates between names and live objects in both directions. Both functions count the live
 * objects of one name in the order of scene.objects(), so a number written by address_of means the
 * same to find_named until an earlier namesake goes.
 */
#include "platform/console/object_names.h"

#include "platform/console/parse.h"
#include "platform/core/scene.h"

namespace engine {

SceneObject* find_named(const Scene& scene, const std::string& name) {
    if (SceneObject* o = scene.find(name)) return o;
    const std::size_t hash = name.rfind('#');
    if (hash == std::string::npos || hash == 0) return nullptr;
    const std::string count = name.substr(hash + 1);
    // parse_whole_number would take "+2" and "02", so the first character must be 1 to 9; this
    // also rules out #0.
    if (count.empty() || count[0] < '1' || count[0] > '9') return nullptr;
    const std::optional<int> k = parse_whole_number(count);
    if (!k) return nullptr;
    const std::string base = name.substr(0, hash);
    int seen = 0;
    for (const auto& o : scene.objects())
        if (o->alive() && o->name == base && ++seen == *k) return o.get();
    return nullptr;
}

std::string address_of(const Scene& scene, const SceneObject& o) {
    int k = 0, total = 0;
    for (const auto& other : scene.objects()) {
        if (!other->alive() || other->name != o.name) continue;
        ++total;
        if (other.get() == &o) k = total;
    }
    return total > 1 ? o.name + "#" + std::to_string(k) : o.name.str();
}

}  // namespace engine
