#pragma once
// Starts the analytics back-end: checks its dependencies and turns collection on once they are
// available. After one successful start nothing is checked again in that application run.
#include "platform/core/Task.h"
#include "platform/core/ClassState.h"

namespace CustomAnalytics {

class FirebaseBootstraper {
public:
    // Finishes normally whatever the status; only an error raised by the check itself fails it.
    static engine::Task<> InitializeFirebaseAsync();

private:
    static inline engine::ClassState<bool> _isInitialized{false};  // never cleared within a run
};

}  // namespace CustomAnalytics
