// Contact pairs after a step, and the events they raise.

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_entries.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
// Points farther apart than this are near misses, not contacts.
constexpr float contact_distance = 0.001f;

// Turns a Bullet object back into the collider entry it stands for. The user index must be checked
// before the user pointer is cast, since it tells which entry type is behind it. For a body, the
// child index picks the collider, because solids keeps the order of the compound's children; an
// index out of range, such as -1, falls back to the first.
PhysicsWorld::ColliderEntry* resolve(const btCollisionObject* obj, int child) {
    if (obj->getUserIndex() == kind_collider) return static_cast<PhysicsWorld::ColliderEntry*>(obj->getUserPointer());
    if (obj->getUserIndex() != kind_body) return nullptr;
    auto* b = static_cast<PhysicsWorld::BodyEntry*>(obj->getUserPointer());
    const int n = static_cast<int>(b->solids.size());
    if (n == 0) return nullptr;
    return b->solids[child >= 0 && child < n ? child : 0];
}

// The body's object when it is not the collider's own.
Ref<SceneObject> body_object(const PhysicsWorld::ColliderEntry& e) {
    if (!e.body || !e.body->ref) return {};
    SceneObject& o = e.body->ref->object();
    // Left empty when both are one object, so that deliver does not call its components twice.
    return &o == &e.ref->object() ? Ref<SceneObject>() : Ref<SceneObject>(o);
}

bool collider_live(const Ref<Collider>& c) { return c && c->object().is_live(); }

// Calls f on every live component of the receivers of `self`, while the
// conditions hold.
template <typename F>
void deliver(const Ref<Collider>& self, const Ref<SceneObject>& self_body, const Ref<Collider>& other,
             bool other_must_be_live, F&& f) {
    // The collider's own object hears first, then the body's object if it is a different one.
    SceneObject* targets[2] = {self ? &self->object() : nullptr, self_body.get()};
    for (SceneObject* target : targets) {
        if (!target) continue;
        const auto& components = target->components();
        // The count is taken up front, so components added by a callback are not called in this
        // round; the second bound in the loop covers a list that shrinks.
        const std::size_t count = components.size();
        for (std::size_t i = 0; i < count && i < components.size(); ++i) {
            // Checked again before each call, because the previous callback may have destroyed or
            // hidden either side.
            if (!self || !other || !target->is_live()) return;
            if (!self->object().is_live()) return;
            if (other_must_be_live && !collider_live(other)) return;
            Component* c = components[i].get();
            if (c->is_live()) f(*c, *other);
        }
    }
}
}  // namespace

