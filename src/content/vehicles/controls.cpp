// The on-screen controls, bound to GameControl, and the driving interface:
// the driving panel (pedals, steering, handbrake, shift, get out, camera,
// horn, speed read-out and needles) and the on-foot panel (stick, jump, get
// in, car parts).

#include <functional>
#include <string>
#include <utility>

#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/vehicle_settings.h"
#include "content/ui/hud_places.h"
#include "content/ui/localized_text.h"
#include "content/ui/widget_kit.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"
#include "world/minimap_camera.h"
#include "platform/vehicle_kit/touch_joystick.h"
#include "world/CommonOnScreenControl.h"
#include "world/Driving_HUD.h"
#include "world/GameControl.h"
#include "world/Get_in_hint.h"
#include "world/Game_controller.h"

using namespace engine;

namespace content::vehicles {

namespace {

// For the controls held or tapped while moving; action_colour marks getting in, getting out and
// the car parts.
const Color pedal_colour{0.15f, 0.17f, 0.2f, 0.75f};
const Color action_colour{0.2f, 0.45f, 0.85f, 0.9f};

// Calls f on the live GameControl.
std::function<void()> on_control(GameControl& c, std::function<void(GameControl&)> f) {
    // The button keeps a Ref and not a plain reference, so a press after the control is gone does
    // nothing.
    Ref<GameControl> ref(c);
    return [ref, f] {
        if (GameControl* g = ref.get()) f(*g);
    };
}

Button& button(Scene& scene, const std::string& name, SceneObject& parent, const UiRect& rect, Color colour) {
    // Made without a click action: callers set on_click, or on_press and on_release, afterwards.
    // Order 5 leaves 6 for the label on top.
    Button& b = content::ui::button(scene, name, &parent, rect, {}, 5);
    b.color = colour;
    return b;
}

Text& label(Scene& scene, const std::string& name, SceneObject& parent, const UiRect& rect, const std::string& words,
            float size = 24.0f) {
    return content::ui::text(scene, name, &parent, rect, words, size, 6);
}

void localized(Scene& scene, const std::string& name, SceneObject& parent, const UiRect& rect, const char* english,
               const char* russian) {
    label(scene, name, parent, rect, english, 20.0f);
    // Fetches the label just made by its name, so the name must be unique in the scene or the
    // words could land on another object.
    auto& words = scene.find(name)->add<content::Localized_text>();
    // The order is fixed: English first, then Russian.
    words.words = {english, russian};
}

// A button held down: press sets, release resets.
Button& pedal(Scene& scene, const std::string& name, SceneObject& parent, const UiRect& rect, GameControl& c,
              std::function<void(GameControl&, bool)> set, const char* english, const char* russian) {
    // The same rect serves the button and its label, so moving a pedal takes one change at the
    // call.
    Button& b = button(scene, name, parent, rect, pedal_colour);
    b.on_press = on_control(c, [set](GameControl& g) { set(g, true); });
    b.on_release = on_control(c, [set](GameControl& g) { set(g, false); });
    localized(scene, name + "_label", b.object(), rect, english, russian);
    return b;
}

// Each rect is an anchor on the screen, the centre's offset from it with y growing downwards, and
// a size. On the 1280x720 design screen the gas pedal's centre is at 1280 - 90 = 1190 and 720 -
// 115 = 605. The controls that act while held go through pedal or the horn's own pair, and the
// rest use on_click.
void build_driving_panel(Scene& scene, SceneObject& panel, GameControl& c, Driving_HUD& hud) {
    pedal(scene, "button_VehicleAccelForward", panel, {{1, 1}, {-90, -115}, {110, 150}}, c,
          [](GameControl& g, bool on) { g.VehicleAccelForward(on ? 1.0f : 0.0f); }, "GAS", "ГАЗ");
    pedal(scene, "button_VehicleAccelBack", panel, {{1, 1}, {-220, -90}, {110, 110}}, c,
          [](GameControl& g, bool on) { g.VehicleAccelBack(on ? 1.0f : 0.0f); }, "BRAKE", "ТОРМОЗ");
    // Steering is signed, -1 to the left and 1 to the right, and letting go sends 0 to centre it.
    pedal(scene, "button_VehicleSteer_-1", panel, {{0, 1}, {90, -100}, {120, 120}}, c,
          [](GameControl& g, bool on) { g.VehicleSteer(on ? -1.0f : 0.0f); }, "<", "<");
    pedal(scene, "button_VehicleSteer_1", panel, {{0, 1}, {230, -100}, {120, 120}}, c,
          [](GameControl& g, bool on) { g.VehicleSteer(on ? 1.0f : 0.0f); }, ">", ">");
    pedal(scene, "button_VehicleHandBrake", panel, {{1, 1}, {-350, -80}, {100, 80}}, c,
          [](GameControl& g, bool on) { g.VehicleHandBrake(on); }, "HAND", "РУЧНИК");
    pedal(scene, "button_VehicleShift", panel, {{1, 1}, {-220, -210}, {100, 60}}, c,
          [](GameControl& g, bool on) { g.VehicleShift(on); }, "BOOST", "РЫВОК");

    Button& camera = button(scene, "button_CameraSwitch", panel, {{0.5f, 0}, {0, 40}, {130, 50}}, pedal_colour);
    camera.on_click = on_control(c, [](GameControl& g) { g.CameraSwitch(); });
    localized(scene, "button_CameraSwitch_label", camera.object(), camera.rect, "Camera", "Камера");

    Button& out = button(scene, "button_outcar", panel, {{1, 0.5f}, {-100, 40}, {170, 60}}, action_colour);
    out.on_click = on_control(c, [](GameControl& g) { g.GetOutVehicle(); });
    localized(scene, "button_outcar_label", out.object(), out.rect, "Get out", "Выйти");
    hud.button_outcar = out.object();

    // The horn belongs to Game_controller and not to GameControl, so it is wired by hand. The
    // button exists only if that object is in the scene before the controls are built.
    if (SceneObject* gc_object = scene.find("Game_controller")) {
        Button& horn = button(scene, "button_HornOn", panel, {{1, 1}, {-350, -180}, {100, 70}}, pedal_colour);
        Ref<Game_controller> gc(gc_object->get<Game_controller>());
        horn.on_press = [gc] {
            if (gc) gc->HornOn();
        };
        horn.on_release = [gc] {
            if (gc) gc->HornOff();
        };
        localized(scene, "button_HornOn_label", horn.object(), horn.rect, "HORN", "ГУДОК");
    }

    // Two round gauges side by side, each with its words in the left half
    // of the face, which the needles never sweep (their scales run clockwise
    // from the top). The needles turn about
    // the middle of their bottom edge, which sits on the dial's centre.
    constexpr float dial_y = -112, dial_size = 176, needle_length = 72;
    // The dial pieces are separate children of the panel, and tall_screen_layout finds and moves
    // each by its name. A renamed or added piece must be entered there too, or it stays behind
    // when the window is tall.
    content::ui::image(scene, "speed_dial", &panel, {{0.5f, 1}, {-96, dial_y}, {dial_size, dial_size}}, {1, 1, 1, 1},
                       "dial_speed", 4);
    content::ui::image(scene, "power_dial", &panel, {{0.5f, 1}, {96, dial_y}, {dial_size, dial_size}}, {1, 1, 1, 1},
                       "dial_revs", 4);
    // Centred at -96 - 46 = -142 and 74 wide, the text spans -179 to -105. The face spans -184 to
    // -8 with its centre at -96, so the words stay in the left half.
    Text& speed = label(scene, "speed_text", panel, {{0.5f, 1}, {-96 - 46, dial_y + 18}, {74, 26}}, "0 km/h", 17.0f);
    hud.speed_text = speed;
    // Narrow enough to stay on the black face: the Russian unit wraps to two lines.
    Text& revs_unit = label(scene, "power_dial_unit", panel, {{0.5f, 1}, {96 - 46, dial_y + 22}, {58, 30}},
                            "rpm ×1000", 11.0f);
    content::localize(revs_unit, {"rpm ×1000", "об/мин ×1000"});
    auto needle = [&](const char* name, float x) -> SceneObject& {
        // A rect is placed by its centre, so the needle is raised by half its length: -112 - 36 =
        // -148, which puts its lower end at -112, the dial's centre.
        return content::ui::image(scene, name, &panel, {{0.5f, 1}, {x, dial_y - needle_length / 2}, {5, needle_length}},
                                  {1.0f, 0.3f, 0.15f, 1}, "", 6)
            .object();
    };
    hud.speed_needle = needle("speed_needle", -96);
    hud.power_needle = needle("power_needle", 96);
    // Order 7 draws the hubs over the needles at 6 and covers the ends they turn on.
    for (const auto& [name, x] : {std::pair{"speed_needle_hub", -96.0f}, std::pair{"power_needle_hub", 96.0f}})
        content::ui::image(scene, name, &panel, {{0.5f, 1}, {x, dial_y}, {16, 16}}, {1, 1, 1, 1}, "dial_hub", 7);
}

void build_on_foot_panel(Scene& scene, SceneObject& panel, GameControl& c) {
    SceneObject& stick = scene.create("joystick", &panel);
    auto& joystick = stick.add<TouchJoystick>();
    // Takes the bottom left corner, where the driving panel has its steering buttons, so the two
    // panels are not meant to be shown together.
    joystick.rect = {{0, 1}, {150, -150}, {220, 220}};
    joystick.order = 5;

    Button& jump = button(scene, "button_Jumping", panel, {{1, 1}, {-100, -110}, {120, 120}}, pedal_colour);
    jump.on_click = on_control(c, [](GameControl& g) { g.Jumping(); });
    localized(scene, "button_Jumping_label", jump.object(), jump.rect, "JUMP", "ПРЫЖОК");

    // Stands at the same place as button_outcar on the driving panel, so getting in and out is
    // done at one spot.
    Button& get_in = button(scene, "getInVehicle", panel, {{1, 0.5f}, {-100, 40}, {170, 64}}, action_colour);
    get_in.on_click = on_control(c, [](GameControl& g) { g.GetInVehicle(); });
    c.getInVehicle = get_in.object();
    c.button_incar_text = label(scene, "button_incar_text", get_in.object(), get_in.rect, "Drive");
    // Hidden from the start; GameControl holds the object and its text, so it can still reach
    // both.
    get_in.object().set_active(false);

    Button& parts = button(scene, "button_open_carElements", panel, {{1, 0.5f}, {-120, 120}, {230, 56}}, action_colour);
    parts.on_click = on_control(c, [](GameControl& g) { g.Open_Car_Elements(); });
    c.button_open_carElements = parts.object();
    // Starts without words, which are left to GameControl through openbut_text.
    c.openbut_text = label(scene, "openbut_text", parts.object(), parts.rect, "", 22.0f);
    parts.object().set_active(false);
}

// The line near the car, under the prompt window, and the glowing mark on
// the ground over the driver's door zone.
void build_get_in_hint(Scene& scene, SceneObject& panel) {
    // The component sits on an object outside the panel, so hiding the panel does not switch it
    // off, while the words hang under the panel and vanish with it.
    SceneObject& o = scene.create("get_in_hint");
    auto& hint = o.add<Get_in_hint>();
    hint.near_distance = content::settings::vehicle::get_in_hint_distance;
    // These are looked up once, so the garage controller and the player must be in the scene by
    // now.
    hint.garage_controller = scene.find("Garage_controller");
    hint.player = scene.find_with_tag("Player");
    SceneObject& words = scene.create("get_in_hint_text", &panel);
    auto& backdrop = words.add<Image>();
    // The label reuses the backdrop's rect, so the text stays within the dark strip when
    // hud::get_in_hint changes.
    backdrop.rect = content::hud::get_in_hint;
    backdrop.color = {0.05f, 0.07f, 0.1f, 0.6f};
    backdrop.order = 4;
    // Two lines of 20 where a language needs them.
    label(scene, "get_in_hint_label", words, backdrop.rect, "", 20.0f);
    hint.hint_text = scene.find("get_in_hint_label");
    words.set_active(false);
    hint.hint_backdrop = words;
    // Without this car the hint has neither a car nor a door mark.
    if (SceneObject* car = scene.find("Police_car")) {
        hint.car = *car;
        const auto glow = content::make_shared_material("door_mark", {0.35f, 0.95f, 0.55f}, true);
        // A thin disc, 1.3 across and 0.03 high, parented to the car so that it follows it. Its
        // position is in the car's own space: 1.75 to the side of negative x and 0.6 below the
        // origin.
        SceneObject& mark = content::make_shape(scene, "door_mark", Shape::cylinder, {-1.75f, -0.6f, 1.05f},
                                                {1.3f, 0.03f, 1.3f}, glow, false, car);
        // A glowing mark on the ground should not throw a shadow of its own.
        mark.get<MeshRenderer>()->cast_shadows = false;
        mark.set_active(false);
        hint.door_mark = mark;
    }
}

}  // namespace

// Call this after the car, the player, the minimap camera and the controllers are made, since it
// finds them by name or tag and skips or leaves empty what it does not find.
void build_controls(Scene& scene, GameControl& control) {
    SceneObject* ui = scene.find("UI_game");
    // Reuses an existing UI_game, so that other interface built under it keeps the same root.
    if (!ui) ui = &scene.create("UI_game");
    SceneObject& root = scene.create("on_screen_controls", ui);
    root.add<CommonOnScreenControl>();
    SceneObject& driving = scene.create("driving_controls", &root);
    SceneObject& on_foot = scene.create("on_foot_controls", &root);
    // The game begins on foot. The driving buttons are built under this inactive panel and their
    // labels looked up by name, so Scene::find has to reach inactive objects.
    driving.set_active(false);

    // Kept apart from both panels, so the component that holds them is not hidden along with
    // either.
    SceneObject& hud_object = scene.create("driving_interface");
    auto& hud = hud_object.add<Driving_HUD>();
    hud.outcar_speed_below = content::settings::vehicle::get_out_below_speed;
    hud.driving_panel = driving;
    hud.on_foot_panel = on_foot;
    if (SceneObject* cam = scene.find("minimap_camera")) hud.minimap = cam->get<MiniMapCamera>();
    if (SceneObject* car = scene.find("Police_car")) hud.door_no_ext_collision = car->find_child("door_no_ext_collision");

    // The HUD must exist by now, because this call stores the get-out button, the speed text and
    // the needles in it.
    build_driving_panel(scene, driving, control, hud);
    build_on_foot_panel(scene, on_foot, control);
    build_get_in_hint(scene, on_foot);
}

}  // namespace content::vehicles
