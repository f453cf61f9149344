#pragma once
// The simulated analytics back-end: the operations the game uses (dependency check, collection
// switch, events with typed parameters) and the controls the runner and tests set it up with.
//
// Dependency check: CheckDependenciesAsync() hands the check to a worker thread and answers the
// status set with SetDependencyStatus (or raises the error set with FailDependencyChecks), both as
// they were when the check was requested. The back-end collects finished checks at the start of the
// next frame and the waiting task resumes on the main thread at that frame's end (World::Post), so a
// check requested during frame N always completes at the end of frame N + 1.
//
// Collection is off when an application run starts, until the game turns it on. Every LogEvent call
// counts towards Count(name) (from process start, across runs). An event logged while collection is
// on is accepted: appended as one JSON object per line to analytics.jsonl in the save folder.
//
// Every request is one trace line of kind Analytics: `dependency check requested`,
// `dependency check: Missing`, `dependency check failed: WHAT`, `collection on`,
// `event GetKey`, `event Score {level: 3, name: "Sam"}`, with ` (collection off: not recorded)`
// after an event that was not accepted. Main thread only, except where a function says otherwise.
#include "platform/core/Task.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The outcome of a dependency check: 0 is available, any other value a named failure.
enum class DependencyStatus {
    Available = 0,
    Missing,
    Disabled,
    Outdated,
    Updating,
    NoPermission,
    Invalid,
    Unknown,
};

std::string_view DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);  // by exact name
std::string DependencyStatusNames();  // "Available, Missing, ..." for messages

// A named value of an event: text, 64-bit integer or double.
struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;
    std::string name;
    Value value;

    static AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static AnalyticsParameter Integer(std::string name, int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Number(std::string name, double value) { return {std::move(name), value}; }
    bool operator==(const AnalyticsParameter&) const = default;
};

class Analytics {
public:
    // ---- what the game uses
    static Task<DependencyStatus> CheckDependenciesAsync();
    static void SetAnalyticsCollectionEnabled(bool on);
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    // ---- the runner and tests
    // Events are appended to FOLDER/analytics.jsonl; an empty path keeps them in memory only.
    static void SetSaveFolder(const std::filesystem::path& folder);
    static std::filesystem::path logFile();  // empty when there is no save folder
    static void SetDependencyStatus(DependencyStatus status);
    static DependencyStatus dependencyStatus();
    // The runner's `analytics available` and `analytics status NAME` (false for a name that is not
    // a status: see DependencyStatusNames).
    static void SetAvailable();
    static bool SetStatus(std::string_view name);
    // Checks requested from now on raise this error instead of answering; empty: they answer.
    static void FailDependencyChecks(std::string error);
    // The runner's `analytics.count.NAME`: events of that name logged since the process started.
    static int Count(std::string_view name);
    // The event names logged since the process started (or the last Reset), sorted.
    static std::vector<std::string> CountedNames();
    static bool collectionEnabled();
    // Tests: available, no failure, no counts, collection off, no save folder, no pending checks.
    static void Reset();

    // Takes the back-end into the frame (finished checks, run start and end). Done by
    // RegisterAnalyticsTypes; safe to call more than once.
    static void Install();
};

}  // namespace engine