// Collects pairs from three sources: contact manifolds, trigger overlaps and forced pairs. The
// result is sorted by ids with one pair for any two colliders, the form raise_events needs for its
// merge.
void PhysicsWorld::gather_pairs(std::vector<Pair>& out) {
    auto make_pair = [&](ColliderEntry* ca, ColliderEntry* cb, const Vec3& point) {
        // The lower id always becomes side a, whichever order Bullet reports: ids 7 and 3 give
        // id_a 3 and id_b 7. Swapping before anything is copied keeps bodies and velocities on the
        // right side.
        if (ca->id > cb->id) std::swap(ca, cb);
        Pair p;
        p.id_a = ca->id;
        p.id_b = cb->id;
        p.a = ca->ref;
        p.b = cb->ref;
        p.raw_a = ca->ref.get();
        p.raw_b = cb->ref.get();
        p.object_a = &p.raw_a->object();
        p.object_b = &p.raw_b->object();
        p.body_object_a = body_object(*ca);
        p.body_object_b = body_object(*cb);
        if (ca->body) {
            p.body_a = ca->body->ref;
            // After the step the body's velocity already contains the response to the impact, so
            // the one saved before it is used.
            p.velocity_a = ca->body->pre_step_velocity;
        }
        if (cb->body) {
            p.body_b = cb->body->ref;
            p.velocity_b = cb->body->pre_step_velocity;
        }
        // One trigger side is enough to make the whole pair raise trigger events instead of
        // collision events.
        p.trigger = ca->params.trigger || cb->params.trigger;
        p.point = point;
        out.push_back(std::move(p));
    };

    btDispatcher* dispatcher = world_->getDispatcher();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Distance is negative when the shapes penetrate, so deep contacts pass: -0.02 is
            // kept, 0.005 is skipped.
            if (pt.getDistance() > contact_distance) continue;
            ColliderEntry* ca = resolve(m->getBody0(), pt.m_index0);
            ColliderEntry* cb = resolve(m->getBody1(), pt.m_index1);
            if (!ca || !cb || ca == cb || !ca->ref || !cb->ref) continue;
            if (ca->body && ca->body == cb->body) continue;  // parts of one body
            make_pair(ca, cb, to_glm(pt.getPositionWorldOnB()));
        }
    }
    for (const TriggerHit& h : bt_->dispatcher.trigger_hits) {
        ColliderEntry* ca = resolve(h.a, h.child_a);
        ColliderEntry* cb = resolve(h.b, h.child_b);
        if (!ca || !cb || ca == cb || !ca->ref || !cb->ref) continue;
        if (ca->body && ca->body == cb->body) continue;
        // An overlap test yields no contact point, so the origin of the second object stands in.
        make_pair(ca, cb, to_glm(h.b->getWorldTransform().getOrigin()));
    }
    std::erase_if(forced_, [](const Forced& f) { return !f.trigger || !f.other; });
    for (const Forced& f : forced_) {
        // A forced pair with an inactive side stays in the list and counts again once both sides
        // are live.
        if (!f.trigger->is_live() || !f.other->is_live()) continue;
        ColliderEntry* ca = entry_of(*f.trigger);
        ColliderEntry* cb = entry_of(*f.other);
        if (!ca || !cb || ca == cb || !ca->built || !cb->built) continue;
        make_pair(ca, cb, f.other->transform().position());
        // Makes it a trigger pair even if neither collider is marked as a trigger.
        out.back().trigger = true;
    }
    // A box resting on four contact points gives four equal pairs; sorting puts them side by side
    // so that unique can leave one.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.same(y); }),
              out.end());
}

// A side is dying: it is silenced already, but still in memory until the
// frame ends. Its trigger partners hear it leave now, as they would hear a
// hidden object leave.
template <typename Dies>
void PhysicsWorld::raise_exits_where(std::vector<Pair>& book, Dies side_dies) {
    std::vector<Pair> leaving;
    // The pairs leave the book before any callback runs, so a callback that destroys something
    // else cannot disturb this pass. Pairs with both sides dying, and plain collisions, go without
    // an event.
    std::erase_if(book, [&](const Pair& p) {
        const bool a_dies = side_dies(p, true);
        const bool b_dies = side_dies(p, false);
        if (!a_dies && !b_dies) return false;
        if (p.trigger && a_dies != b_dies) leaving.push_back(p);
        return true;
    });
    for (const Pair& p : leaving) {
        const bool a_dies = side_dies(p, true);
        const Ref<Collider>& live = a_dies ? p.b : p.a;
        const Ref<SceneObject>& live_body = a_dies ? p.body_object_b : p.body_object_a;
        // The Ref of a dying collider may already be empty, so the raw pointer is used while the
        // memory still stands.
        Collider& gone = a_dies ? *p.raw_a : *p.raw_b;
        SceneObject* targets[2] = {live ? &live->object() : nullptr, live_body.get()};
        for (SceneObject* target : targets) {
            if (!target) continue;
            const auto& components = target->components();
            const std::size_t count = components.size();
            for (std::size_t i = 0; i < count && i < components.size(); ++i) {
                if (!live || !target->is_live() || !live->object().is_live()) break;
                Component* c = components[i].get();
                if (c->is_live()) c->on_trigger_exit(gone);
            }
        }
    }
}

namespace {
// Spares the purge for objects that carry no collider, body or joint.
bool has_physics(const SceneObject& object) {
    for (const auto& c : object.components())
        if (component_cast<Collider>(c.get()) || component_cast<Rigidbody>(c.get()) ||
            component_cast<HingeJoint>(c.get()))
            return true;
    return false;
}
}  // namespace

void PhysicsWorld::on_object_destroyed(SceneObject& object) {
    // Out of the world at once, so that nothing meets it in this step.
    if (has_physics(object)) purge_dead();
    // Only the address is compared, so the stored object pointers are never followed.
    raise_exits_where(pairs_, [&](const Pair& p, bool a) { return (a ? p.object_a : p.object_b) == &object; });
}

