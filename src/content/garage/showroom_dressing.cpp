/*
 * Furnishes the garage room from constant tables. Each prop names a place, a turn and a list of
 * simple shapes, and each shape picks its material through a finish; one loop turns these tables
 * into scene objects under the given parent. The lettering of the sign is made apart, from strokes
 * on a unit grid, because every stroke needs its own angle. Places count from the floor centre, so
 * the parent has to stand there, and the props along the walls are placed from the walls' inner
 * face.
 */
#include "content/garage/showroom_dressing.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"

namespace content::garage {

using engine::Shape;
using engine::Vec3;

namespace {

// The wall blocks are 0.2 thick and centred on the half width, so half their thickness comes off
// here. A change of that thickness in the room has to be followed here, or props sink into the
// walls or stand off them.
constexpr float wall = room::half_width - 0.1f;  // the walls' inner face

// The value of an enumerator is its row in finishes, so a new finish goes in at the same position
// in both lists. One put only here would shift the colours of those after it, and the last would
// read past the table.
enum class Finish {
    bay_paint, steel, dark_steel, turntable, wall_band, door, groove, sign_board, letters, wood,
    red_paint, pegboard, chrome, wood_dark, handle_red, blue_paint, rack_orange, shelf_grey, tyre,
    cardboard, can_red, can_blue, can_yellow, can_green, lift_blue, lift_yellow,
};

// The glow is off unless a row asks for it; only the letters do.
struct FinishLook {
    const char* material;
    engine::Color colour;
    bool emissive = false;
};

// By Finish, in order.
constexpr FinishLook finishes[] = {
    {"garage_room_bay_paint", {0.95f, 0.75f, 0.12f, 1}},
    {"garage_room_steel", {0.58f, 0.6f, 0.63f, 1}},
    {"garage_room_dark_steel", {0.2f, 0.21f, 0.23f, 1}},
    {"garage_room_turntable", {0.15f, 0.16f, 0.19f, 1}},
    {"garage_room_wall_band", {0.2f, 0.27f, 0.36f, 1}},
    {"garage_room_door", {0.7f, 0.73f, 0.76f, 1}},
    {"garage_room_groove", {0.38f, 0.4f, 0.43f, 1}},
    {"garage_room_sign_board", {0.08f, 0.12f, 0.26f, 1}},
    {"garage_room_letters", {1.0f, 0.78f, 0.3f, 1}, true},
    {"garage_room_wood", {0.58f, 0.4f, 0.23f, 1}},
    {"garage_room_red_paint", {0.72f, 0.1f, 0.08f, 1}},
    {"garage_room_pegboard", {0.76f, 0.64f, 0.46f, 1}},
    {"garage_room_chrome", {0.82f, 0.84f, 0.87f, 1}},
    {"garage_room_wood_dark", {0.36f, 0.22f, 0.12f, 1}},
    {"garage_room_handle_red", {0.85f, 0.15f, 0.1f, 1}},
    {"garage_room_blue_paint", {0.16f, 0.3f, 0.62f, 1}},
    {"garage_room_rack_orange", {0.92f, 0.45f, 0.08f, 1}},
    {"garage_room_shelf_grey", {0.45f, 0.48f, 0.52f, 1}},
    {"garage_room_tyre", {0.16f, 0.16f, 0.17f, 1}},
    {"garage_room_cardboard", {0.64f, 0.48f, 0.3f, 1}},
    {"garage_room_can_red", {0.8f, 0.12f, 0.1f, 1}},
    {"garage_room_can_blue", {0.12f, 0.35f, 0.8f, 1}},
    {"garage_room_can_yellow", {0.95f, 0.8f, 0.15f, 1}},
    {"garage_room_can_green", {0.15f, 0.6f, 0.3f, 1}},
    {"garage_room_lift_blue", {0.12f, 0.28f, 0.62f, 1}},
    {"garage_room_lift_yellow", {0.95f, 0.72f, 0.1f, 1}},
};

// F::door has the value 5 and so takes the sixth row, the door's material. The material is asked
// for by name on each call, so parts of one finish all ask for the same one.
engine::MaterialRef material_of(Finish f) {
    const FinishLook& l = finishes[static_cast<int>(f)];
    return content::make_shared_material(l.material, l.colour, l.emissive);
}

// Sizes are full extents, not halves: a box 1.2 high that stands on the floor has its centre at
// 0.6. Cylinders take their diameter in x and z and their height in y. Parts lying on one another
// keep their faces slightly apart so that they do not flicker: the three discs of the turntable
// have their tops at 0.02, 0.025 and 0.03.
struct Part {
    Shape shape;
    Vec3 centre;  // in the prop's space, y up from the floor
    Vec3 size;
    Finish finish;
};

// The parts are only referred to, which works because the tables are constants that live as long
// as the program. A prop's origin is wherever its parts put it: the bench is 0.8 deep round its
// origin, so a place of -wall + 0.4 sets its back against the wall.
struct Prop {
    const char* name;
    Vec3 place;  // from the floor centre
    std::span<const Part> parts;
    float yaw = 0;  // degrees; 180 for the front wall, so +z still faces the room
};

using S = Shape;
using F = Finish;

// The turntable (a painted ring round a dark disc, in a steel rim) and the
// lines of the car's bay.
constexpr Part floor_marks[] = {
    {S::cylinder, {0, 0.005f, 0}, {6.6f, 0.03f, 6.6f}, F::steel},
    {S::cylinder, {0, 0.0075f, 0}, {6.25f, 0.035f, 6.25f}, F::bay_paint},
    {S::cylinder, {0, 0.01f, 0}, {5.95f, 0.04f, 5.95f}, F::turntable},
    {S::box, {-4.3f, 0.005f, 0}, {0.14f, 0.01f, 15.6f}, F::bay_paint},
    {S::box, {4.3f, 0.005f, 0}, {0.14f, 0.01f, 15.6f}, F::bay_paint},
    {S::box, {0, 0.005f, 7.0f}, {8.74f, 0.01f, 0.14f}, F::bay_paint},
};

// A dark band round the foot of the walls.
constexpr float band = 1.2f;
// Each band is 0.04 thick with its centre 0.02 inside the wall face, so its back touches the wall
// and its front stands 0.04 into the room.
constexpr Part wall_paint[] = {
    {S::box, {0, band / 2, -wall + 0.02f}, {2 * wall, band, 0.04f}, F::wall_band},
    {S::box, {0, band / 2, wall - 0.02f}, {2 * wall, band, 0.04f}, F::wall_band},
    {S::box, {-wall + 0.02f, band / 2, 0}, {0.04f, band, 2 * wall}, F::wall_band},
    {S::box, {wall - 0.02f, band / 2, 0}, {0.04f, band, 2 * wall}, F::wall_band},
};

// On the back wall behind the car; the prop's +z faces into the room.
constexpr float door_width = 4.4f, door_height = 2.7f;
// The leaf reaches from z 0.01 to 0.05 and the grooves to 0.061, so they show as thin raised
// lines. They come every 0.45, which divides the height of 2.7 into six slats; their heights are
// plain numbers and do not follow door_height.
constexpr Part roller_door[] = {
    {S::box, {0, door_height / 2, 0.03f}, {door_width, door_height, 0.04f}, F::door},
    {S::box, {-door_width / 2 - 0.08f, door_height / 2, 0.06f}, {0.16f, door_height, 0.12f}, F::dark_steel},
    {S::box, {door_width / 2 + 0.08f, door_height / 2, 0.06f}, {0.16f, door_height, 0.12f}, F::dark_steel},
    {S::box, {0, door_height + 0.22f, 0.2f}, {door_width + 0.5f, 0.45f, 0.4f}, F::dark_steel},
    {S::box, {0, 0.06f, 0.06f}, {door_width, 0.12f, 0.05f}, F::dark_steel},
    {S::box, {0, 0.7f, 0.07f}, {0.5f, 0.05f, 0.04f}, F::chrome},
    {S::box, {0, 0.45f, 0.055f}, {door_width, 0.03f, 0.012f}, F::groove},
    {S::box, {0, 0.9f, 0.055f}, {door_width, 0.03f, 0.012f}, F::groove},
    {S::box, {0, 1.35f, 0.055f}, {door_width, 0.03f, 0.012f}, F::groove},
    {S::box, {0, 1.8f, 0.055f}, {door_width, 0.03f, 0.012f}, F::groove},
    {S::box, {0, 2.25f, 0.055f}, {door_width, 0.03f, 0.012f}, F::groove},
};

// Over the door.
constexpr float sign_width = 4.6f, sign_height = 0.62f, sign_base = door_height + 0.5f;
// The board spans heights 3.2 to 3.82, just clear of the door's top box, which ends at 3.145. Its
// front face is at z 0.055, where the backs of the letters begin.
constexpr Part sign[] = {
    {S::box, {0, sign_base + sign_height / 2, 0.03f}, {sign_width, sign_height, 0.05f}, F::sign_board},
};

// A bench along the back wall with a tool board over it; +z into the room.
constexpr Part workbench[] = {
    {S::box, {0, 0.88f, 0}, {3.2f, 0.07f, 0.8f}, F::wood},
    {S::box, {-1.05f, 0.43f, 0}, {1.0f, 0.8f, 0.72f}, F::red_paint},
    {S::box, {-1.05f, 0.3f, 0.365f}, {0.94f, 0.02f, 0.01f}, F::dark_steel},
    {S::box, {-1.05f, 0.56f, 0.365f}, {0.94f, 0.02f, 0.01f}, F::dark_steel},
    {S::box, {1.52f, 0.43f, 0.33f}, {0.07f, 0.86f, 0.07f}, F::steel},
    {S::box, {1.52f, 0.43f, -0.33f}, {0.07f, 0.86f, 0.07f}, F::steel},
    {S::box, {0.5f, 0.16f, 0}, {2.05f, 0.04f, 0.7f}, F::steel},
    {S::box, {1.2f, 0.99f, 0.28f}, {0.22f, 0.14f, 0.18f}, F::blue_paint},
    {S::cylinder, {-0.3f, 1.0f, -0.1f}, {0.14f, 0.18f, 0.14f}, F::can_red},
    {S::box, {0, 1.85f, -0.385f}, {3.0f, 1.1f, 0.03f}, F::pegboard},
    // Spanners, largest first, a hammer and screwdrivers on the board.
    {S::box, {-1.2f, 1.85f, -0.36f}, {0.06f, 0.56f, 0.02f}, F::chrome},
    {S::box, {-1.02f, 1.87f, -0.36f}, {0.055f, 0.5f, 0.02f}, F::chrome},
    {S::box, {-0.85f, 1.89f, -0.36f}, {0.05f, 0.44f, 0.02f}, F::chrome},
    {S::box, {-0.69f, 1.91f, -0.36f}, {0.045f, 0.38f, 0.02f}, F::chrome},
    {S::box, {-0.2f, 1.78f, -0.36f}, {0.05f, 0.5f, 0.02f}, F::wood_dark},
    {S::box, {-0.2f, 2.05f, -0.355f}, {0.24f, 0.08f, 0.04f}, F::dark_steel},
    {S::box, {0.45f, 2.1f, -0.355f}, {0.06f, 0.16f, 0.04f}, F::handle_red},
    {S::box, {0.65f, 2.1f, -0.355f}, {0.06f, 0.16f, 0.04f}, F::handle_red},
    {S::box, {0.85f, 2.1f, -0.355f}, {0.06f, 0.16f, 0.04f}, F::blue_paint},
    {S::box, {0.65f, 1.88f, -0.36f}, {0.42f, 0.28f, 0.015f}, F::chrome},
    {S::box, {1.1f, 1.65f, -0.36f}, {0.5f, 0.04f, 0.02f}, F::wood_dark},
};

// A red rolling toolbox with its drawers facing +z.
constexpr Part toolbox[] = {
    {S::box, {0, 0.6f, 0}, {0.9f, 0.9f, 0.55f}, F::red_paint},
    {S::box, {0, 1.23f, 0}, {0.86f, 0.34f, 0.5f}, F::red_paint},
    {S::box, {0, 0.34f, 0.28f}, {0.84f, 0.025f, 0.012f}, F::dark_steel},
    {S::box, {0, 0.52f, 0.28f}, {0.84f, 0.025f, 0.012f}, F::dark_steel},
    {S::box, {0, 0.7f, 0.28f}, {0.84f, 0.025f, 0.012f}, F::dark_steel},
    {S::box, {0, 0.88f, 0.28f}, {0.84f, 0.025f, 0.012f}, F::dark_steel},
    {S::box, {0, 1.2f, 0.255f}, {0.8f, 0.025f, 0.012f}, F::dark_steel},
    {S::box, {0.49f, 0.95f, 0}, {0.04f, 0.04f, 0.42f}, F::chrome},
    {S::cylinder, {-0.36f, 0.075f, -0.2f}, {0.13f, 0.15f, 0.13f}, F::dark_steel},
    {S::cylinder, {0.36f, 0.075f, -0.2f}, {0.13f, 0.15f, 0.13f}, F::dark_steel},
    {S::cylinder, {-0.36f, 0.075f, 0.2f}, {0.13f, 0.15f, 0.13f}, F::dark_steel},
    {S::cylinder, {0.36f, 0.075f, 0.2f}, {0.13f, 0.15f, 0.13f}, F::dark_steel},
};

// An orange rack along a side wall (its length along z): tyres below,
// boxes in the middle, cans and oil on top.
constexpr Part shelves[] = {
    {S::box, {-0.27f, 1.2f, -1.62f}, {0.06f, 2.4f, 0.06f}, F::rack_orange},
    {S::box, {0.27f, 1.2f, -1.62f}, {0.06f, 2.4f, 0.06f}, F::rack_orange},
    {S::box, {-0.27f, 1.2f, 1.62f}, {0.06f, 2.4f, 0.06f}, F::rack_orange},
    {S::box, {0.27f, 1.2f, 1.62f}, {0.06f, 2.4f, 0.06f}, F::rack_orange},
    {S::box, {0, 0.12f, 0}, {0.6f, 0.04f, 3.3f}, F::shelf_grey},
    {S::box, {0, 1.0f, 0}, {0.6f, 0.04f, 3.3f}, F::shelf_grey},
    {S::box, {0, 1.9f, 0}, {0.6f, 0.04f, 3.3f}, F::shelf_grey},
    // Wheels stand side by side on the bottom shelf, rims to the room.
    {S::wheel, {0, 0.45f, -1.2f}, {0.22f, 0.62f, 0.62f}, F::tyre},
    {S::wheel, {0, 0.45f, -0.45f}, {0.22f, 0.62f, 0.62f}, F::tyre},
    {S::wheel, {0, 0.45f, 0.3f}, {0.22f, 0.62f, 0.62f}, F::tyre},
    {S::wheel, {0, 0.45f, 1.05f}, {0.22f, 0.62f, 0.62f}, F::tyre},
    {S::box, {0, 1.17f, -0.95f}, {0.5f, 0.3f, 0.62f}, F::cardboard},
    {S::box, {0, 1.14f, 0.9f}, {0.45f, 0.24f, 0.5f}, F::cardboard},
    {S::cylinder, {0, 2.03f, -1.25f}, {0.17f, 0.22f, 0.17f}, F::can_red},
    {S::cylinder, {0, 2.03f, -0.98f}, {0.17f, 0.22f, 0.17f}, F::can_blue},
    {S::cylinder, {0, 2.03f, -0.71f}, {0.17f, 0.22f, 0.17f}, F::can_yellow},
    {S::cylinder, {0, 2.03f, -0.44f}, {0.17f, 0.22f, 0.17f}, F::can_green},
    {S::box, {0, 2.07f, 0.5f}, {0.22f, 0.3f, 0.15f}, F::can_yellow},
    {S::box, {0, 2.07f, 0.75f}, {0.22f, 0.3f, 0.15f}, F::can_yellow},
    {S::box, {0, 2.07f, 1.0f}, {0.22f, 0.3f, 0.15f}, F::can_blue},
};

// Spare tyres on the floor, the dark of their middles showing between them.
constexpr Part tyre_stack[] = {
    {S::cylinder, {0, 0.1f, 0}, {0.64f, 0.18f, 0.64f}, F::tyre},
    {S::cylinder, {0, 0.31f, 0}, {0.64f, 0.18f, 0.64f}, F::tyre},
    {S::cylinder, {0, 0.52f, 0}, {0.64f, 0.18f, 0.64f}, F::tyre},
    {S::cylinder, {0.04f, 0.73f, 0.02f}, {0.64f, 0.18f, 0.64f}, F::tyre},
    {S::cylinder, {0.02f, 0.41f, 0.01f}, {0.5f, 0.82f, 0.5f}, F::dark_steel},
};

// A two-post lift against a side wall (posts along z), its arms folded.
constexpr Part lift[] = {
    {S::box, {0, 2.1f, -1.7f}, {0.36f, 4.2f, 0.36f}, F::lift_blue},
    {S::box, {0, 2.1f, 1.7f}, {0.36f, 4.2f, 0.36f}, F::lift_blue},
    {S::box, {-0.05f, 0.03f, -1.7f}, {0.6f, 0.06f, 0.6f}, F::dark_steel},
    {S::box, {-0.05f, 0.03f, 1.7f}, {0.6f, 0.06f, 0.6f}, F::dark_steel},
    {S::box, {0, 4.3f, 0}, {0.26f, 0.2f, 3.76f}, F::lift_blue},
    {S::box, {-0.26f, 0.55f, -1.7f}, {0.18f, 0.5f, 0.4f}, F::lift_yellow},
    {S::box, {-0.26f, 0.55f, 1.7f}, {0.18f, 0.5f, 0.4f}, F::lift_yellow},
    {S::box, {-0.38f, 0.38f, -1.05f}, {0.12f, 0.08f, 1.15f}, F::lift_yellow},
    {S::box, {-0.38f, 0.38f, 1.05f}, {0.12f, 0.08f, 1.15f}, F::lift_yellow},
    {S::box, {0.05f, 1.35f, -2.05f}, {0.2f, 0.32f, 0.16f}, F::steel},
};

// Two tall lockers with their doors and handles.
constexpr Part lockers[] = {
    {S::box, {-0.42f, 1.0f, 0}, {0.8f, 2.0f, 0.5f}, F::blue_paint},
    {S::box, {0.42f, 1.0f, 0}, {0.8f, 2.0f, 0.5f}, F::blue_paint},
    {S::box, {-0.42f, 1.0f, 0.255f}, {0.015f, 1.9f, 0.01f}, F::dark_steel},
    {S::box, {0.42f, 1.0f, 0.255f}, {0.015f, 1.9f, 0.01f}, F::dark_steel},
    {S::box, {-0.48f, 1.05f, 0.27f}, {0.03f, 0.22f, 0.03f}, F::chrome},
    {S::box, {-0.36f, 1.05f, 0.27f}, {0.03f, 0.22f, 0.03f}, F::chrome},
    {S::box, {0.36f, 1.05f, 0.27f}, {0.03f, 0.22f, 0.03f}, F::chrome},
    {S::box, {0.48f, 1.05f, 0.27f}, {0.03f, 0.22f, 0.03f}, F::chrome},
};

// A framed poster of a car on the wall.
constexpr Part poster[] = {
    {S::box, {0, 2.0f, 0.01f}, {1.9f, 1.25f, 0.02f}, F::chrome},
    {S::box, {0, 2.0f, 0.025f}, {1.75f, 1.1f, 0.02f}, F::sign_board},
    {S::box, {0, 1.62f, 0.04f}, {1.75f, 0.1f, 0.01f}, F::rack_orange},
    {S::box, {0, 1.95f, 0.045f}, {1.2f, 0.24f, 0.02f}, F::can_red},
    {S::box, {0.05f, 2.15f, 0.045f}, {0.62f, 0.2f, 0.02f}, F::can_red},
    {S::box, {0.05f, 2.15f, 0.05f}, {0.5f, 0.13f, 0.02f}, F::groove},
    {S::sphere, {-0.36f, 1.82f, 0.06f}, {0.26f, 0.26f, 0.02f}, F::dark_steel},
    {S::sphere, {0.36f, 1.82f, 0.06f}, {0.26f, 0.26f, 0.02f}, F::dark_steel},
    {S::box, {0, 2.42f, 0.04f}, {1.2f, 0.08f, 0.01f}, F::letters},
};

// An upright air compressor: the tank, its motor and gauge.
constexpr Part compressor[] = {
    {S::box, {0, 0.04f, 0}, {0.6f, 0.08f, 0.6f}, F::dark_steel},
    {S::cylinder, {0, 0.6f, 0}, {0.5f, 1.05f, 0.5f}, F::red_paint},
    {S::box, {0, 1.25f, 0}, {0.42f, 0.26f, 0.36f}, F::dark_steel},
    {S::cylinder, {0.12f, 1.42f, 0.05f}, {0.12f, 0.08f, 0.12f}, F::chrome},
    {S::box, {0.1f, 0.9f, 0.26f}, {0.1f, 0.1f, 0.02f}, F::chrome},
};

// A trolley jack parked with its handle up, and an extinguisher on the wall.
constexpr Part jack[] = {
    {S::box, {0, 0.1f, 0}, {0.32f, 0.14f, 0.62f}, F::red_paint},
    {S::box, {0, 0.19f, 0.26f}, {0.14f, 0.05f, 0.14f}, F::dark_steel},
    {S::box, {0, 0.62f, -0.28f}, {0.04f, 1.0f, 0.04f}, F::chrome},
    {S::cylinder, {-0.14f, 0.05f, -0.22f}, {0.1f, 0.1f, 0.1f}, F::dark_steel},
    {S::cylinder, {0.14f, 0.05f, -0.22f}, {0.1f, 0.1f, 0.1f}, F::dark_steel},
};
// The origin is on the wall face at floor level: the red board lies nearly flat on the wall, and
// the bottle hangs in front of it from about 0.73 to 1.28 high.
constexpr Part extinguisher[] = {
    {S::cylinder, {0, 1.0f, 0.12f}, {0.18f, 0.55f, 0.18f}, F::can_red},
    {S::box, {0, 1.32f, 0.12f}, {0.08f, 0.1f, 0.08f}, F::dark_steel},
    {S::box, {0, 1.0f, 0.015f}, {0.3f, 0.75f, 0.02f}, F::handle_red},
};

// Shared by the door, the sign, its letters and the extinguisher, so that they move along the wall
// together.
constexpr float door_x = -3.5f;

// Every prop stands against a wall or lies on the floor, clear of the circle
// the garage camera turns on.
const Prop props[] = {
    {"garage_room_floor_marks", {0, 0, 0}, floor_marks},
    {"garage_room_wall_paint", {0, 0, 0}, wall_paint},
    {"garage_room_roller_door", {door_x, 0, -wall}, roller_door},
    {"garage_room_sign", {door_x, 0, -wall}, sign},
    {"garage_room_workbench", {1.9f, 0, -wall + 0.4f}, workbench},
    {"garage_room_toolbox", {4.5f, 0, -wall + 0.4f}, toolbox},
    {"garage_room_shelves", {-wall + 0.32f, 0, -5.0f}, shelves},
    {"garage_room_tyre_stack", {-wall + 0.5f, 0, -2.3f}, tyre_stack},
    {"garage_room_lift", {wall - 0.4f, 0, 4.4f}, lift},
    {"garage_room_jack", {wall - 0.8f, 0, 0.2f}, jack},
    {"garage_room_extinguisher", {door_x - door_width / 2 - 0.7f, 0, -wall}, extinguisher},
    {"garage_room_lockers", {-6.0f, 0, wall - 0.25f}, lockers, 180},
    {"garage_room_poster", {-1.5f, 0, wall}, poster, 180},
    {"garage_room_compressor", {3.0f, 0, wall - 0.45f}, compressor, 180},
};

// The sign's name in strokes, on a grid a letter wide and high.
struct Stroke {
    // Both ends run from 0 to 1, with x to the reader's right and y up from the foot of the
    // letter. The mirroring that the back wall needs is done in build_letters, not here.
    float x0, y0, x1, y1;
};
struct Letter {
    char letter;
    std::span<const Stroke> strokes;
};
constexpr Stroke letter_v[] = {{0, 1, 0.5f, 0}, {0.5f, 0, 1, 1}};
constexpr Stroke letter_o[] = {{0, 0, 0, 1}, {1, 0, 1, 1}, {0, 0, 1, 0}, {0, 1, 1, 1}};
constexpr Stroke letter_r[] = {{0, 0, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 0.5f}, {0, 0.5f, 1, 0.5f}, {0.35f, 0.5f, 1, 0}};
constexpr Stroke letter_l[] = {{0, 0, 0, 1}, {0, 0, 1, 0}};
// At height 0.42 the legs are at x 0.21 and 0.79. The bar stops a little short of both, and the
// extra length that build_letters gives every stroke closes the gap.
constexpr Stroke letter_a[] = {{0, 0, 0.5f, 1}, {0.5f, 1, 1, 0}, {0.25f, 0.42f, 0.75f, 0.42f}};
constexpr Stroke letter_n[] = {{0, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 1, 1}};
constexpr Stroke letter_t[] = {{0, 1, 1, 1}, {0.5f, 0, 0.5f, 1}};
// Holds just the letters that the sign's name uses; a new name may need more rows.
constexpr Letter letters[] = {{'V', letter_v}, {'O', letter_o}, {'R', letter_r}, {'L', letter_l},
                              {'A', letter_a}, {'N', letter_n}, {'T', letter_t}};

constexpr std::string_view sign_name = "VORLANTA";
// A letter and its gap take 0.49, so eight letters are 8 * 0.49 - 0.15 = 3.77 wide on a board of
// 4.6. Nine would still fit, at 4.26; ten would not, at 4.75.
constexpr float letter_width = 0.34f, letter_height = 0.4f, letter_gap = 0.15f, stroke = 0.065f;

// A character without a row, a small letter or a space for instance, gives an empty span. Nothing
// is drawn for it, but it still takes up its width in the name.
std::span<const Stroke> strokes_of(char c) {
    for (const Letter& l : letters)
        if (l.letter == c) return l.strokes;
    return {};
}

// Each stroke a thin box turned in the sign's plane, on the sign over the
// door. Seen from the room (the picture is left-handed) -x is to the right.
void build_letters(engine::Scene& scene, engine::SceneObject& room_root) {
    engine::SceneObject& sign_object = scene.create("garage_room_sign_letters", &room_root);
    // The same place as the sign's board, so heights and depths here can be read against that
    // table.
    sign_object.transform.set_local_position({door_x, 0, -wall});
    const auto glow = material_of(Finish::letters);
    const float pitch = letter_width + letter_gap;
    // Half the width of the name, 1.885, centres it on the board. It is positive because reading
    // starts at +x and runs towards -x.
    const float first = (static_cast<float>(sign_name.size()) * pitch - letter_gap) / 2;
    const float bottom = sign_base + (sign_height - letter_height) / 2;
    // Counts on through all the letters, so that every stroke gets a name of its own.
    int n = 0;
    for (std::size_t i = 0; i < sign_name.size(); ++i) {
        // The second letter starts at 1.885 - 0.49 = 1.395. The eighth starts at -1.545 and ends
        // at -1.885, which mirrors the start of the first.
        const float left = first - static_cast<float>(i) * pitch;
        for (const Stroke& s : strokes_of(sign_name[i])) {
            const float x0 = left - s.x0 * letter_width, x1 = left - s.x1 * letter_width;
            const float y0 = bottom + s.y0 * letter_height, y1 = bottom + s.y1 * letter_height;
            // The added thickness makes each stroke reach half of it, 0.0325, beyond both ends, so
            // strokes that meet at a corner overlap instead of leaving a notch. The upright of the
            // L becomes 0.465 long.
            const float length = std::hypot(x1 - x0, y1 - y0) + stroke;
            auto& o = content::make_shape(scene, "garage_room_sign_stroke_" + std::to_string(++n), Shape::box,
                                          {(x0 + x1) / 2, (y0 + y1) / 2, 0.065f}, {length, stroke, 0.02f}, glow,
                                          false, &sign_object);
            // The factor turns radians into degrees. The first stroke of the V runs by -0.17 in x
            // and -0.4 in y, which gives about -113 degrees; a box looks the same after half a
            // turn, so this equals a slope of 67 degrees and the direction of a stroke does not
            // matter.
            o.transform.set_local_euler_angles({0, 0, std::atan2(y1 - y0, x1 - x0) * 57.29578f});
        }
    }
}

}  // namespace

// Every call creates the whole set anew and looks for no earlier one, so it belongs once in the
// building of a room.
void build_showroom_dressing(engine::Scene& scene, engine::SceneObject& room_root) {
    for (const Prop& prop : props) {
        engine::SceneObject& o = scene.create(prop.name, &room_root);
        o.transform.set_local_position(prop.place);
        // The parts are placed in the prop's own space, so one turn carries them all. The lockers
        // have their handles at z 0.27; turned by 180 degrees, these face away from the front
        // wall.
        o.transform.set_local_euler_angles({0, prop.yaw, 0});
        for (const Part& p : prop.parts) content::add_shape(o, p.shape, p.centre, p.size, material_of(p.finish));
    }
    build_letters(scene, room_root);
}

}  // namespace content::garage
