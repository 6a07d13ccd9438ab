/*
 * Builds a scene's navigation mesh and steers its agents over it with a Detour crowd. late_step
 * drives it all: it takes in a finished build job, starts a wanted one, and at a limited rate
 * calls steer. A steering step brings the crowd agents in line with their components and bodies,
 * asks the planner for paths, updates the crowd, reads the results back and last bends the
 * velocities round obstacles. The crowd and the planner both refer to the current mesh and are
 * replaced together by make_crowd, after which agents rejoin and ask for their paths again.
 */
#include "platform/navigation/navigation_system.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_path_planner.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// Each system copies this value when it is constructed, so a change affects only systems made
// later.
NavBuildMode& default_mode() {
    static NavBuildMode mode = NavBuildMode::blocking;
    return mode;
}

double ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

constexpr float max_agent_radius = 1.0f;
constexpr int first_crowd_capacity = 64;
constexpr float steer_rate = 30.0f;  // crowd updates a second, at most
constexpr unsigned char full_steering_flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                              DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr unsigned char cheap_steering_flags = DT_CROWD_ANTICIPATE_TURNS;
// Further than this from where the agent stood, the body was put somewhere
// else: the agent starts again from there.
constexpr float teleport_distance = 3.0f;
const float find_extents[3] = {2.0f, 4.0f, 2.0f};
// Per second: how hard a body that strayed off the mesh is steered back.
constexpr float return_gain = 4.0f;

// The target states in which the crowd has no answer yet; read_back keeps a request open during
// them.
bool path_state_pending(unsigned char s) {
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vec3 vec(const float* f) { return {f[0], f[1], f[2]}; }


}  // namespace

// What the worker builds from, and what it hands back.
struct NavigationSystem::Job {
    NavGeometry geometry;
    NavMeshBuildSettings settings;
    std::uint64_t key = 0;
    // Set by the owning thread to give up the build; run also checks it before storing, so a
    // cancelled result is not put in the cache.
    std::atomic<bool> cancel{false};
    // Set as the last act of run. The other results are plain fields, so the owner reads them only
    // after this flag, and finish_job joins the worker first.
    std::atomic<bool> done{false};
    std::shared_ptr<const NavTileSet> result;
    double build_ms = 0;
    bool from_cache = false;

    std::vector<std::string> problems;  // of the cache or the build, told by finish_job

    // Never throws: on the build thread nothing would catch it.
    void run() {
        const auto t0 = std::chrono::steady_clock::now();
        NavMeshCache& cache = nav_mesh_cache();
        std::string problem;
        try {
            result = cache.find(key, &problem);
        } catch (const std::exception& e) {
            problem = std::string("navigation: the cached mesh cannot be read (") + e.what() + "); building it afresh";
        }
        if (!problem.empty()) problems.push_back(std::move(problem));
        // Must be noted before the build below, which fills the same result pointer.
        from_cache = result != nullptr;
        if (!result) {
            problem.clear();
            try {
                auto tiles = std::make_shared<NavTileSet>();
                if (build_nav_tiles(geometry, settings, *tiles, &cancel)) {
                    result = tiles;
                    if (!cancel) cache.store(key, result, &problem);
                }
            } catch (const std::exception& e) {
                // When storing throws, result is already set: the mesh is still used and only the
                // message says it could not be kept.
                problem = std::string("navigation: the mesh cannot be ") + (result ? "kept (" : "built (") + e.what() + ")";
            }
            if (!problem.empty()) problems.push_back(std::move(problem));
        }
        build_ms = ms_since(t0);
        done = true;
    }
};

void NavigationSystem::set_default_build_mode(NavBuildMode mode) { default_mode() = mode; }
NavBuildMode NavigationSystem::default_build_mode() { return default_mode(); }

NavigationSystem::NavigationSystem(Scene& scene) : mode(default_mode()), scene_(scene) {}

