/*
 * Keeps one table of materials by name, each beside a copy of its state when made. Making a
 * material fills the table, finding only reads it, and resetting writes the copies back into the
 * shared objects, so references already held stay valid and see the change.
 */
#include "content/look/materials.h"

#include <map>
#include <string_view>

namespace content {

namespace {
struct Entry {
    engine::MaterialRef material;
    engine::Material first;
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
std::map<std::string, Entry>& table() {
    static std::map<std::string, Entry> materials;
    return materials;
}

// The pattern each of the city's materials is drawn with, by name or by the
// start of its name; the rest are their colour alone.
struct SurfaceName {
    std::string_view name;
    bool prefix;
    engine::Surface surface;
};
constexpr SurfaceName surfaces[] = {
    {"asphalt", false, engine::Surface::asphalt},
    {"road_surface", false, engine::Surface::road},
    {"pavement", false, engine::Surface::sidewalk},
    {"paving", false, engine::Surface::paving},
    {"grass", false, engine::Surface::grass},
    {"sand", false, engine::Surface::sand},
    {"beach_sand", false, engine::Surface::sand},
    {"meadow", false, engine::Surface::grass},
    {"hill_grass", false, engine::Surface::grass},
    {"sea_bed", false, engine::Surface::sand},
    {"sea_water", false, engine::Surface::water},
    {"building_wall_", true, engine::Surface::facade},
    {"roof", true, engine::Surface::roof},
    {"tree_crown", true, engine::Surface::foliage},
    {"tree_trunk", false, engine::Surface::bark},
};

}  // namespace

// The first matching row wins. "roof_red" matches the prefix "roof", while "asphalt_2" falls
// through to plain because "asphalt" must match whole.
engine::Surface surface_for(const std::string& name) {
    for (const SurfaceName& s : surfaces)
        if (s.prefix ? std::string_view(name).starts_with(s.name) : name == s.name) return s.surface;
    return engine::Surface::plain;
}

engine::MaterialRef find_material(const std::string& name) {
    auto it = table().find(name);
    return it != table().end() ? it->second.material : nullptr;
}

engine::MaterialRef make_shared_material(const std::string& name, engine::Color color, bool emissive) {
    auto& t = table();
    auto it = t.find(name);
    if (it != t.end()) return it->second.material;
    auto m = engine::make_material(name, color, emissive);
    // Must come before the copy below, or a reset would lose the pattern.
    if (!emissive) m->surface = surface_for(name);
    t[name] = {m, *m};
    return m;
}

void reset_materials() {
    for (auto& [name, entry] : table()) *entry.material = entry.first;
}

}  // namespace content
