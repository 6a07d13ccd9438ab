/*
 * Follows the root objects of a scene from one digest to the next in whole centimetres and
 * predicts each place as the last place plus the last step. observe() compares the scene with the
 * stored courses and fills seen_, difference() explains where two move lists part using both, and
 * advance() then turns seen_ into the courses. That order matters, since difference() needs the
 * old courses and the new places together. Both lists stay sorted by id, which the merge walk and
 * the binary search rely on.
 */
#include "platform/core/replay/object_courses.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace engine::replay {

namespace {

// Rounds to the nearest centimetre: 10.516 m gives 1052. The test is written as a negated "less
// than" so that NaN fails it too, and the lowest int32 marks such places, a value no accepted
// place can give.
std::int32_t centimetres(float metres) {
    const double cm = std::round(static_cast<double>(metres) * 100.0);
    constexpr double top = std::numeric_limits<std::int32_t>::max();
    if (!(std::abs(cm) < top)) return std::numeric_limits<std::int32_t>::min();  // not finite, or far off
    return static_cast<std::int32_t>(cm);
}

// Callers add or subtract in 64 bits first, so two int32 values cannot overflow before they are
// clamped here.
std::int32_t saturated(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A hash of the exact world places of the object and its live parts, a
// word a coordinate.
void hash_places(const Transform& t, std::uint32_t& h) {
    const Vec3 p = t.position();
    for (const float v : {p.x, p.y, p.z}) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 16777619u;
        // The multiplication carries differences only towards the high bits; the shift brings them
        // back down for the next round.
        h ^= h >> 15;
    }
    for (const Transform* child : t.children())
        if (child->object().is_live()) hash_places(*child, h);
}

// Folds the hash to 16 bits. World places go in exactly, so a shift of the whole object, even
// under a centimetre, normally changes it; two different placings can on rare occasions share a
// value.
std::uint16_t shape_of(const SceneObject& o) {
    std::uint32_t h = 2166136261u;
    hash_places(o.transform, h);
    return static_cast<std::uint16_t>(h ^ (h >> 16));
}

std::string place_text(const std::int32_t cm[3]) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", cm[0] / 100.0, cm[1] / 100.0, cm[2] / 100.0);
    return b;
}

// Looks through all the objects, which is bearable because difference() names at most three.
std::string name_of(const Scene* scene, std::uint64_t id) {
    if (scene)
        for (const auto& o : scene->objects())
            if (o && o->id() == id) return o->name;
    return "?";
}

