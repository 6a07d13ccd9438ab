/*
 * Runs sliced Detour searches over one mesh with two query objects: one answers a new request on
 * the spot, the other works through a queue of tickets. A sliced search keeps its state inside its
 * query object, so a quick search between two updates leaves the half-done head of the queue
 * untouched. Only the front request is ever in progress, and head_started_ tells whether the
 * queue's query holds its state. Both routes end in finish, which turns the query's result into a
 * FoundPath.
 */
#include "platform/navigation/nav_path_planner.h"

#include <algorithm>

namespace engine {

namespace {
// Nodes a search may open: as many as the crowd's own path queue.
constexpr int search_nodes = 4096;
constexpr int quick_nodes = 256;
}  // namespace

NavPathPlanner::NavPathPlanner(const dtNavMesh& mesh, const dtQueryFilter& filter) : filter_(filter) {
    quick_query_ = dtAllocNavMeshQuery();
    query_ = dtAllocNavMeshQuery();
    quick_query_->init(&mesh, quick_nodes);
    query_->init(&mesh, search_nodes);
}

NavPathPlanner::~NavPathPlanner() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMeshQuery(quick_query_);
}

// With 4 requests waiting this gives 1000 + 4 * 250 = 2000 steps; from 28 on it stays at 8000.
int NavPathPlanner::budget_for(int waiting) {
    return std::min(most_budget, base_budget + budget_per_waiting * waiting);
}

FoundPath NavPathPlanner::finish(dtNavMeshQuery& q, PathTicket ticket, dtStatus status) {
    FoundPath found;
    found.ticket = ticket;
    if (dtStatusFailed(status)) return found;
    dtPolyRef polys[most_polys];
    int n = 0;
    // Finalizing a search still in progress yields the way to the node nearest the goal so far,
    // which is how quick gets the start of a long path.
    status = q.finalizeSlicedFindPath(polys, &n, most_polys);
    if (dtStatusFailed(status) || n == 0) return found;
    found.polys.assign(polys, polys + n);
    found.partial = dtStatusDetail(status, DT_PARTIAL_RESULT);
    return found;
}

FoundPath NavPathPlanner::quick(const PathSearch& s, int& budget) {
    const float from[3] = {s.start_pos.x, s.start_pos.y, s.start_pos.z};
    const float to[3] = {s.end_pos.x, s.end_pos.y, s.end_pos.z};
    dtStatus status = quick_query_->initSlicedFindPath(s.start, s.end, from, to, &filter_);
    int used = 0;
    if (dtStatusInProgress(status)) status = quick_query_->updateSlicedFindPath(std::max(1, quick_steps), &used);
    // At least one step is charged even if the search failed at once, so a crowd of hopeless
    // requests still uses up the budget.
    budget -= std::max(1, used);
    FoundPath found = finish(*quick_query_, 0, status);
    if (dtStatusInProgress(status)) found.complete = false;
    return found;
}

PathTicket NavPathPlanner::submit(const PathSearch& s) {
    queue_.push_back({next_ticket_, s});
    return next_ticket_++;
}

void NavPathPlanner::cancel(PathTicket ticket) {
    // Ticket 0 stands for no request; real tickets start at 1.
    if (!ticket) return;
    const auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.ticket == ticket; });
    if (it == queue_.end()) return;
    // The query still holds the cancelled search, so the next head must be initialised afresh
    // rather than continued.
    if (it == queue_.begin()) head_started_ = false;
    queue_.erase(it);
}

void NavPathPlanner::clear() {
    queue_.clear();
    head_started_ = false;
}

void NavPathPlanner::update(int budget, std::vector<FoundPath>& done) {
    while (budget > 0 && !queue_.empty()) {
        const Queued& head = queue_.front();
        dtStatus status = DT_IN_PROGRESS;
        if (!head_started_) {
            const PathSearch& s = head.search;
            const float from[3] = {s.start_pos.x, s.start_pos.y, s.start_pos.z};
            const float to[3] = {s.end_pos.x, s.end_pos.y, s.end_pos.z};
            status = query_->initSlicedFindPath(s.start, s.end, from, to, &filter_);
            head_started_ = true;
            --budget;
        }
        if (dtStatusInProgress(status)) {
            int used = 0;
            status = query_->updateSlicedFindPath(budget, &used);
            budget -= std::max(1, used);
        }
        // The head stays in front with head_started_ set, so the next call skips the
        // initialisation and continues the same search.
        if (dtStatusInProgress(status)) return;  // goes on next step
        done.push_back(finish(*query_, head.ticket, status));
        queue_.pop_front();
        head_started_ = false;
    }
}

}  // namespace engine
