#pragma once
// The components a scene calls for one hook (start, fixed update, update,
// late update), in creation order. Components of hidden objects are parked
// out of it and put back in their place when shown, also while it runs.
// A class found not to have the hook is remembered: its components leave
// the list and never join it (a disabled one is never called, so it could
// not find out by itself).

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/component.h"

namespace engine {

class HookList {
public:
    explicit HookList(unsigned char bit) : bit_(bit) {}

    bool contains(const Component& c) const { return (c.listed_ & bit_) != 0; }

    void push_back(Component& c) {
        items_.push_back(&c);
        c.listed_ |= bit_;
    }

    // Back in creation order. While the list runs, one put back behind the
    // component being called waits for the next run; one ahead of it is called
    // in this run.
    void put_back(Component& c) {
        if (contains(c)) return;
        const auto at = std::lower_bound(items_.begin(), items_.end(), &c,
                                         [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        const auto place = static_cast<std::size_t>(at - items_.begin());
        items_.insert(at, &c);
        c.listed_ |= bit_;
        if (!running_) return;
        if (place <= index_) ++index_;
        if (place <= end_) ++end_;
    }

    // f(c) for each component listed when the run began, and those put back
    // ahead of the one being called.
    template <typename F>
    void run(F&& f) {
        running_ = true;
        end_ = items_.size();
        for (index_ = 0; index_ < end_ && index_ < items_.size(); ++index_) f(*items_[index_]);
        running_ = false;
    }

    template <typename Pred>
    void remove_if(Pred pred) {
        std::erase_if(items_, [&](Component* c) {
            if (!pred(*c)) return false;
            c->listed_ &= static_cast<unsigned char>(~bit_);
            return true;
        });
    }

    std::size_t size() const { return items_.size(); }

    // By the component's own class (Component::type_index).
    void mark_class_lacking(const Component& c) {
        const int type = c.type_index();
        if (type < 0) return;
        if (static_cast<std::size_t>(type) >= class_lacks_.size()) class_lacks_.resize(type + 1, false);
        class_lacks_[type] = true;
    }
    bool class_lacks(const Component& c) const {
        const int type = c.type_index();
        return type >= 0 && static_cast<std::size_t>(type) < class_lacks_.size() && class_lacks_[type];
    }

private:
    std::vector<Component*> items_;
    unsigned char bit_;
    bool running_ = false;
    std::size_t index_ = 0;
    std::size_t end_ = 0;
    std::vector<bool> class_lacks_;
};

}  // namespace engine