NavigationSystem::~NavigationSystem() {
    // The flag comes before the join so that the wait is for a build told to stop. The worker has
    // to be joined here, as destroying a joinable std::thread ends the program.
    if (job_) job_->cancel = true;
    if (worker_.joinable()) worker_.join();
    dtFreeCrowd(crowd_);
}

NavigationSystem& navigation(Scene& scene) { return scene.system<NavigationSystem>(); }

void NavigationSystem::start_job() {
    wanted_ = false;
    failed_ = false;
    const auto t0 = std::chrono::steady_clock::now();
    job_ = std::make_shared<Job>();
    job_->geometry = collect_nav_geometry(scene_);
    job_->settings = settings;
    // The key covers both the geometry and the settings, so a change to either looks up a
    // different mesh in the cache.
    job_->key = job_->geometry.hash() ^ (settings.hash() * 31);
    report_ = NavBuildReport{};
    report_.collect_ms = ms_since(t0);
    report_.triangles = static_cast<int>(job_->geometry.triangle_count());
    // With nothing to walk on no job is left behind, and since wanted_ is already cleared,
    // late_step does not collect the geometry again each frame.
    if (!job_->geometry.has_walkable()) {
        job_.reset();
        failed_ = true;
        return;
    }
    if (mode == NavBuildMode::blocking) {
        job_->run();
        finish_job();
        return;
    }
    // The thread holds its own reference to the job and works on the geometry copied into it, not
    // on the scene.
    worker_ = std::thread([job = job_] { job->run(); });
}

void NavigationSystem::finish_job() {
    if (worker_.joinable()) worker_.join();
    // Taking the job out of job_ first lets late_step and add_agent see that no build is under
    // way, whichever way this ends.
    std::shared_ptr<Job> job = std::move(job_);
    job_.reset();
    report_.build_ms = job->build_ms;
    report_.from_cache = job->from_cache;
    for (const std::string& problem : job->problems) log(problem);
    if (!job->result) {
        failed_ = true;
        log("navigation: no mesh could be built from the walkable geometry");
        return;
    }
    install(job->result);
}

// Replaces a running build by a blocking one: the old job is cancelled, waited for and dropped
// without being installed, and the mode is changed only for this one start_job.
void NavigationSystem::build_now() {
    if (job_) {
        job_->cancel = true;
        if (worker_.joinable()) worker_.join();
        job_.reset();
    }
    const NavBuildMode was = mode;
    mode = NavBuildMode::blocking;
    start_job();
    mode = was;
}

void NavigationSystem::install(std::shared_ptr<const NavTileSet> tiles) {
    const auto t0 = std::chrono::steady_clock::now();
    // Agents leave while the old crowd still exists, since leave_crowd removes them from it by
    // index. Their destinations are kept, and join_crowd marks them to be asked for again.
    for (Entry& e : agents_) leave_crowd(e);
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_ = NavMesh::create(*tiles);
    if (!mesh_) {
        failed_ = true;
        return;
    }
    report_.tiles = mesh_->tile_count();
    // Room for twice the present agents, but at least 64: 10 agents get 64 places, 100 get 200.
    make_crowd(std::max(first_crowd_capacity, static_cast<int>(agents_.size()) * 2));
    report_.install_ms = ms_since(t0);
}

// Starts an empty crowd and a new planner on the current mesh. All crowd indices and tickets
// become meaningless with the old ones, so they are cleared first. If the crowd cannot be
// initialised, crowd_ and planner_ both stay null and late_step stops short of steering.
void NavigationSystem::make_crowd(int capacity) {
    for (Entry& e : agents_) {
        e.crowd_index = -1;
        e.plan = 0;
        e.waiting_for_way = false;
    }
    planner_.reset();
    if (crowd_) dtFreeCrowd(crowd_);
    crowd_ = dtAllocCrowd();
    crowd_capacity_ = capacity;
    if (!crowd_->init(capacity, max_agent_radius, &mesh_->detour_mesh())) {
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    // A cheap avoidance: a street full of people must stay affordable.
    dtObstacleAvoidanceParams low = *crowd_->getObstacleAvoidanceParams(0);
    // Slot 0 is the one join_crowd gives every agent. With 2 rings of 5 directions and the centre,
    // sampled in a single pass, an agent tries 11 velocities.
    low.velBias = 0.5f;
    low.adaptiveDivs = 5;
    low.adaptiveRings = 2;
    low.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &low);
    // The planner copies the filter, so later changes to the crowd's own filter would not reach
    // its searches.
    planner_ = std::make_unique<NavPathPlanner>(mesh_->detour_mesh(), *crowd_->getFilter(0));
    for (Entry& e : agents_)
        if (e.raw) e.raw->crowd_index_ = -1;
}

