/*
 * Keeps a Bullet world in step with a scene's colliders, bodies and hinge joints. A fixed step
 * syncs the scene into Bullet, simulates, sets world-held hinges back on their axis, writes poses
 * back to the transforms and raises the pair events last. Sync goes through colliders, then
 * bodies, then joints: a body needs the solids its colliders hand in, and a joint needs its bodies
 * in the world. The entries remember what was last applied, and a difference from that decides
 * what is rebuilt or added again.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/physics_entries.h"
#include "platform/physics/standing_grid.h"

namespace engine {

namespace {
constexpr float pose_epsilon = 1e-4f;

// Written so that a pose that is no number (a body that blew up) always
// counts as moved: putting it back is then a teleport like any other.
bool pose_moved(const Vec3& p, const Quat& q, const Vec3& last_p, const Quat& last_q) {
    if (!(glm::length(p - last_p) <= pose_epsilon)) return true;
    // q and -q are the same rotation, hence the absolute value; for equal unit quaternions it is
    // 1.
    return !(std::abs(glm::dot(q, last_q)) >= 1.0f - 1e-7f);
}

// The distance is squared, so 1e-10 stands for 1e-5 units, tighter than pose_epsilon.
bool same_frame(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// The index entry goes first, since e->key is read from the entry that the second statement frees;
// e dangles afterwards. The key serves only as an address, so the component behind it may already
// be gone.
template <typename Entry, typename Key>
void erase_entry(std::vector<std::unique_ptr<Entry>>& list, std::unordered_map<const Key*, Entry*>& index,
                 Entry* e) {
    index.erase(e->key);
    std::erase_if(list, [e](const std::unique_ptr<Entry>& p) { return p.get() == e; });
}
}  // namespace

// awake_ lists what needs work in every step; standing colliders stay out of it. The upcast test
// is needed because sync_body adds a body without solids under group 0.
void KitWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    // Added last: the order holds.
    if (group == group_moving || btRigidBody::upcast(object)) awake_.push_back(object);
}

// Bullet's removeRigidBody does not pass through the virtual removeCollisionObject, so both
// overrides must clear the object from awake_, or it would be left there dangling.
void KitWorld::removeRigidBody(btRigidBody* body) {
    std::erase(awake_, body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
    // Bullet fills the freed slot with its last object, so world indices may no longer rise along
    // awake_.
    order_stale_ = true;
}

void KitWorld::removeCollisionObject(btCollisionObject* object) {
    std::erase(awake_, object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
    order_stale_ = true;
}

// Sorts only when a removal has upset the order, and then gives the order in which Bullet would
// walk its own array. The result is the live list: do not add or remove objects while looping over
// it.
const std::vector<btCollisionObject*>& KitWorld::awake_in_order() {
    if (order_stale_) {
        std::sort(awake_.begin(), awake_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        order_stale_ = false;
    }
    return awake_;
}

void KitWorld::updateAabbs() {
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    // Standing colliders are not visited here; place_collider refreshes their bounds when they
    // move.
    for (btCollisionObject* object : awake_in_order())
        if (object->isActive()) updateSingleAabb(object);
}

// Bullet works out a kinematic body's velocity here, from its last and present frames over dt.
void KitWorld::saveKinematicState(btScalar dt) {
    for (btCollisionObject* object : awake_in_order()) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(dt);
    }
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene), bt_(std::make_unique<Bullet>()), standing_(std::make_unique<StandingGrid>()) {
    world_ = &bt_->world;
    world_->setGravity(to_bt(gravity_));
    // With this flag on, updateAabbs would walk the whole world instead of the awake list.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints refer to their bodies, so they leave the world first. Everything must be out
    // before the members that own the Bullet objects are destroyed.
    for (auto& j : joints_)
        if (j->in_world) world_->removeConstraint(j->constraint.get());
    for (auto& b : bodies_)
        if (b->in_world) world_->removeRigidBody(b->body.get());
    for (auto& c : colliders_)
        if (c->object_in_world) world_->removeCollisionObject(c->object.get());
    // Components that outlive the world must not keep a pointer to a freed btRigidBody.
    for (auto& b : bodies_)
        if (b->ref) b->ref->body_ = nullptr;
}

void PhysicsWorld::set_gravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(to_bt(g));
    // A mass that differs from the component's makes sync_body take the body out and add it again,
    // and adding is when Bullet hands it the world's gravity.
    for (auto& b : bodies_) b->mass = -1.0f;  // re-apply settings
}

// --- registration -----------------------------------------------------------

void PhysicsWorld::add(Collider& collider) {
    // Adding a collider twice changes nothing.
    if (collider_index_.count(&collider)) return;
    auto e = std::make_unique<ColliderEntry>();
    e->ref.reset(&collider);
    e->key = &collider;
    e->id = next_id_++;
    e->kind = shape_kind_of(collider);
    // The raw pointer stays good when the vector grows, since the vector holds unique_ptrs and the
    // entries themselves do not move.
    collider_index_[&collider] = e.get();
    colliders_.push_back(std::move(e));
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body_index_.count(&body)) return;
    auto e = std::make_unique<BodyEntry>();
    e->ref.reset(&body);
    e->key = &body;
    e->id = next_id_++;
    body_index_[&body] = e.get();
    bodies_.push_back(std::move(e));
    // Colliders at or below this object may now belong to it, so the next sync looks up the owners
    // again.
    bodies_changed_ = true;
}

void PhysicsWorld::add(HingeJoint& joint) {
    for (auto& j : joints_)
        if (j->key == &joint) return;
    auto e = std::make_unique<JointEntry>();
    e->ref.reset(&joint);
    e->key = &joint;
    joints_.push_back(std::move(e));
}

PhysicsWorld::ColliderEntry* PhysicsWorld::entry_of(const Collider& c) const {
    auto it = collider_index_.find(&c);
    return it == collider_index_.end() || !it->second->ref ? nullptr : it->second;
}

// Joints on the body leave first, since a constraint in the world refers to it. They are kept, and
// sync_joint adds them again once their bodies are back.
void PhysicsWorld::remove_body_from_world(BodyEntry& b) {
    if (!b.in_world) return;
    for (auto& j : joints_)
        if (j->in_world && (j->a == &b || j->b == &b)) {
            world_->removeConstraint(j->constraint.get());
            j->in_world = false;
        }
    world_->removeRigidBody(b.body.get());
    b.in_world = false;
}

// Drops entries whose component is gone: joints, then colliders, then bodies, so that nothing left
// in the world refers to something freed.
void PhysicsWorld::purge_dead() {
    for (auto& j : joints_) {
        // A living joint that lost a body keeps its entry but not its constraint; sync_joint takes
        // the missing constraint as a change and builds a new one.
        const bool dead = !j->ref || (j->a && !j->a->ref) || (j->b && !j->b->ref);
        if (dead && j->in_world) {
            world_->removeConstraint(j->constraint.get());
            j->in_world = false;
        }
        if (dead) {
            j->constraint.reset();
            j->a = j->b = nullptr;
        }
    }
    std::erase_if(joints_, [](const std::unique_ptr<JointEntry>& j) { return !j->ref; });

    // Collected first, because erase_entry changes the list being walked.
    std::vector<ColliderEntry*> dead_colliders;
    for (auto& c : colliders_)
        if (!c->ref) dead_colliders.push_back(c.get());
    for (ColliderEntry* c : dead_colliders) {
        take_out_object(*c);
        if (c->body) {
            c->body->dirty = true;
            // A compound rebuilt later must not reach for this entry.
            std::erase(c->body->solids, c);
            if (c->body->in_world && c->in_compound) {
                // Its shape is about to go: leave the world until rebuilt.
                remove_body_from_world(*c->body);
            }
        }
        erase_entry(colliders_, collider_index_, c);
    }

    std::vector<BodyEntry*> dead_bodies;
    for (auto& b : bodies_)
        if (!b->ref) dead_bodies.push_back(b.get());
    for (BodyEntry* b : dead_bodies) {
        remove_body_from_world(*b);
        for (auto& c : colliders_)
            if (c->body == b) {
                // Otherwise place_collider would mark a freed body as dirty.
                c->body = nullptr;
                c->in_compound = false;
                // Keeps sync off its short way, so that place_collider runs and finds the collider
                // a new place.
                c->built = false;
            }
        for (auto& j : joints_)
            if (j->a == b || j->b == b) {
                j->constraint.reset();
                j->a = j->b = nullptr;
            }
        erase_entry(bodies_, body_index_, b);
        bodies_changed_ = true;
    }
}

// --- sync -------------------------------------------------------------------

PhysicsWorld::BodyEntry* PhysicsWorld::owner_body(const Collider& c) {
    // The nearest Rigidbody at or above the collider decides. If that one is not live or not
    // registered, the collider has no owner, even when another body sits higher up.
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (Rigidbody* rb = t->object().get<Rigidbody>()) {
            auto it = body_index_.find(rb);
            if (it == body_index_.end()) return nullptr;
            return it->second->live ? it->second : nullptr;
        }
    }
    return nullptr;
}

// Ends in one of three states: a collider that is not live has no object in the world, a solid one
// on a body goes into that body's next_solids, and the rest stand in the world as objects of their
// own.
void PhysicsWorld::place_collider(ColliderEntry& e) {
    Collider& c = *e.ref;
    const bool live = c.is_live();
    BodyEntry* owner = live ? e.owner : nullptr;
    // A body's trigger stays out of the compound, because the no-contact flag belongs to a whole
    // collision object and not to a child shape.
    const bool in_compound = live && owner && !c.is_trigger;

    const ShapeParams p = shape_params(c, e.kind, in_compound);
    if (!e.built || !(p == e.params)) {
        // The order matters: the object, and the body whose compound holds the old shape, leave
        // the world before that shape is replaced.
        take_out_object(e);
        if (e.in_compound && e.body) {
            e.body->dirty = true;
            if (e.body->in_world) remove_body_from_world(*e.body);
        }
        e.object.reset();
        e.shape = build_shape(c, p, e.mesh);
        e.params = p;
        e.built = true;
        e.has_pose = false;
    }

    if (e.body != owner || e.in_compound != in_compound) {
        // Both the body that loses the solid and the one that gains it need a new compound.
        if (e.body && e.in_compound) e.body->dirty = true;
        if (owner && in_compound) owner->dirty = true;
    }
    e.body = owner;
    e.in_compound = in_compound;

    if (!live || in_compound) {
        take_out_object(e);
        if (in_compound) owner->next_solids.push_back(&e);
        return;
    }

    // A standing collider, or a trigger carried by a body.
    const int group = owner ? group_moving : group_standing;
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserPointer(&e);
        // Tells what the user pointer leads to: a ColliderEntry here, a BodyEntry under kind_body.
        e.object->setUserIndex(kind_collider);
        e.object->setFriction(p.friction);
        e.object->setRestitution(p.bounciness);
        e.has_pose = false;
    }
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // near_callback reads this flag to send pairs to the overlap test instead of the contact
    // solver.
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // Bullet skips a pair when both objects are inactive, so standing colliders cost nothing
    // against each other, while a carried trigger stays active and is tested against them.
    e.object->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);

    const Vec3 pos = c.transform().position();
    const Quat rot = c.transform().rotation();
    const bool moved = !e.has_pose || pose_moved(pos, rot, e.last_position, e.last_rotation);
    if (moved) {
        e.object->setWorldTransform(collider_world_frame(c, p));
        e.last_position = pos;
        e.last_rotation = rot;
        e.has_pose = true;
    }
    // Bullet fixes group and mask when an object is added, so a new group means taking it out and
    // adding it again.
    if (e.object_in_world && e.group != group) take_out_object(e);
    const bool bounds_changed = !e.object_in_world || moved;
    if (!e.object_in_world) {
        world_->addCollisionObject(e.object.get(), group, group == group_moving ? mask_moving : mask_standing);
        e.object_in_world = true;
        e.group = group;
    } else if (moved) {
        // A standing object is not in the awake list, so its bounds would otherwise stay at the
        // old place.
        world_->updateSingleAabb(e.object.get());
    }
    // The grid takes only solid standing colliders, and takes them again after each move.
    if (bounds_changed && group == group_standing && !p.trigger) standing_->place(*e.object);
}

void PhysicsWorld::take_out_object(ColliderEntry& e) {
    if (!e.object_in_world) return;
    standing_->take_out(*e.object);
    world_->removeCollisionObject(e.object.get());
    e.object_in_world = false;
}

void PhysicsWorld::rebuild_compound(BodyEntry& b) {
    const SceneObject& obj = b.ref->object();
    // The body's scale applies to the centre of mass: 0.5 under scale 2 becomes 1.
    const Vec3 com = b.ref->center_of_mass * glm::abs(obj.transform.lossy_scale());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    b.child_poses.clear();
    // Bullet puts a body's origin at its centre of mass, so children shift the other way: with com
    // at y = 1, a collider at the object's origin lands at y = -1.
    const btTransform to_com(btQuaternion::getIdentity(), to_bt(-com));
    for (ColliderEntry* c : b.solids) {
        const btTransform frame = to_com * collider_frame_in(*c->ref, c->params, obj);
        compound->addChildShape(frame, c->shape.get());
        // Runs parallel to solids; sync_body compares the two by index.
        b.child_poses.push_back(frame);
    }
    const bool was_in_world = b.in_world;
    // The body must be out of the world while its shape changes, and the old compound is freed
    // only after the body points to the new one.
    remove_body_from_world(b);
    if (b.body) b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    b.dirty = false;
    b.mass = -1.0f;  // inertia follows the new shape
    if (was_in_world) {
        // re-added by sync_body
    }
}

// Must run after the colliders are placed, when next_solids is complete. Shape, settings and pose
// are settled before the body is added, and the pending requests come last because they act on the
// finished body.
void PhysicsWorld::sync_body(BodyEntry& b) {
    if (!b.live) {
        remove_body_from_world(b);
        return;
    }
    Rigidbody& rb = *b.ref;
    SceneObject& obj = rb.object();

    // Membership or child frames changed?
    if (b.next_solids != b.solids) b.dirty = true;
    b.solids = b.next_solids;
    // The same solids may still have shifted within the body, so their frames are compared with
    // those built in.
    if (!b.dirty && b.compound) {
        const Vec3 com = rb.center_of_mass * glm::abs(obj.transform.lossy_scale());
        const btTransform to_com(btQuaternion::getIdentity(), to_bt(-com));
        for (std::size_t i = 0; i < b.solids.size(); ++i)
            if (!same_frame(to_com * collider_frame_in(*b.solids[i]->ref, b.solids[i]->params, obj),
                            b.child_poses[i])) {
                b.dirty = true;
                break;
            }
    }
    if (b.dirty || !b.compound) rebuild_compound(b);

    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kind_body);
        rb.body_ = b.body.get();
        b.mass = -1.0f;
        b.has_pose = false;
    }
    btRigidBody& body = *b.body;

    const Vec3 com = rb.center_of_mass * glm::abs(obj.transform.lossy_scale());
    const bool settings_changed = b.mass != rb.mass || b.kinematic != rb.is_kinematic ||
                                  b.gravity != rb.use_gravity || b.drag != rb.drag ||
                                  b.angular_drag != rb.angular_drag || b.freeze != rb.freeze_rotation ||
                                  b.com != com;
    if (settings_changed) {
        // Bullet sorts a body as static or not, and gives it gravity, when it is added, so changed
        // settings need a fresh start.
        remove_body_from_world(b);
        // Mass 0 tells Bullet that forces do not move the body. A dynamic body with mass 0 or less
        // gets 0.001 and so stays dynamic.
        const float mass = rb.is_kinematic ? 0.0f : std::max(rb.mass, 1e-3f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            // An empty compound has no size to take inertia from, so a tenth of the mass is used:
            // mass 10 gives 1 about each axis.
            if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
            else inertia = btVector3(1, 1, 1) * mass * 0.1f;
        }
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (rb.is_kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        int body_flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        if (!rb.use_gravity) body_flags |= BT_DISABLE_WORLD_GRAVITY;
        body.setFlags(body_flags);
        body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angular_drag, 0.0f, 1.0f));
        body.setAngularFactor(rb.freeze_rotation ? 0.0f : 1.0f);
        // A Bullet body has a single friction and restitution, so the first solid's values stand
        // for all of them.
        if (!b.solids.empty()) {
            body.setFriction(b.solids.front()->params.friction);
            body.setRestitution(b.solids.front()->params.bounciness);
        }
        // The frame must be set again for the new centre, but as a first placing, which keeps the
        // velocities and counts no teleport.
        if (b.com != com) b.has_pose = false;
        // The component's own mass is kept, not the clamped one; otherwise a mass of 0 would count
        // as changed in every sync.
        b.mass = rb.mass;
        b.kinematic = rb.is_kinematic;
        b.gravity = rb.use_gravity;
        b.drag = rb.drag;
        b.angular_drag = rb.angular_drag;
        b.freeze = rb.freeze_rotation;
        b.com = com;
    }

    const Vec3 pos = obj.transform.position();
    const Quat rot = obj.transform.rotation();
    const btTransform frame = to_bt(pos, rot) * btTransform(btQuaternion::getIdentity(), to_bt(com));
    if (rb.is_kinematic) {
        // Bullet derives the kinematic velocity from the last frame.
        body.setWorldTransform(frame);
        // A first placing has no last frame; without this the jump to the start would be read as
        // velocity.
        if (!b.has_pose) body.setInterpolationWorldTransform(frame);
        b.last_position = pos;
        b.last_rotation = rot;
        b.has_pose = true;
    } else if (!b.has_pose || pose_moved(pos, rot, b.last_position, b.last_rotation)) {
        if (b.has_pose) {
            // Moved from outside: a teleport.
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
            body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
            body.clearForces();
            ++rb.teleports_;
        }
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        b.last_position = pos;
        b.last_rotation = rot;
        b.has_pose = true;
    }

    if (!b.in_world) {
        const bool has_shape = b.compound->getNumChildShapes() > 0;
        // Group and mask 0 keep a body without solids out of all pairs, while it still moves under
        // forces.
        world_->addRigidBody(&body, has_shape ? group_moving : 0, has_shape ? mask_moving : 0);
        // With world gravity disabled, addRigidBody leaves the body's gravity as it was, so an
        // earlier value has to be cleared.
        if (!rb.use_gravity) body.setGravity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
        b.in_world = true;
    }

    // What was asked before the body existed, or between steps.
    if (rb.pending_velocity_ != Vec3(0)) body.setLinearVelocity(to_bt(rb.pending_velocity_));
    if (rb.pending_angular_ != Vec3(0)) body.setAngularVelocity(to_bt(rb.pending_angular_));
    rb.pending_velocity_ = rb.pending_angular_ = Vec3(0);
    if (!rb.is_kinematic) {
        // Applied after the pending velocity, so the impulse adds to it.
        if (rb.pending_impulse_ != Vec3(0)) body.applyCentralImpulse(to_bt(rb.pending_impulse_));
        if (rb.pending_force_ != Vec3(0)) body.applyCentralForce(to_bt(rb.pending_force_));
    }
    // Cleared for kinematic bodies too: what was asked of them is dropped, not saved for when they
    // turn dynamic.
    rb.pending_impulse_ = rb.pending_force_ = Vec3(0);
}

void PhysicsWorld::sync_joint(JointEntry& j) {
    HingeJoint& h = *j.ref;
    auto body_of = [this](const Rigidbody* rb) -> BodyEntry* {
        if (!rb) return nullptr;
        auto it = body_index_.find(rb);
        return it == body_index_.end() ? nullptr : it->second;
    };
    BodyEntry* a = body_of(h.object().get<Rigidbody>());
    const Rigidbody* connected = h.connected_body.get();
    BodyEntry* b = body_of(connected);
    // No connected body means a hinge on the world. A connected body that is not in the world
    // makes the joint wait instead.
    const bool usable = h.is_live() && a && a->in_world && (!connected || (b && b->in_world));
    const bool changed = !j.constraint || j.a != a || j.b != b || j.connected != connected ||
                         j.anchor != h.anchor || j.axis != h.axis || j.use_spring != h.use_spring ||
                         j.use_limits != h.use_limits || !(j.spring == h.spring) || !(j.limits == h.limits);
    // The old constraint has to leave the world before a new one replaces and frees it.
    if ((!usable || changed) && j.in_world) {
        world_->removeConstraint(j.constraint.get());
        j.in_world = false;
    }
    if (!usable) return;
    if (changed) {
        const SceneObject& obj = h.object();
        const Vec3 scale = glm::abs(obj.transform.lossy_scale());
        // Measured from the centre of mass: anchor y = 1 under scale 2 with com y = 0.5 gives 1.5.
        const Vec3 anchor = h.anchor * scale - a->com;
        Vec3 x = glm::length(h.axis) > 1e-6f ? glm::normalize(h.axis) : Vec3(1, 0, 0);
        // The helper must not be nearly parallel to the axis, or the cross product would shrink
        // towards zero.
        Vec3 helper = std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        Vec3 z = glm::normalize(glm::cross(x, helper));
        Vec3 y = glm::cross(z, x);
        // The columns are x, y and z, so the hinge axis is the constraint's X axis; that is why
        // the calls below use index 3, the turn about X.
        btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        const btTransform frame_a(basis, to_bt(anchor));
        if (b) {
            // Taken from where the bodies stand now, so their present relative pose becomes angle
            // zero.
            const btTransform frame_b = b->body->getCenterOfMassTransform().inverse() *
                                        a->body->getCenterOfMassTransform() * frame_a;
            j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, *b->body, frame_a,
                                                                             frame_b, RO_XYZ);
        } else {
            j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, frame_a, RO_XYZ);
        }
        btGeneric6DofSpring2Constraint& c = *j.constraint;
        // Equal limits of zero lock the anchor points together.
        c.setLinearLowerLimit(btVector3(0, 0, 0));
        c.setLinearUpperLimit(btVector3(0, 0, 0));
        Vec3 lo, hi;
        joint_angular_limits(h, lo, hi);
        c.setAngularLowerLimit(to_bt(lo));
        c.setAngularUpperLimit(to_bt(hi));
        if (h.use_limits) c.setBounce(3, h.limits.bounciness);
        c.enableSpring(3, h.use_spring);
        if (h.use_spring) {
            c.setStiffness(3, h.spring.spring);
            c.setDamping(3, h.spring.damper);
            c.setEquilibriumPoint(3, glm::radians(h.spring.target_position));
        }
        j.a = a;
        j.b = b;
        j.connected = connected;
        j.anchor = h.anchor;
        j.axis = h.axis;
        j.use_spring = h.use_spring;
        j.use_limits = h.use_limits;
        j.spring = h.spring;
        j.limits = h.limits;
    }
    if (!j.in_world) {
        // True switches off collisions between the two linked bodies.
        world_->addConstraint(j.constraint.get(), true);
        j.in_world = true;
    }
}

void PhysicsWorld::sync() {
    // Destroyed components left the book when the scene said so
    // (on_object_destroyed, on_component_destroyed): every entry is alive.
    for (auto& b : bodies_) {
        // The key, not the handle: every entry is alive (see above).
        const bool live = b->key->is_live();
        // A body that turns live or stops being live gains or loses its colliders.
        if (live != b->live) bodies_changed_ = true;
        b->live = live;
        b->next_solids.clear();
    }
    // Which body carries a collider changes only with the hierarchy or the bodies.
    const bool owners_stay = !bodies_changed_ && Transform::parent_changes() == parent_changes_seen_;
    if (!owners_stay) {
        for (auto& c : colliders_) c->owner = owner_body(*c->key);
        parent_changes_seen_ = Transform::parent_changes();
    }
    for (auto& entry : colliders_) {
        ColliderEntry& e = *entry;
        // A freed body unbuilt what it carried (purge_dead).
        if (e.placed && e.built && e.owner == e.placed_owner &&
            collider_inputs(*e.key, e.kind, e.in_compound) == e.inputs) {
            // An unchanged solid must still hand itself in, or sync_body would find it missing and
            // rebuild the compound.
            if (e.in_compound) e.body->next_solids.push_back(&e);
            continue;
        }
        place_collider(e);
        // place_collider read the pose: the version now stands for it.
        e.inputs = collider_inputs(*e.key, e.kind, e.in_compound);
        e.placed = true;
        e.placed_owner = e.owner;
    }
    for (auto& b : bodies_) sync_body(*b);
    for (auto& j : joints_) sync_joint(*j);
    bodies_changed_ = false;
}

// Brings the world up to date without a step. Dead entries go first, because sync reads the
// component of each entry.
void PhysicsWorld::build_now() {
    purge_dead();
    sync();
}

void PhysicsWorld::write_back() {
    for (auto& b : bodies_) {
        // The scene drives kinematic bodies, so nothing flows back from them.
        if (!b->in_world || b->kinematic || !b->ref) continue;
        Transform& t = b->ref->object().transform;
        const btTransform frame =
            b->body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), to_bt(-b->com));
        t.set_position(to_glm(frame.getOrigin()));
        t.set_rotation(to_glm(frame.getRotation()));
        // Read back from the transform, since setting a world pose may round; the next sync
        // compares with exactly what it will read.
        b->last_position = t.position();
        b->last_rotation = t.rotation();
    }
    for (auto& j : joints_) {
        if (!j->in_world || !j->ref) continue;
        // The poses changed after the solver computed its angles, so they are worked out again.
        j->constraint->calculateTransforms();
        j->ref->angle_ = glm::degrees(j->constraint->getAngle(0));
    }
}

// The solver holds a light leaf loosely against a heavy hitter, and the
// contacts' push out of each other moves it past the joint: the leaf is set
// back onto its axis, at its angle about it (within the limits), through the
// hinge's anchor, and keeps only the turn about the axis. Limb joints (the
// ragdoll's) swing across their axis and are left to the solver.
void PhysicsWorld::hold_to_hinge(JointEntry& j) {
    if (!j.in_world || j.b || !j.a || !j.ref || dynamic_cast<const CharacterJoint*>(j.ref.get())) return;
    btRigidBody& body = *j.a->body;
    // Held to the world, Bullet's frame A is the world's, B the body's.
    const btTransform hinge = j.constraint->getFrameOffsetA();
    const btTransform on_body = j.constraint->getFrameOffsetB();
    const btTransform now = body.getCenterOfMassTransform() * on_body;
    const btQuaternion turn = hinge.getRotation().inverse() * now.getRotation();
    // The turn about X alone: x = w = 0.7071 gives 2 * 45 = 90 degrees.
    btScalar angle = 2 * std::atan2(turn.x(), turn.w());
    // Doubling atan2 reaches two pi either way: 270 degrees becomes -90.
    if (angle > SIMD_PI) angle -= SIMD_2_PI;
    if (angle < -SIMD_PI) angle += SIMD_2_PI;
    // Bullet's angle about the axis, and its limits, turn the other way.
    Vec3 lo, hi;
    joint_angular_limits(*j.ref, lo, hi);
    bool at_limit = false;
    // A lower limit above the upper one means a free axis in Bullet, so nothing is clamped.
    if (lo.x <= hi.x) {
        // The signs flip and the ends swap: limits of -90 to 0 allow an angle of 0 to 90.
        const btScalar held = std::clamp(angle, btScalar(-hi.x), btScalar(-lo.x));
        at_limit = held != angle;
        angle = held;
    }
    const btTransform frame(hinge.getRotation() * btQuaternion(btVector3(1, 0, 0), angle), hinge.getOrigin());
    const btTransform centre = frame * on_body.inverse();
    body.setCenterOfMassTransform(centre);
    body.setInterpolationWorldTransform(centre);
    const btVector3 axis = hinge.getBasis().getColumn(0);
    // At a limit the leaf stops; otherwise only the spin about the axis survives.
    const btVector3 spin = at_limit ? btVector3(0, 0, 0) : axis * body.getAngularVelocity().dot(axis);
    body.setAngularVelocity(spin);
    body.setInterpolationAngularVelocity(spin);
    // The speed of a point circling the anchor, so the linear velocity agrees with the spin and
    // does not pull the leaf off its hinge.
    const btVector3 velocity = spin.cross(centre.getOrigin() - hinge.getOrigin());
    body.setLinearVelocity(velocity);
    body.setInterpolationLinearVelocity(velocity);
}

void PhysicsWorld::fixed_step(float dt) {
    sync();
    for (auto& b : bodies_)
        b->pre_step_velocity = b->in_world ? to_glm(b->body->getLinearVelocity()) : Vec3(0);
    // near_callback only appends, so the last step's hits would otherwise count again.
    bt_->dispatcher.trigger_hits.clear();
    stepping_ = true;
    // With zero substeps allowed, Bullet takes a single step of dt and keeps no leftover time.
    world_->stepSimulation(dt, 0, dt);
    stepping_ = false;
    // Before write_back, so the transforms receive the corrected poses.
    for (auto& j : joints_) hold_to_hinge(*j);
    ++steps_;
    write_back();
    std::vector<Pair> current;
    gather_pairs(current);
    raise_events(current);
}

// Makes the transform's present pose the body's own, so the next sync sees no move and does not
// treat it as a teleport that clears the velocity.
void PhysicsWorld::accept_pose(Rigidbody& rb) {
    // A destroyed body left the book at once, before its on_destroy.
    if (!rb.alive() || !rb.body_) return;
    BodyEntry& b = *static_cast<BodyEntry*>(rb.body_->getUserPointer());
    if (!b.has_pose) return;
    const Transform& t = rb.object().transform;
    const btTransform frame =
        to_bt(t.position(), t.rotation()) * btTransform(btQuaternion::getIdentity(), to_bt(b.com));
    b.body->setWorldTransform(frame);
    // A kinematic body keeps its old interpolation frame, so the move still counts towards its
    // velocity.
    if (!b.kinematic) b.body->setInterpolationWorldTransform(frame);
    b.last_position = t.position();
    b.last_rotation = t.rotation();
    if (b.in_world) world_->updateSingleAabb(b.body.get());
}

// --- queries ----------------------------------------------------------------
// raycast: physics_raycast.cpp

void PhysicsWorld::force_overlap(Collider& trigger, Collider& other, bool overlapping) {
    // Also drops pairs with a destroyed collider. Removing the same pair first means that repeated
    // calls leave one entry at most.
    std::erase_if(forced_, [&](const Forced& f) {
        return !f.trigger || !f.other || (f.trigger.get() == &trigger && f.other.get() == &other);
    });
    if (overlapping) forced_.push_back({Ref<Collider>(trigger), Ref<Collider>(other)});
}

// The order counts: a pair is found only with the trigger given first.
bool PhysicsWorld::is_forced(const Collider& trigger, const Collider& other) const {
    for (const Forced& f : forced_)
        if (f.trigger.get() == &trigger && f.other.get() == &other) return true;
    return false;
}

bool PhysicsWorld::in_contact(const Collider& a, const Collider& b) const {
    const ColliderEntry* ea = entry_of(a);
    const ColliderEntry* eb = entry_of(b);
    if (!ea || !eb) return false;
    Pair key;
    // The lower id comes first, so either argument order gives the same key: ids 7 and 3 become
    // (3, 7). The binary search relies on pairs_ being sorted.
    key.id_a = std::min(ea->id, eb->id);
    key.id_b = std::max(ea->id, eb->id);
    return std::binary_search(pairs_.begin(), pairs_.end(), key);
}

}  // namespace engine