// Losing a body or a joint only purges the world; losing a collider also tells its trigger
// partners that it left.
void PhysicsWorld::on_component_destroyed(Component& component) {
    const auto* collider = component_cast<Collider>(&component);
    if (!collider) {
        if (component_cast<Rigidbody>(&component) || component_cast<HingeJoint>(&component)) purge_dead();
        return;
    }
    purge_dead();
    raise_exits_where(pairs_, [&](const Pair& p, bool a) { return (a ? p.raw_a : p.raw_b) == collider; });
}

// Compares the last step's pairs with `current` and raises exits, enters, stays and collisions in
// that order. Both lists must be sorted and free of duplicates.
void PhysicsWorld::raise_events(std::vector<Pair>& current) {
    // The book is out of reach while events run: a destroy inside a callback
    // finds nothing there, and its exits are raised below from `current`.
    const std::vector<Pair> previous = std::move(pairs_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    pairs_.clear();
    // These point into `previous` and `current`, so neither list may change until all events have
    // been raised.
    std::vector<const Pair*> exits, enters, collisions;
    {
        std::size_t i = 0, j = 0;
        // Walks both sorted lists at once. With (1,2), (3,4) before and (1,2), (5,6) now, (1,2)
        // advances both, (3,4) is an exit and (5,6) an enter.
        while (i < previous.size() || j < current.size()) {
            if (j == current.size() || (i < previous.size() && previous[i] < current[j])) {
                // A collision that ends raises nothing.
                if (previous[i].trigger) exits.push_back(&previous[i]);
                ++i;
            } else if (i == previous.size() || current[j] < previous[i]) {
                (current[j].trigger ? enters : collisions).push_back(&current[j]);
                ++j;
            } else {
                ++i;
                ++j;
            }
        }
    }

    auto trigger_event = [](const Pair& p, bool must_be_live, auto call) {
        deliver(p.a, p.body_object_a, p.b, must_be_live, call);
        deliver(p.b, p.body_object_b, p.a, must_be_live, call);
    };
    // An exit is delivered even when the other side has become inactive, which may be the very
    // reason for it; it must still exist, though.
    for (const Pair* p : exits)
        trigger_event(*p, false, [](Component& c, Collider& o) { c.on_trigger_exit(o); });
    for (const Pair* p : enters)
        trigger_event(*p, true, [](Component& c, Collider& o) { c.on_trigger_enter(o); });
    // Covers pairs that have just begun too, so a new overlap hears enter and then stay in the
    // same step.
    for (const Pair& p : current)
        if (p.trigger) trigger_event(p, true, [](Component& c, Collider& o) { c.on_trigger_stay(o); });
    for (const Pair* p : collisions) {
        auto collision_about = [&](const Ref<Collider>& other, const Ref<Rigidbody>& body, const Vec3& v_other,
                                   const Vec3& v_self) {
            Collision c;
            c.collider = other.get();
            c.object = other ? &other->object() : nullptr;
            c.rigidbody = body.get();
            c.velocity = v_other;
            // Seen from the receiver: if it moves at 5 along x and the other at -1, the result is
            // -6.
            c.relative_velocity = v_other - v_self;
            c.point = p->point;
            return c;
        };
        // Both descriptions are made before either side is called, so the first side's callbacks
        // cannot alter what the second is told.
        const Collision about_b = collision_about(p->b, p->body_b, p->velocity_b, p->velocity_a);
        const Collision about_a = collision_about(p->a, p->body_a, p->velocity_a, p->velocity_b);
        deliver(p->a, p->body_object_a, p->b, true,
                [&](Component& c, Collider&) { c.on_collision_enter(about_b); });
        deliver(p->b, p->body_object_b, p->a, true,
                [&](Component& c, Collider&) { c.on_collision_enter(about_a); });
    }
    // Whoever died during the events: partners of an overlap older than this
    // step hear them leave (one that began in this step was never heard), and
    // the book keeps only live pairs.
    auto dead = [](const Pair& p) { return !p.a || !p.b; };
    auto began_now = [&](const Pair& p) { return !std::binary_search(previous.begin(), previous.end(), p); };
    // Must come before the exits below, which would otherwise announce the end of an overlap that
    // had no past.
    std::erase_if(current, [&](const Pair& p) { return dead(p) && began_now(p); });
    raise_exits_where(current, [](const Pair& p, bool a) { return !(a ? p.a : p.b); });
    pairs_ = std::move(current);
}

}  // namespace engine