int NavigationSystem::agent_count() const {
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](const Entry& e) { return e.agent; }));
}

void NavigationSystem::add_agent(NavMeshAgent& agent) {
    agents_.push_back({Ref<NavMeshAgent>(agent), &agent, -1});
    agent.system_ = this;
    if (!mesh_ && !job_) wanted_ = true;
}

void NavigationSystem::add_obstacle(NavMeshObstacle& obstacle) { obstacles_.emplace_back(obstacle); }

// The entry is only emptied here; steer erases it at its next run. Removing an agent therefore
// does not shift the other entries.
void NavigationSystem::remove_agent(NavMeshAgent& agent) {
    for (Entry& e : agents_)
        if (e.raw == &agent) {
            leave_crowd(e);
            e.raw = nullptr;
            e.agent.reset();
        }
    agent.system_ = nullptr;
}

// Safe to call for an agent that is not in the crowd or has no ticket, and for an entry whose
// component is gone; the crowd place and the ticket are given up in each case.
void NavigationSystem::leave_crowd(Entry& e) {
    if (e.crowd_index >= 0 && crowd_) crowd_->removeAgent(e.crowd_index);
    e.crowd_index = -1;
    if (planner_) planner_->cancel(e.plan);
    e.plan = 0;
    e.waiting_for_way = false;
    if (NavMeshAgent* a = e.agent.get()) {
        a->crowd_index_ = -1;
        a->desired_velocity_ = a->velocity_ = Vec3(0);
    }
}

std::optional<Vec3> NavigationSystem::sample_position(const Vec3& point, float radius, int area_mask) const {
    if (!mesh_) return std::nullopt;
    return mesh_->sample_position(point, radius, area_mask);
}

std::shared_ptr<const NavTriangulation> NavigationSystem::triangulation() const {
    return mesh_ ? mesh_->triangulation() : nullptr;
}

// Places an agent on the nearest polygon its area mask allows and adds it to the crowd. On false
// the entry has no crowd index, so steer tries again at its next step.
bool NavigationSystem::join_crowd(Entry& e) {
    NavMeshAgent& a = *e.agent;
    dtCrowdAgentParams p{};
    // The crowd was initialised for radii up to max_agent_radius, so a larger agent is treated as
    // one of that size.
    p.radius = std::clamp(a.radius, 0.05f, max_agent_radius);
    p.height = std::max(0.1f, a.height);
    p.maxAcceleration = std::max(0.1f, a.acceleration);
    p.maxSpeed = a.stopped_ ? 0.0f : std::max(0.0f, a.speed);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = a.cheap_steering ? cheap_steering_flags : full_steering_flags;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    const Vec3 at = a.transform().position();
    dtQueryFilter filter;
    // Bit a of the mask lets in area a; nav_all_areas, being -1, becomes 0xffff and admits all 16.
    filter.setIncludeFlags(static_cast<unsigned short>(a.area_mask & 0xffff));
    const float pos[3] = {at.x, at.y, at.z};
    float nearest[3];
    dtPolyRef ref = 0;
    mesh_->query().findNearestPoly(pos, find_extents, &filter, &ref, nearest);
    if (!ref) {
        // Off the mesh: no path can start here; tried again next step.
        a.off_mesh_ = true;
        a.requested_ = false;
        return false;
    }
    a.off_mesh_ = false;
    // A negative index means the crowd is full. Doubling its capacity throws everyone out,
    // including agents already handled in this step: those rejoin at the next one, later entries
    // still in this one.
    int index = crowd_->addAgent(nearest, &p);
    if (index < 0) {
        make_crowd(crowd_capacity_ * 2);  // every agent rejoins
        if (!crowd_) return false;
        return false;
    }
    e.crowd_index = index;
    a.crowd_index_ = index;
    a.next_position_ = vec(nearest);
    // A new crowd agent knows no target, so a destination set earlier, or before the crowd was
    // replaced, has to be asked for again.
    if (a.has_destination_) a.destination_dirty_ = true;
    return true;
}

