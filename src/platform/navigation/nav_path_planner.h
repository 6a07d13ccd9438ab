#pragma once
// The agents' path searches, a slice at a time. A new request first gets a
// short search: a trip that it finishes is answered at once, a longer one
// gets the start of its path so that the agent can set off. The whole path
// is then searched in the queue, first come first served, within a budget of
// search steps per crowd step that grows with the number of requests
// waiting, so that a street where everybody asks at once is answered within
// a few steps and a quiet one costs little.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace engine {

using PathTicket = std::uint64_t;

struct PathSearch {
    dtPolyRef start = 0, end = 0;
    Vec3 start_pos{0}, end_pos{0};
};

struct FoundPath {
    PathTicket ticket = 0;
    std::vector<dtPolyRef> polys;  // empty when the search failed
    bool partial = false;          // ends short of the goal (too far, or no way)
    bool complete = true;          // the search is over: nothing better will come
};

class NavPathPlanner {
public:
    // Search steps (one polygon each) per crowd step.
    static constexpr int base_budget = 1000;
    static constexpr int budget_per_waiting = 250;
    static constexpr int most_budget = 8000;
    // The short search a new request gets at once.
    static constexpr int quick_steps = 48;
    // The most polygons a path holds (the crowd's corridor holds as many).
    static constexpr int most_polys = 256;

    NavPathPlanner(const dtNavMesh& mesh, const dtQueryFilter& filter);
    ~NavPathPlanner();
    NavPathPlanner(const NavPathPlanner&) = delete;
    NavPathPlanner& operator=(const NavPathPlanner&) = delete;

    // The budget of a crowd step with this many requests waiting.
    static int budget_for(int waiting);

    // The short search; the steps it used are taken from `budget`. Complete
    // when it is over, else the start of the way found so far.
    FoundPath quick(const PathSearch& s, int& budget);

    PathTicket submit(const PathSearch& s);
    void cancel(PathTicket ticket);
    void clear();
    int waiting() const { return static_cast<int>(queue_.size()); }

    // Searches the queue for up to `budget` steps; the finished ones are
    // appended to `done`.
    void update(int budget, std::vector<FoundPath>& done);

private:
    struct Queued {
        PathTicket ticket;
        PathSearch search;
    };
    FoundPath finish(dtNavMeshQuery& q, PathTicket ticket, dtStatus status);

    dtQueryFilter filter_;
    dtNavMeshQuery* quick_query_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::deque<Queued> queue_;
    bool head_started_ = false;
    PathTicket next_ticket_ = 1;
};

}  // namespace engine
