/*
 * Undoes a contact after a physics step by going through Bullet's contact manifolds, picking those
 * between the body and the collider, and applying the reverse of each point's solved impulse where
 * it landed. The amounts are the ones the solver left in the contact points, so the call belongs
 * after the step in question and before the next one.
 */
#include "platform/physics/take_back_contact.h"

#include "platform/core/scene.h"
#include "platform/physics/physics_entries.h"

namespace engine {

namespace {
bool is_collider(const btCollisionObject* o, const Collider& c) {
    if (o->getUserIndex() == kind_collider)
        return static_cast<const PhysicsWorld::ColliderEntry*>(o->getUserPointer())->ref.get() == &c;
    // A body's Bullet object stands for all the solids it carries, so the collider is looked for
    // among them.
    if (o->getUserIndex() != kind_body) return false;
    for (const PhysicsWorld::ColliderEntry* e : static_cast<const PhysicsWorld::BodyEntry*>(o->getUserPointer())->solids)
        if (e->ref.get() == &c) return true;
    return false;
}
}  // namespace

void take_back_contact(Rigidbody& body, const Collider& other) {
    btRigidBody* b = body.bullet_body();
    if (!b || body.is_kinematic || b->getInvMass() <= 0.0f) return;
    btDispatcher& dispatcher = *body.scene().system<PhysicsWorld>().bullet().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const bool body_is_a = m.getBody0() == b && is_collider(m.getBody1(), other);
        const bool body_is_b = m.getBody1() == b && is_collider(m.getBody0(), other);
        if (!body_is_a && !body_is_b) continue;
        for (int k = 0; k < m.getNumContacts(); ++k) {
            const btManifoldPoint& pt = m.getContactPoint(k);
            // What the solver gave the first body of the pair; the second got the opposite.
            const btVector3 on_a = pt.m_normalWorldOnB * pt.m_appliedImpulse +
                                   pt.m_lateralFrictionDir1 * pt.m_appliedImpulseLateral1 +
                                   pt.m_lateralFrictionDir2 * pt.m_appliedImpulseLateral2;
            const btVector3 given = body_is_a ? on_a : -on_a;
            const btVector3 at = body_is_a ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
            // Bullet takes the arm from the centre of mass, not a world point; with it the spin is
            // reversed too.
            b->applyImpulse(-given, at - b->getCenterOfMassPosition());
        }
    }
    // A sleeping body would not act on its changed velocity.
    b->activate(true);
}

}  // namespace engine