void NavigationSystem::late_step() {
    // The frame the worker's mesh is taken in is recorded, and replayed.
    if (job_ && replay::session().worker_ready(job_->done)) finish_job();
    if (wanted_ && !job_ && !mesh_) start_job();
    if (!mesh_ || !crowd_) return;
    // People change their minds slower than the frame rate: the crowd is
    // steered at most steer_rate times a second, for the time gone by.
    steer_owed_ += time().frame_delta();
    // The small tolerance keeps rounding from costing a frame: at 60 frames a second two frames
    // make about 0.0333 s, which should count as a full step and not wait for a third.
    if (steer_owed_ < 1.0f / steer_rate - 1e-4f) return;
    // The whole time owed goes into one step, so agents cover the same distance at any frame rate.
    const float dt = steer_owed_;
    steer_owed_ = 0.0f;
    steer(dt);
}

// One crowd step. The order matters: paths found are handed over before the crowd update that
// follows them, and obstacles are avoided after read_back, which writes the desired velocity that
// is bent.
void NavigationSystem::steer(float dt) {
    // Dropping dead entries first is what lets the loops below dereference e.agent unchecked.
    std::erase_if(agents_, [](const Entry& e) { return !e.agent; });
    int asking = planner_->waiting();
    // New requests count towards the budget beside the queued ones; stopped agents do not, as they
    // are not searched for.
    for (const Entry& e : agents_) asking += e.agent->destination_dirty_ && !e.agent->stopped_;
    // Quick searches draw on this first, in list order, and what remains goes to the queue. An
    // agent that finds it used up keeps its dirty flag and asks next step.
    int budget = NavPathPlanner::budget_for(asking);
    for (Entry& e : agents_) {
        NavMeshAgent& a = *e.agent;
        // An agent that is not live gives up its crowd place but keeps its entry, and joins again
        // when it is live.
        if (!a.is_live()) {
            leave_crowd(e);
            continue;
        }
        if (e.crowd_index < 0 && !join_crowd(e)) {
            // The crowd is null only when enlarging it failed; nothing below could run, for this
            // agent or the rest.
            if (!crowd_) return;
            continue;
        }
        const dtQueryFilter* filter = crowd_->getFilter(0);
        dtCrowdAgent* ag = crowd_->getEditableAgent(e.crowd_index);
        if (!ag || !ag->active) {
            e.crowd_index = -1;
            continue;
        }
        dtCrowdAgentParams p = ag->params;
        p.maxSpeed = a.stopped_ ? 0.0f : std::max(0.0f, a.speed);
        p.maxAcceleration = std::max(0.1f, a.acceleration);
        p.updateFlags = a.cheap_steering ? cheap_steering_flags : full_steering_flags;
        crowd_->updateAgentParameters(e.crowd_index, &p);
        if (a.stopped_) dtVset(ag->vel, 0, 0, 0);  // stands at once, not after braking

        // The agent follows the body.
        const SceneObject& o = a.object();
        if (a.update_position && a.moved_by_body()) {
            const Vec3 body = o.transform.position();
            const Vec3 was = vec(ag->npos);
            // Height is ignored, so a body that bounces or stands a little above the mesh does not
            // count as having moved.
            const Vec3 flat{body.x - was.x, 0, body.z - was.z};
            if (glm::length(flat) > teleport_distance) {
                const float pos[3] = {body.x, body.y, body.z};
                float nearest[3];
                dtPolyRef ref = 0;
                mesh_->query().findNearestPoly(pos, find_extents, filter, &ref, nearest);
                // With no mesh near the new place the crowd agent stays where it was, and
                // read_back steers the body towards it.
                if (ref) {
                    ag->corridor.reset(ref, nearest);
                    dtVcopy(ag->npos, nearest);
                    ag->boundary.reset();
                    ag->topologyOptTime = 0;
                    if (a.has_destination_) a.destination_dirty_ = true;
                }
            } else if (glm::length(flat) > 1e-4f) {
                const float pos[3] = {body.x, body.y, body.z};
                // A small move slides the corridor's start along the mesh, which may stop short of
                // the body; the agent takes the corridor's position so that the two agree.
                ag->corridor.movePosition(pos, &mesh_->query(), filter);
                dtVcopy(ag->npos, ag->corridor.getPos());
            }
        }
        // A stopped agent goes nowhere: its path is searched once it resumes.
        if (a.destination_dirty_ && !a.stopped_ && budget > 0 && ask_path(e, *ag, budget))
            a.destination_dirty_ = false;
        // The crowd's own replanning waits while the planner has the path.
        if (e.plan) ag->targetReplanTime = 0;
    }
    take_found_paths(budget);
    crowd_->update(dt, nullptr);
    for (Entry& e : agents_)
        if (e.agent && e.crowd_index >= 0) read_back(e, dt);
    avoid_obstacles();
}

