/*
 * Takes objects and components from creation through their frames to their release. New components
 * queue for awake() and join the hook lists, which each frame runs in a fixed order. Destroying
 * marks things dead and stops their routines at once, but memory is released only at the frame's
 * end, so loops in progress keep valid pointers. The name, tag and hook lists hold raw pointers
 * and must be purged before the owners are freed.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <atomic>

#include "platform/core/engine.h"

namespace engine {

namespace {
// Atomic, so scenes made on different threads still get different serials.
std::atomic<std::uint64_t> next_serial{1};

// Puts the object in a list kept in creation order.
void insert_in_order(std::vector<SceneObject*>& list, SceneObject& object, std::uint64_t sequence) {
    // Needs a list already sorted by sequence: number 5 goes into 2, 4, 9 just before the 9.
    // Lookups that take the first live entry thus return the oldest object.
    const auto at = std::lower_bound(list.begin(), list.end(), sequence,
                                     [](const SceneObject* o, std::uint64_t s) { return o->creation_sequence() < s; });
    list.insert(at, &object);
}

// A key without a list is no error, and a list that becomes empty is dropped with its key.
void erase_from(std::unordered_map<std::string, std::vector<SceneObject*>>& lists, const std::string& key,
                const SceneObject* object) {
    const auto it = lists.find(key);
    if (it == lists.end()) return;
    std::erase(it->second, object);
    if (it->second.empty()) lists.erase(it);
}
}  // namespace

Scene::Scene(int number) : number_(number), serial_(next_serial++) {}

Scene::~Scene() {
    // Routines first: their frames may refer to components.
    routines_.clear();
    // Systems and objects still exist here, so on_destroy() can reach them; they are released only
    // afterwards.
    for (Component* c : components_) c->on_destroy();
    systems_.clear();
    components_.clear();
    objects_.clear();
}

SceneObject& Scene::create(const std::string& name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, name));
    SceneObject& o = *objects_.back();
    o.sequence_ = ++objects_made_;
    // The newest object has the highest sequence, so appending keeps the list in order.
    named_[o.name].push_back(&o);
    if (parent) o.transform.set_parent(&parent->transform, false);
    return o;
}

void Scene::register_component(Component& c) {
    components_.push_back(&c);
    pending_awake_.push_back(&c);
    c.order_ = next_order_++;
    join_hook(not_started_, Hook::start, c);
    join_hook(fixed_update_list_, Hook::fixed_update, c);
    join_hook(update_list_, Hook::update, c);
    join_hook(late_update_list_, Hook::late_update, c);
    // A component on a hidden object joins the lists all the same; the flag has the next frame
    // park it.
    if (!c.object().active_in_hierarchy()) hidden_since_parked_ = true;
    // Inside build() or clone() the queue waits until the tree is complete; elsewhere awake() runs
    // right away.
    if (build_depth_ == 0) flush_awake();
}

Scene::TypedList& Scene::typed_list(int type) const {
    if (static_cast<std::size_t>(type) >= typed_.size()) typed_.resize(type + 1);
    return typed_[type];
}

void Scene::flush_awake() {
    // awake() may add components; they join the queue.
    if (flushing_awake_) return;
    flushing_awake_ = true;
    // Goes by index and reads the size anew each turn, because an awake() that adds components
    // makes the vector grow. Their own flush returns at the check above, and this loop reaches
    // them.
    for (std::size_t i = 0; i < pending_awake_.size(); ++i) {
        Component* c = pending_awake_[i];
        if (c->alive()) c->awake();
    }
    pending_awake_.clear();
    flushing_awake_ = false;
}

void Scene::build(const std::function<void(Scene&)>& builder) {
    ++build_depth_;
    builder(*this);
    --build_depth_;
    flush_awake();
}

SceneObject& Scene::clone(const Template& tmpl, const Vec3& position, const Quat& rotation,
                          SceneObject* parent) {
    // Holds awake() back until the root has its parent, position and rotation. A clone made within
    // a build leaves the queue to that build.
    ++build_depth_;
    SceneObject& root = tmpl(*this);
    if (parent) root.transform.set_parent(&parent->transform, false);
    root.transform.set_position(position);
    root.transform.set_rotation(rotation);
    --build_depth_;
    if (build_depth_ == 0) flush_awake();
    return root;
}

void Scene::destroy(SceneObject& object, float delay) {
    if (!object.alive()) return;
    if (delay > 0.0f) {
        // Held as a Ref, since the object may be destroyed by other means before its time;
        // run_frame() then discards the entry.
        delayed_destroys_.push_back({Ref<SceneObject>(object), time().now() + delay});
        return;
    }
    destroy_now(object);
}

void Scene::destroy_now(SceneObject& object) {
    if (!object.alive()) return;
    // Marked before the systems are told, so a system that destroys the same object again returns
    // at the check above.
    object.mark_destroyed();
    destroyed_pending_ = true;
    for (auto& c : object.components_) {
        routines_.stop_all(*c);
        c->end_lifetime();
    }
    for_each_system([&](SceneSystem& s) { s.on_object_destroyed(object); });
    for (Transform* child : object.transform.children()) destroy_now(child->object());
}

void Scene::destroy(Component& component) {
    if (!component.alive()) return;
    routines_.stop_all(component);
    component.end_lifetime();
    destroyed_pending_ = true;
    for_each_system([&](SceneSystem& s) { s.on_component_destroyed(component); });
}

SceneObject* Scene::find(const std::string& name) const {
    const auto it = named_.find(name);
    if (it == named_.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (o->alive()) return o;
    return nullptr;
}

SceneObject* Scene::find_with_tag(const std::string& tag) const {
    // Untagged objects have no list in tagged_, so they are searched for among all objects.
    if (tag == Tag::untagged) {
        for (const auto& o : objects_)
            if (o->alive() && o->tag == tag) return o.get();
        return nullptr;
    }
    const auto it = tagged_.find(tag);
    if (it == tagged_.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (o->alive()) return o;
    return nullptr;
}

std::vector<SceneObject*> Scene::find_all_with_tag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    if (tag == Tag::untagged) {
        for (const auto& o : objects_)
            if (o->alive() && o->tag == tag) out.push_back(o.get());
        return out;
    }
    const auto it = tagged_.find(tag);
    if (it == tagged_.end()) return out;
    for (SceneObject* o : it->second)
        if (o->alive()) out.push_back(o);
    return out;
}

// Call once object.tag holds the new tag; was is the old one. The object is placed by its
// creation, not by the moment of the change.
void Scene::retag(SceneObject& object, const std::string& was) {
    if (was != Tag::untagged) {
        auto& list = tagged_[was];
        std::erase(list, &object);
    }
    if (object.tag == Tag::untagged) return;
    insert_in_order(tagged_[object.tag.str()], object, object.sequence_);
}

void Scene::rename(SceneObject& object, const std::string& was) {
    erase_from(named_, was, &object);
    insert_in_order(named_[object.name], object, object.sequence_);
}

void Scene::start_pending() {
    // start() may add components: they start next frame. Those of a class
    // found to have no start() of its own wait for nothing: they leave.
    bool any = false;
    not_started_.run([&](Component& c) {
        // A component that isn't live stays in the list and gets its start() in a later frame.
        if (c.started_ || !c.is_live()) return;
        c.started_ = true;
        any = true;
        c.start();
        if (!c.has_hook(Hook::start)) not_started_.mark_class_lacking(c);
    });
    if (!any) return;
    not_started_.remove_if([this](Component& c) {
        if (!c.started_ && not_started_.class_lacks(c)) c.lacks(Hook::start);
        return c.started_ || !c.has_hook(Hook::start);
    });
}

void Scene::join_hook(HookList& list, Hook hook, Component& c) {
    if (list.class_lacks(c)) c.lacks(hook);
    else list.push_back(c);
}

// An object hidden and shown again before park_hidden() ran still has its components in the lists,
// so put_back() must cope with one that is already there.
void Scene::rejoin_hook(HookList& list, Hook hook, Component& c) {
    if (!c.has_hook(hook)) return;
    if (list.class_lacks(c)) c.lacks(hook);
    else list.put_back(c);
}

void Scene::run_hook(HookList& list, Hook hook, void (Component::*call)()) {
    bool lacking = false;
    list.run([&](Component& c) {
        if (!c.is_live()) return;
        (c.*call)();
        // Whether a class has the hook shows only after a call. The others of its class are struck
        // off in the sweep below, once the list is no longer being walked.
        if (c.has_hook(hook)) return;
        lacking = true;
        list.mark_class_lacking(c);
    });
    if (!lacking) return;
    list.remove_if([&list, hook](Component& c) {
        if (c.has_hook(hook) && list.class_lacks(c)) c.lacks(hook);
        return !c.has_hook(hook);
    });
}

void Scene::object_shown(SceneObject& object) {
    for (const auto& owned : object.components_) {
        Component& c = *owned;
        if (!c.alive()) continue;
        if (!c.started_) rejoin_hook(not_started_, Hook::start, c);
        rejoin_hook(fixed_update_list_, Hook::fixed_update, c);
        rejoin_hook(update_list_, Hook::update, c);
        rejoin_hook(late_update_list_, Hook::late_update, c);
    }
}

void Scene::park_hidden() {
    hidden_since_parked_ = false;
    // Tests the state as it is now: an object shown again since the flag was set stays in. Until
    // this runs, hidden components remain listed and is_live() skips them.
    const auto hidden = [](Component& c) { return !c.object().active_in_hierarchy(); };
    not_started_.remove_if(hidden);
    fixed_update_list_.remove_if(hidden);
    update_list_.remove_if(hidden);
    late_update_list_.remove_if(hidden);
}

void Scene::run_fixed_steps(float dt) {
    fixed_owed_ += dt;
    int steps = 0;
    // Were the step 0.02, a dt of 0.05 would run two steps and leave 0.01 owed for the next frame.
    // The 1e-6 lets a sum that rounding left just short of a step count as one; that can take the
    // debt slightly below zero, hence the reset at the end.
    while (fixed_owed_ + 1e-6 >= fixed_step) {
        fixed_owed_ -= fixed_step;
        // The debt is still paid down past the cap: with 20 steps owed, 8 run and 12 are dropped.
        if (++steps > max_fixed_steps_per_frame) continue;  // drop what a stall owes
        run_one_fixed_step();
    }
    if (fixed_owed_ < 0) fixed_owed_ = 0;
}

void Scene::run_one_fixed_step() {
    Time& t = time();
    t.set_in_fixed_step(true);
    run_hook(fixed_update_list_, Hook::fixed_update, &Component::fixed_update);
    for_each_system([](SceneSystem& s) { s.fixed_step(fixed_step); });
    t.set_in_fixed_step(false);
}

void Scene::run_frame(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    Time& t = time();
    t.begin_frame(dt);
    // Set before any component code of the frame runs, so waits begun in it count from this
    // frame's time.
    routines_.set_clock(t.now(), t.frame());

    for (auto& d : delayed_destroys_)
        if (d.object && d.at <= t.now() + 1e-6) destroy_now(*d.object);
    std::erase_if(delayed_destroys_, [](const DelayedDestroy& d) { return !d.object; });

    if (hidden_since_parked_) park_hidden();
    start_pending();
    run_fixed_steps(dt);
    run_hook(update_list_, Hook::update, &Component::update);
    // Between update and late update, so late_update() sees what the routines changed.
    routines_.resume_due();
    run_hook(late_update_list_, Hook::late_update, &Component::late_update);
    for_each_system([](SceneSystem& s) { s.late_step(); });
    free_destroyed();
    routines_.collect();
}

void Scene::free_destroyed() {
    if (!destroyed_pending_) return;
    // Cleared before the on_destroy() calls: one that destroys something sets it again, and the
    // next frame's end handles that.
    destroyed_pending_ = false;
    // Components first (on_destroy), then the objects themselves.
    std::vector<Component*> dead;
    // Gathered first because on_destroy() may add components, and growing components_ would break
    // a loop over it.
    for (Component* c : components_)
        if (!c->alive() && !c->destroyed_) dead.push_back(c);
    for (Component* c : dead) {
        c->destroyed_ = true;
        c->on_destroy();
    }
    // Stopped routines are freed while the components their frames may refer to still exist.
    routines_.collect();
    const auto freed = [](Component* c) { return c->destroyed_; };
    // The new count makes components_of() rebuild its cached lists, which would otherwise keep
    // pointers to freed components.
    if (std::erase_if(components_, freed) > 0) ++frees_;
    const auto gone = [](Component& c) { return c.destroyed_; };
    not_started_.remove_if(gone);
    fixed_update_list_.remove_if(gone);
    update_list_.remove_if(gone);
    late_update_list_.remove_if(gone);
    for (auto& o : objects_) {
        auto& cs = o->components_;
        std::erase_if(cs, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    // Detach dead objects from living parents, then free them. One destroyed
    // by an on_destroy above still has components that have not heard theirs:
    // it goes with them, at the next frame's end.
    const auto freeable = [](const std::unique_ptr<SceneObject>& o) { return !o->alive() && o->components_.empty(); };
    // A pass of its own, while all the objects still exist: it reads the parent's object, which
    // may be freed in the same sweep.
    for (auto& o : objects_) {
        if (!freeable(o)) continue;
        Transform& tr = o->transform;
        if (tr.parent() && tr.parent()->object().alive()) tr.parent()->detach_child(&tr);
        tr.parent_ = nullptr;
        tr.children_.clear();
    }
    // Done before the erase, as find() and the tag lookups would otherwise follow pointers to
    // freed objects.
    for (auto& o : objects_) {
        if (!freeable(o)) continue;
        if (o->tag != Tag::untagged) std::erase(tagged_[o->tag.str()], o.get());
        erase_from(named_, o->name, o.get());
    }
    std::erase_if(objects_, freeable);
}

void Scene::quit() {
    // Goes by is_live(), so disabled components and those on hidden objects get no call.
    for_each_live([](Component& c) { c.on_application_quit(); });
}

}  // namespace engine
