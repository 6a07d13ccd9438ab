#pragma once
// The scene's navigation: builds the mesh from the walkable geometry the
// content marks (NavigationArea), answers samples, and steers every agent
// up to 30 times a second (DetourCrowd), round each other and round the
// obstacles (cars) near them.
//
// Building never holds up a frame in the game: the geometry is taken on the
// main thread, the tiles are built on a worker thread or read from the mesh
// cache, and the mesh joins the scene at the end of the frame they are done.
// Headless runs and tests build in the frame that asks (blocking), so that
// a script or a test sees the same frames every run.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene_system.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_obstacle_avoidance.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavPathPlanner;
struct FoundPath;
class Scene;

enum class NavBuildMode { background, blocking };

struct NavBuildReport {
    double collect_ms = 0;  // main thread
    double build_ms = 0;    // worker (or the cache read)
    double install_ms = 0;  // main thread: the tiles made a mesh, the crowd made
    bool from_cache = false;
    int triangles = 0;
    int tiles = 0;
};

class NavigationSystem : public SceneSystem {
public:
    explicit NavigationSystem(Scene& scene);
    ~NavigationSystem() override;

    // The mode every new scene's navigation starts with.
    static void set_default_build_mode(NavBuildMode mode);
    static NavBuildMode default_build_mode();

    NavMeshBuildSettings settings;
    NavBuildMode mode;

    // Asks for the mesh; the build starts at the end of this frame.
    void request_build() { wanted_ = true; }
    // Takes the geometry and builds (or reads) the mesh at once.
    void build_now();
    bool ready() const { return mesh_ != nullptr; }
    bool building() const { return job_ != nullptr; }
    // Set when a build found no walkable geometry.
    bool failed() const { return failed_; }
    const NavMesh* mesh() const { return mesh_.get(); }
    const NavBuildReport& report() const { return report_; }

    // Nothing until the mesh is ready.
    std::optional<Vec3> sample_position(const Vec3& point, float radius, int area_mask) const;
    std::shared_ptr<const NavTriangulation> triangulation() const;

    void late_step() override;

    int agent_count() const;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    struct Job;
    struct Entry {
        Ref<NavMeshAgent> agent;
        NavMeshAgent* raw = nullptr;
        int crowd_index = -1;
        std::uint64_t plan = 0;     // the whole path, searched in the planner
        bool waiting_for_way = false;  // nothing to walk on until it comes
    };

    void add_agent(NavMeshAgent& agent);
    void add_obstacle(NavMeshObstacle& obstacle);
    // Bends the agents' desired velocities round the obstacles near them.
    void avoid_obstacles();
    void remove_agent(NavMeshAgent& agent);
    void start_job();
    void finish_job();
    void install(std::shared_ptr<const NavTileSet> tiles);
    void make_crowd(int capacity);
    bool join_crowd(Entry& e);
    void leave_crowd(Entry& e);
    void steer(float dt);
    // A new destination: its path, or the start of it with the rest queued.
    // False when it cannot be asked yet (asked again next step).
    bool ask_path(Entry& e, dtCrowdAgent& ag, int& budget);
    void take_found_paths(int budget);
    // Puts the path on the agent's corridor; its first polygon is where the
    // agent's corridor ends (a queued path) or starts (a quick one).
    void set_path(dtCrowdAgent& ag, const FoundPath& found);
    void read_back(Entry& e, float dt);

    Scene& scene_;
    bool wanted_ = false;
    bool failed_ = false;
    std::shared_ptr<Job> job_;
    std::thread worker_;
    std::unique_ptr<NavMesh> mesh_;
    dtCrowd* crowd_ = nullptr;
    int crowd_capacity_ = 0;
    float steer_owed_ = 0.0f;  // seconds since the crowd was last steered
    std::vector<Entry> agents_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;
    NavObstacleAvoidance avoidance_;
    std::unique_ptr<NavPathPlanner> planner_;
    std::vector<FoundPath> found_;
    NavBuildReport report_;
};

// The scene's navigation, made on first use.
NavigationSystem& navigation(Scene& scene);

}  // namespace engine