// Starts the search for an agent's destination. True means the request is dealt with, be it
// answered, refused or queued; false leaves the destination dirty so that it is asked again.
bool NavigationSystem::ask_path(Entry& e, dtCrowdAgent& ag, int& budget) {
    NavMeshAgent& a = *e.agent;
    const float target[3] = {a.destination_.x, a.destination_.y, a.destination_.z};
    float nearest[3];
    dtPolyRef ref = 0;
    const float extents[3] = {std::max(1.0f, a.radius * 4), 4.0f, std::max(1.0f, a.radius * 4)};
    mesh_->query().findNearestPoly(target, extents, crowd_->getFilter(0), &ref, nearest);
    planner_->cancel(e.plan);
    // The old ticket belongs to an earlier destination; were it kept, its path could still be set
    // on the agent.
    e.plan = 0;
    e.waiting_for_way = false;
    // No polygon near the destination: the request ends here instead of being repeated each step.
    if (!ref) {
        crowd_->resetMoveTarget(e.crowd_index);
        a.has_destination_ = false;
        a.requested_ = false;
        return true;
    }
    a.destination_ = vec(nearest);
    // The crowd's target fields are filled in directly, with no path queue reference, so the
    // search is the planner's and not the crowd's.
    ag.targetRef = ref;
    dtVcopy(ag.targetPos, nearest);
    ag.targetPathqRef = DT_PATHQ_INVALID;
    ag.targetReplan = false;
    ag.targetReplanTime = 0;

    PathSearch search;
    search.start = ag.corridor.getFirstPoly();
    search.start_pos = vec(ag.npos);
    search.end = ref;
    search.end_pos = a.destination_;
    if (!search.start) return false;  // no place on the mesh yet: asked again next step
    const FoundPath quick = planner_->quick(search, budget);
    if (quick.complete) {
        if (quick.polys.empty())
            ag.targetState = DT_CROWDAGENT_TARGET_FAILED;
        else
            set_path(ag, quick);
        return true;
    }
    // The rest is searched from where the start of the way ends.
    if (quick.polys.size() > 1) {
        set_path(ag, quick);
    } else {
        // resetMoveTarget also clears the target, which set_path needs when the whole path
        // arrives, so it is put back straight after. The corridor shrinks to the agent's own
        // polygon, from which the queued search then starts.
        crowd_->resetMoveTarget(e.crowd_index);
        ag.targetRef = ref;
        dtVcopy(ag.targetPos, nearest);
        ag.corridor.reset(search.start, ag.npos);
        e.waiting_for_way = true;
    }
    search.start = ag.corridor.getLastPoly();
    search.start_pos = vec(ag.corridor.getTarget());
    e.plan = planner_->submit(search);
    return true;
}

