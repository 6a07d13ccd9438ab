#include "platform/ad_services/stand_in_settings.h"

#include <array>
#include <utility>

namespace engine::ads {

namespace {
constexpr std::array<std::pair<const char*, FillMode>, 4> modes{{
    {"fill", FillMode::fill},
    {"nofill", FillMode::nofill},
    {"instant", FillMode::instant},
    {"off", FillMode::off},
}};
}  // namespace

const Promotion& promotion_in_turn(const StandInSettings& settings, std::size_t& turn) {
    static const Promotion game{"game", "Vorlanta", "Vorlanta", "Drive the city", "Катайся по городу", "", "", {}};
    const auto& list = settings.promotions;
    if (list.empty()) return game;
    return list[turn++ % list.size()];
}

// The match is exact, case included; on false, mode is left unchanged.
bool parse_fill_mode(const std::string& text, FillMode& mode) {
    for (const auto& [name, m] : modes)
        if (text == name) {
            mode = m;
            return true;
        }
    return false;
}

const char* fill_mode_name(FillMode mode) {
    for (const auto& [name, m] : modes)
        if (m == mode) return name;
    return "fill";
}

}  // namespace engine::ads
