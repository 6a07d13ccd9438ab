#include "content/look/materials.h"

#include <map>

namespace content {

namespace {
struct Entry {
    engine::MaterialRef material;
    engine::Material first;
};
std::map<std::string, Entry>& table() {
    static std::map<std::string, Entry> materials;
    return materials;
}
}  // namespace

engine::MaterialRef material(const std::string& name, engine::Color color, bool emissive) {
    auto& t = table();
    auto it = t.find(name);
    if (it != t.end()) return it->second.material;
    auto m = engine::make_material(name, color, emissive);
    t[name] = {m, *m};
    return m;
}

void reset_materials() {
    for (auto& [name, entry] : table()) *entry.material = entry.first;
}

}  // namespace content