void NavigationSystem::take_found_paths(int budget) {
    found_.clear();
    planner_->update(budget, found_);
    for (const FoundPath& found : found_)
        for (Entry& e : agents_) {
            // Tickets are unique and a cancelled one is removed from the queue, so at most one
            // entry matches; an entry without a plan holds 0 and matches none.
            if (e.plan != found.ticket) continue;
            e.plan = 0;
            e.waiting_for_way = false;
            dtCrowdAgent* ag = e.crowd_index >= 0 ? crowd_->getEditableAgent(e.crowd_index) : nullptr;
            if (!ag || !ag->active) break;
            if (found.polys.empty()) {
                ag->targetState = DT_CROWDAGENT_TARGET_FAILED;
                break;
            }
            // The agent walked on along the start of its way meanwhile.
            const int n = ag->corridor.getPathCount();
            const dtPolyRef* walked = ag->corridor.getPath();
            // The queued search began at the last polygon of the corridor. If that is no longer
            // its end, the two parts do not join up.
            if (n == 0 || walked[n - 1] != found.polys.front()) {
                e.agent->destination_dirty_ = true;  // somewhere else now: ask again
                break;
            }
            FoundPath whole = found;
            // The shared polygon is left out once: a corridor A B C and a found path C D E give A
            // B C D E.
            whole.polys.insert(whole.polys.begin(), walked, walked + n - 1);
            set_path(*ag, whole);
            break;
        }
}

// Makes a path the agent's corridor and marks its target valid. The path must not be empty, as its
// last polygon is read; the callers see to that.
void NavigationSystem::set_path(dtCrowdAgent& ag, const FoundPath& found) {
    std::vector<dtPolyRef> polys = found.polys;
    // Out and back again over the same polygon is no way to go.
    for (std::size_t j = 1; j + 1 < polys.size();) {
        if (polys[j - 1] == polys[j + 1]) {
            polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j), polys.begin() + static_cast<std::ptrdiff_t>(j) + 2);
            // Steps back one place because an erasure can bring a new pair together: A B C B A D
            // first becomes A B A D, then A D.
            j = j > 1 ? j - 1 : 1;
        } else {
            ++j;
        }
    }
    if (polys.size() >= static_cast<std::size_t>(NavPathPlanner::most_polys))
        polys.resize(NavPathPlanner::most_polys - 1);  // the corridor's room
    float end[3];
    dtVcopy(end, ag.targetPos);
    // A path that ends elsewhere than the target's polygon, being partial, cut short or only the
    // start of the way, gets the point of its last polygon closest to the target as its end.
    if (polys.back() != ag.targetRef) mesh_->query().closestPointOnPoly(polys.back(), ag.targetPos, end, nullptr);
    ag.corridor.setCorridor(end, polys.data(), static_cast<int>(polys.size()));
    ag.boundary.reset();
    ag.partial = found.partial || polys.back() != ag.targetRef;
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
    ag.targetReplanTime = 0;
}

void NavigationSystem::avoid_obstacles() {
    if (obstacles_.empty()) return;
    avoidance_.gather(obstacles_);
    if (avoidance_.empty()) return;
    const dtObstacleAvoidanceParams& params = *crowd_->getObstacleAvoidanceParams(0);
    for (Entry& e : agents_) {
        NavMeshAgent* a = e.agent.get();
        // An agent that is stopped or hardly wants to move is left alone, so obstacles do not set
        // it going.
        if (!a || e.crowd_index < 0 || a->stopped_ || glm::length(a->desired_velocity_) < 0.05f) continue;
        const Vec3 at = a->moved_by_body() ? a->object().transform.position() : a->next_position_;
        a->desired_velocity_ = avoidance_.bend(at, a->radius, a->speed, a->velocity_, a->desired_velocity_, params);
    }
}

