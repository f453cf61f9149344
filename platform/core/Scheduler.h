#pragma once
// Scheduler: operations scheduled by name (Component::Invoke / InvokeRepeating).
//
// Due operations run in frame step 4, earliest due first, then in the order they were scheduled.
// A repeating operation runs at most once per frame; its next due time is its last due time plus
// the period. Which operations run and when they are dropped: the lifecycle rules in Component.h.
// Cancelling also reaches operations that are due in the
// frame but have not run yet, and a one-shot operation no longer counts as scheduled while it runs.
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
struct OperationInfo;

class Scheduler {
public:
    void Schedule(Component& c, const OperationInfo& op, double due, double period);
    void Cancel(const Component& c);
    void Cancel(const Component& c, std::string_view operation);
    bool IsScheduled(const Component& c) const;
    bool IsScheduled(const Component& c, std::string_view operation) const;
    void RunDue(double now);
    void Clear() {
        entries_.clear();
        due_.clear();
        keys_.clear();
    }

private:
    struct Entry {
        HandlePtr target;
        const OperationInfo* op;
        double due;
        double period;  // 0: once
        uint64_t order;
        bool cancelled = false;  // in due_: cancelled, or already taken to run
    };
    struct Key {
        uint64_t due;  // the due time's bits, in the same order
        uint32_t at;   // in due_
    };
    void RadixSortKeys();
    std::vector<Entry> entries_;
    std::vector<Entry> due_;  // taken out by RunDue
    std::vector<Key> keys_;   // due_ in running order
    std::vector<Key> spareKeys_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
