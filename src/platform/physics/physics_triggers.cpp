// Trigger volumes only need to know whether they overlap something, not how
// deep: Bullet's own pass would run its penetration solver (EPA) for every
// body standing inside a volume. Pairs with a trigger are tested here with
// GJK alone and noted; every other pair goes through Bullet as usual.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/physics_entries.h"

namespace engine {

namespace {

bool is_trigger(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

bool convex_overlap(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb) {
    btGjkEpaSolver2::sResults r;
    const btVector3 guess = tb.getOrigin() - ta.getOrigin();
    if (!btGjkEpaSolver2::Distance(a, ta, b, tb, guess, r)) return true;  // the cores intersect
    return r.distance <= a->getMargin() + b->getMargin();
}

// Calls f(child index, convex shape, world frame) for a convex shape or each
// convex child of a compound. False when some part is not convex.
template <typename F>
bool for_each_convex(const btCollisionShape* shape, const btTransform& frame, F&& f) {
    if (shape->isConvex()) {
        f(-1, static_cast<const btConvexShape*>(shape), frame);
        return true;
    }
    if (!shape->isCompound()) return false;
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (!compound->getChildShape(i)->isConvex()) return false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        f(i, static_cast<const btConvexShape*>(compound->getChildShape(i)), frame * compound->getChildTransform(i));
    return true;
}

bool all_convex(const btCollisionShape* shape) {
    return for_each_convex(shape, btTransform::getIdentity(), [](int, const btConvexShape*, const btTransform&) {});
}

void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!is_trigger(a) && !is_trigger(b)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (!dispatcher.needsCollision(a, b)) return;
    const btCollisionShape* sa = a->getCollisionShape();
    const btCollisionShape* sb = b->getCollisionShape();
    if (!all_convex(sa) || !all_convex(sb)) {
        // A trigger against a triangle mesh: Bullet's own test.
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    auto& hits = static_cast<KitDispatcher&>(dispatcher).trigger_hits;
    for_each_convex(sa, a->getWorldTransform(), [&](int ia, const btConvexShape* ca, const btTransform& ta) {
        for_each_convex(sb, b->getWorldTransform(), [&](int ib, const btConvexShape* cb, const btTransform& tb) {
            if (convex_overlap(ca, ta, cb, tb)) hits.push_back({a, ia, b, ib});
        });
    });
}

}  // namespace

KitDispatcher::KitDispatcher(btCollisionConfiguration* c) : btCollisionDispatcher(c) {
    setNearCallback(near_callback);
}

}  // namespace engine