void NavigationSystem::read_back(Entry& e, float dt) {
    NavMeshAgent& a = *e.agent;
    const dtCrowdAgent* ag = crowd_->getAgent(e.crowd_index);
    if (!ag || !ag->active) return;
    a.next_position_ = vec(ag->npos);
    a.velocity_ = vec(ag->vel);
    a.desired_velocity_ = vec(ag->nvel);
    const bool pending = a.destination_dirty_ || e.waiting_for_way || path_state_pending(ag->targetState);
    // Only cleared here: a request stays open while it is still to be asked, queued or being
    // answered.
    if (!pending) a.requested_ = false;
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        a.has_destination_ = false;
        a.remaining_distance_ = 0;
        a.desired_velocity_ = Vec3(0);
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        float left = 0;
        Vec3 from = vec(ag->npos);
        for (int i = 0; i < ag->ncorners; ++i) {
            const Vec3 c = vec(&ag->cornerVerts[i * 3]);
            left += glm::length(c - from);
            from = c;
        }
        const bool reaches_end = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
        // The crowd knows only the next few corners. If they stop short of the end, the rest is
        // taken as a straight line, so on a winding way the distance is an underestimate.
        if (!reaches_end) left += glm::length(a.destination_ - from);
        a.remaining_distance_ = left;
        // The agent's radius is the least distance that counts as arrived: with a stopping
        // distance of 0 and a radius of 0.5, it arrives within 0.5 m.
        if (reaches_end && left <= std::max(a.stopping_distance, a.radius)) {
            a.desired_velocity_ = Vec3(0);
            if (e.plan) {
                // At the end of the start of its way: waits for the rest.
                e.waiting_for_way = true;
                // The pending test above ran before waiting_for_way was set and may just have
                // cleared this, so it is set again.
                a.requested_ = true;
            } else {
                crowd_->resetMoveTarget(e.crowd_index);
            }
        }
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_NONE) {
        a.desired_velocity_ = Vec3(0);
    }
    SceneObject& o = a.object();
    const bool body_moves = a.moved_by_body();
    // A body pushed off the mesh (by a bump, a kerb, another body) is steered
    // back onto it: the agent stands where the mesh lets it, the body follows.
    if (body_moves && a.update_position && glm::length(a.desired_velocity_) > 0.01f) {
        const Vec3 body = o.transform.position();
        const Vec3 back{a.next_position_.x - body.x, 0, a.next_position_.z - body.z};
        // Gaps up to 5 cm are tolerated, so small differences between body and agent do not
        // disturb the course.
        if (glm::length(back) > 0.05f) {
            Vec3 v = a.desired_velocity_ + back * return_gain;
            const float len = glm::length(v), most = std::max(a.speed, 0.1f);
            // A body 0.5 m off gets 2 m/s towards the mesh on top of its course; the sum is then
            // scaled down to the agent's speed.
            if (len > most) v *= most / len;
            a.desired_velocity_ = v;
        }
    }
    if (a.stopped_) a.desired_velocity_ = Vec3(0);

    if (a.update_position && !body_moves) o.transform.set_position(a.next_position_);
    const Vec3 v{a.velocity_.x, 0, a.velocity_.z};
    // Below 0.1 m/s the direction of the velocity says little, so the agent keeps its facing.
    if (a.update_rotation && glm::length(v) > 0.1f) {
        // Heading 0 looks along +z and 90 along +x, hence x before z.
        const float target = glm::degrees(std::atan2(v.x, v.z));
        const float current = o.transform.euler_angles().y;
        const float step = a.angular_speed * dt;
        // Limits the turn to what the angular speed allows in this step: 120 degrees a second over
        // 1/30 s is at most 4 degrees either way.
        const float turn = std::clamp(wrap_degrees(target - current), -step, step);
        const Quat q = quat_from_euler({0, current + turn, 0});
        if (body_moves)
            a.body_->move_rotation(q);
        else
            o.transform.set_rotation(q);
    }
}

}  // namespace engine