const ObjectMove* find_move(const std::vector<ObjectMove>& moves, std::uint64_t id) {
    for (const ObjectMove& m : moves)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace

const ObjectCourses::Course* ObjectCourses::find(const Courses& courses, std::uint64_t id) {
    const auto it = std::lower_bound(courses.begin(), courses.end(), id,
                                     [](const Course& c, std::uint64_t v) { return c.id < v; });
    return it != courses.end() && it->id == id ? &*it : nullptr;
}

// Writes zeros for an unknown object, the same base observe() uses, so a recorded offset of a new
// object is its full place.
bool ObjectCourses::foretold(std::uint64_t id, std::int32_t out[3]) const {
    const Course* c = find(courses_, id);
    for (int i = 0; i < 3; ++i) out[i] = c ? saturated(static_cast<std::int64_t>(c->at[i]) + c->step[i]) : 0;
    return c != nullptr;
}

// Lists an object when it is new, its shape changed or it left its course. One going from 1000 to
// 1050 cm and on to 1100 has offset 50, then 0, and is listed both times because its shape
// changed. If it then stays at 1100, the course says 1150 and it is listed with -50; at rest after
// that it is left out.
std::vector<ObjectMove> ObjectCourses::observe(const Scene* scene) {
    seen_.clear();
    scene_ = scene;
    std::vector<ObjectMove> moves;
    if (!scene) return moves;
    // Ids start again in a new scene: its objects are all new.
    if (scene->serial() != scene_serial_) courses_.clear();
    scene_serial_ = scene->serial();
    std::size_t next = 0;  // into courses_, which runs in the same order
    for (const auto& o : scene->objects()) {
        if (!o || !o->is_live() || o->transform.parent()) continue;
        Course now;
        now.id = o->id();
        const Vec3 p = o->transform.position();
        now.at[0] = centimetres(p.x);
        now.at[1] = centimetres(p.y);
        now.at[2] = centimetres(p.z);
        now.shape = shape_of(*o);
        while (next < courses_.size() && courses_[next].id < now.id) ++next;
        // The walk above has passed the stored ids below this one, which belong to objects no
        // longer seen, so a match can only be the next entry.
        const Course* before = next < courses_.size() && courses_[next].id == now.id ? &courses_[next] : nullptr;
        ObjectMove move;
        move.id = now.id;
        move.shape = now.shape;
        bool off = !before || before->shape != now.shape;
        for (int i = 0; i < 3; ++i) {
            std::int64_t expected = 0;
            if (before) expected = saturated(static_cast<std::int64_t>(before->at[i]) + before->step[i]);
            move.off[i] = saturated(now.at[i] - expected);
            now.step[i] = before ? saturated(static_cast<std::int64_t>(now.at[i]) - before->at[i]) : 0;
            off = off || move.off[i] != 0;
        }
        if (off) moves.push_back(move);
        seen_.push_back(now);
    }
    return moves;
}

// Swapping keeps both buffers' memory for reuse. Call it once per observe(): a second swap would
// bring the older courses back.
void ObjectCourses::advance() { courses_.swap(seen_); }

void ObjectCourses::clear() {
    courses_.clear();
    seen_.clear();
    scene_ = nullptr;
    scene_serial_ = 0;
}

// Names at most three objects and counts the rest. It reads names through scene_, so the scene
// last observed must still exist.
std::string ObjectCourses::difference(const std::vector<ObjectMove>& recorded,
                                      const std::vector<ObjectMove>& replayed) const {
    std::string out;
    const auto add = [&out](const std::string& part) { out += (out.empty() ? "" : "; ") + part; };
    std::vector<std::uint64_t> differing;
    for (const Course& seen : seen_) {
        const ObjectMove* a = find_move(recorded, seen.id);
        const ObjectMove* b = find_move(replayed, seen.id);
        if ((a && b && *a == *b) || (!a && !b)) continue;
        differing.push_back(seen.id);
    }
    std::size_t named = 0;
    for (const std::uint64_t id : differing) {
        if (++named > 3) break;
        const Course& seen = *find(seen_, id);
        const ObjectMove* a = find_move(recorded, id);
        std::int32_t expected[3];
        foretold(id, expected);
        std::int32_t was[3];
        for (int i = 0; i < 3; ++i)
            was[i] = saturated(static_cast<std::int64_t>(expected[i]) + (a ? a->off[i] : 0));
        const std::string who = name_of(scene_, id) + " (id " + std::to_string(id) + ")";
        // Equal centimetres mean that the lists part on the shape alone, hence the other wording.
        if (std::equal(was, was + 3, seen.at))
            add(who + " at " + place_text(seen.at) + " has a part placed otherwise, or moved by under a centimetre");
        else
            add(who + " at " + place_text(was) + " recorded, " + place_text(seen.at) + " replayed");
    }
    // Restarts from the full number of differing objects, as the loop above stops counting early;
    // with five differing, the text ends in "2 more".
    named = differing.size();
    // Recorded as off its course but not live in the replay.
    for (const ObjectMove& m : recorded)
        if (!find(seen_, m.id) && ++named <= 3)
            add("object id " + std::to_string(m.id) + " recorded, not live in the replay");
    if (named > 3) add(std::to_string(named - 3) + " more");
    return out;
}

}  // namespace engine::replay
