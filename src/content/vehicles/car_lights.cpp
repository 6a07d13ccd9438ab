/*
 * Each frame, works out which states a car is in and gives each of its lamps the material for
 * them, or hides the lamp. The rules table drives both halves: add_car_lights matches the car's
 * material names against it once to collect the lamps, and Car_lights::update reads it again to
 * choose between the off, lit and bright looks. Those looks are shared by every car through
 * lamp_look, so a car stores only its lamp kinds, its renderers and its flash clock.
 */
#include "content/vehicles/car_lights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "content/look/materials.h"
#include "content/vehicles/car_cabin.h"
#include "content/look/shapes.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/vehicle_kit/vehicle_car.h"

using namespace engine;

namespace content::vehicles {

namespace {

// What the car is doing, as the lamps read it.
enum class When { never, driven, braking, reversing, first_flash, second_flash };
// Must equal the number of When values, because update sizes its state array with it and indexes
// that array by When.
constexpr std::size_t when_count = 6;

struct Shade {
    const char* name;  // empty: the shape is hidden
    Color color;
    bool emissive;
};

// A lamp is bright while its `bright` state holds, else lit while `lit`
// holds, else off.
struct LampRule {
    Lamp kind;
    const char* built_with;  // the material the car's builder draws it with
    // When::never stands for a state that is never set, so a rule with it in one of these slots
    // skips that shade.
    When lit, bright;
    Shade off_shade, lit_shade, bright_shade;
};

// The empty name makes shade_material return null, which update turns into an invisible shape.
constexpr Shade hidden{"", {0, 0, 0, 0}, false};

// Raise this with each new Lamp and its row. A count above the number of rows would leave a row
// whose shade names are null, and shade_material reads through them.
constexpr std::size_t lamp_kinds = 7;
const std::array<LampRule, lamp_kinds> rules{{
    {Lamp::head, "headlight", When::driven, When::never,
     {"headlight_off", {0.7f, 0.72f, 0.7f}, false}, {"headlight_on", {1.0f, 1.0f, 0.9f}, true}, hidden},
    {Lamp::tail, "tail_light", When::driven, When::braking,
     {"tail_light_off", {0.32f, 0.04f, 0.04f}, false}, {"tail_light_on", {0.5f, 0.04f, 0.03f}, true},
     {"brake_light", {1.0f, 0.16f, 0.1f}, true}},
    {Lamp::brake_glow, nullptr, When::never, When::braking, hidden, hidden,
     {"brake_glow", {1.0f, 0.14f, 0.08f, 0.45f}, true}},
    {Lamp::high_brake, nullptr, When::never, When::braking, hidden, hidden, {"brake_light", {1.0f, 0.16f, 0.1f}, true}},
    {Lamp::reverse, nullptr, When::never, When::reversing,
     {"reverse_light_off", {0.55f, 0.55f, 0.56f}, false}, hidden, {"reverse_light", {1.0f, 1.0f, 1.0f}, true}},
    {Lamp::bar_red, "light_bar_red", When::never, When::first_flash,
     {"light_bar_red_off", {0.2f, 0.03f, 0.03f}, false}, hidden, {"light_bar_red_on", {1.0f, 0.1f, 0.08f}, true}},
    {Lamp::bar_blue, "light_bar_blue", When::never, When::second_flash,
     {"light_bar_blue_off", {0.03f, 0.05f, 0.2f}, false}, hidden, {"light_bar_blue_on", {0.2f, 0.4f, 1.0f}, true}},
}};

// Searches by kind, so the rows need not stand in the order of the Lamp enum.
std::size_t index_of(Lamp kind) {
    for (std::size_t i = 0; i < lamp_kinds; ++i)
        if (rules[i].kind == kind) return i;
    return 0;
}
const LampRule& rule_for(Lamp kind) { return rules[index_of(kind)]; }

MaterialRef shade_material(const Shade& s) {
    if (!*s.name) return nullptr;
    return content::make_shared_material(s.name, s.color, s.emissive);
}

// A lamp shape on the same object as a shape the builder drew.
MeshRenderer& lamp_shape(const MeshRenderer& beside, const Vec3& offset, const Vec3& size) {
    return content::add_shape(beside.object(), Shape::box, offset, size, nullptr);
}

}  // namespace

// Materials live as long as the program (reset_materials only recolours
// them), so the looks are made once.
const LampLook& lamp_look(Lamp kind) {
    static const std::array<LampLook, lamp_kinds> looks = [] {
        std::array<LampLook, lamp_kinds> out;
        for (std::size_t i = 0; i < lamp_kinds; ++i) {
            const LampRule& r = rules[i];
            out[i] = {shade_material(r.off_shade), shade_material(r.lit_shade), shade_material(r.bright_shade)};
            // The light bars and the reverse light have no lit shade, so their lit look is the off
            // one. For the brake lamps off is null as well, and they stay hidden.
            if (!out[i].lit) out[i].lit = out[i].off;
        }
        return out;
    }();
    return looks[index_of(kind)];
}

void Car_lights::update() {
    const auto* kit = object().get<VehicleCar>();
    const bool driven = kit && kit->has_driver;
    // The remainder keeps the clock within one period: 0.65 plus a frame of 0.1 gives 0.75, which
    // wraps to 0.05 of 0.7. Without a driver it returns to zero, so the next drive begins with the
    // red half.
    flash_time_ = driven ? std::fmod(flash_time_ + time().delta(), flash_period) : 0.0f;
    std::array<bool, when_count> now{};
    now[static_cast<std::size_t>(When::driven)] = driven;
    // driven is true only when kit is set, so it must come first to guard the calls through kit.
    now[static_cast<std::size_t>(When::braking)] = driven && kit->braking();
    now[static_cast<std::size_t>(When::reversing)] = driven && kit->reversing();
    // The halves share the boundary without overlap, so exactly one bar colour is bright while
    // driven: red below 0.35 and blue from 0.35 on, with the default period.
    now[static_cast<std::size_t>(When::first_flash)] = driven && flash_time_ < flash_period / 2;
    now[static_cast<std::size_t>(When::second_flash)] = driven && flash_time_ >= flash_period / 2;

    for (const Fitted& lamp : lamps) {
        MeshRenderer* r = lamp.renderer.get();
        if (!r) continue;
        const LampRule& rule = rule_for(lamp.kind);
        const LampLook& look = lamp_look(lamp.kind);
        // Bright is tested before lit because a braking car is also driven, and its tail lights
        // must show the brake shade.
        const MaterialRef& m = now[static_cast<std::size_t>(rule.bright)] ? look.bright
                        : now[static_cast<std::size_t>(rule.lit)]  ? look.lit
                                                                   : look.off;
        r->visible = m != nullptr;
        // A lamp being hidden keeps its last material, and one that already has the right look is
        // not assigned again.
        if (m && r->material != m) r->material = m;
    }
}

Car_lights& add_car_lights(SceneObject& car) {
    std::vector<MeshRenderer*> renderers;
    // The list is taken before any lamp shape is added, so the loop never visits the shapes it
    // creates.
    car.get_all_in_children(renderers);
    auto& lights = car.add<Car_lights>();
    auto fit = [&](Lamp kind, MeshRenderer& r) { lights.lamps.push_back({kind, r}); };
    bool high_brake_fitted = false;
    for (MeshRenderer* r : renderers) {
        if (!r->material) continue;
        if (!high_brake_fitted && &r->object() == &car && is_car_glass(r->material->name)) {
            const Vec3 at = r->offset, size = r->size;
            // The bar sits 0.05 below the glass's top edge and flush against its rear face, which
            // is towards negative z: 0.015 is half its depth. Glass 1.4 wide gives a bar of 0.56,
            // and from 1.5 up it stays at 0.6.
            fit(Lamp::high_brake, lamp_shape(*r, {0, at.y + size.y / 2 - 0.05f, at.z - size.z / 2 - 0.015f},
                                             {std::min(0.6f, size.x * 0.4f), 0.05f, 0.03f}));
            high_brake_fitted = true;
            continue;
        }
        std::optional<Lamp> kind;
        for (const LampRule& rule : rules)
            if (rule.built_with && r->material->name == rule.built_with) kind = rule.kind;
        if (!kind) continue;
        fit(*kind, *r);
        if (*kind != Lamp::tail) continue;
        const Vec3 at = r->offset, size = r->size;
        // Points from the lamp to the car's middle. A tail light at x 0.7 and 0.3 wide puts the
        // reverse light at 0.48, its edge 0.01 short of the tail light's.
        const float inward = at.x > 0 ? -1.0f : 1.0f;
        fit(Lamp::reverse, lamp_shape(*r, {at.x + inward * (size.x / 2 + 0.07f), at.y, at.z},
                                      {0.12f, size.y * 0.8f, size.z}));
        fit(Lamp::brake_glow, lamp_shape(*r, at, size + Vec3(0.14f, 0.12f, 0.02f)));
    }
    // Run once here so that the new shapes, made without a material, get their look or are hidden
    // at once.
    lights.update();
    return lights;
}

}  // namespace content::vehicles
