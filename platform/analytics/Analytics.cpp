/*
 * Simulates an analytics SDK behind static calls that share one AnalyticsSystem. A dependency
 * check runs on a worker thread, waits in `requested` and is completed by the next BeginFrame,
 * which moves it to `delivered` until its coroutine has resumed. Events are counted by name and
 * traced; with collection on and a save folder set, they are also appended to a file as JSON
 * lines. Settings and counts survive application runs, while a run's start turns collection off
 * and cancels checks. Reset clears all of it.
 */
#include "platform/analytics/Analytics.h"

#include "platform/core/Debug.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <utility>

namespace engine {
// A named namespace, not an anonymous one: the dependency check's coroutine frame holds these types.
namespace analytics_simulator {

// Naming, parsing and listing all use this table, so a new status needs a row here and a larger
// size.
constexpr NameTable<DependencyStatus, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::Missing, "Missing"},
    {DependencyStatus::Disabled, "Disabled"},
    {DependencyStatus::Outdated, "Outdated"},
    {DependencyStatus::Updating, "Updating"},
    {DependencyStatus::NoPermission, "NoPermission"},
    {DependencyStatus::Invalid, "Invalid"},
    {DependencyStatus::Unknown, "Unknown"},
}};

// Pairs the worker's result with the completion the coroutine awaits. It is shared because both
// the coroutine frame and the system's lists hold it.
struct PendingCheck {
    std::future<DependencyStatus> work;
    TaskCompletion<DependencyStatus> done;
};

class AnalyticsSystem final : public EngineSystem {
public:
    // Simulator settings, kept across application runs like the device's.
    DependencyStatus status = DependencyStatus::Available;
    // When not empty, checks throw this text and `status` is not reported.
    std::string failure;
    std::filesystem::path saveFolder;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> counts;
    // State of the current run.
    bool collection = false;
    std::vector<std::shared_ptr<PendingCheck>> requested;  // waiting for the next frame
    std::vector<std::shared_ptr<PendingCheck>> delivered;  // resuming at the end of this frame

    void RunStarted() override {
        collection = false;
        CancelAll();
    }
    void BeginFrame() override {
        delivered.clear();  // their posted resumptions ran at the end of the last frame
        // Moved out first, so a check requested during the loop lands in the emptied list and
        // waits for the following frame.
        auto due = std::move(requested);
        requested.clear();
        for (auto& check : due) {
            try {
                // Blocks until the worker is done and rethrows its exception, so the check
                // completes in this frame however slow the thread was.
                const DependencyStatus s = check->work.get();
                Trace::Emit(TraceKind::Analytics, "dependency check: " + std::string(DependencyStatusName(s)));
                check->done.SetResult(s);
            } catch (const std::exception& e) {
                Trace::Emit(TraceKind::Analytics, std::string("dependency check failed: ") + e.what());
                check->done.SetException(std::current_exception());
            }
            // Kept for one more frame, so that CancelAll can still reach a check that has its
            // result but has not resumed yet.
            delivered.push_back(std::move(check));
        }
    }
    void RunEnded() override { CancelAll(); }

    // The tasks waiting on checks unwind now; nothing of the ended run resumes later.
    void CancelAll() {
        // Both lists are emptied before the first Cancel, so code that unwinds from it cannot
        // alter the vector being walked.
        auto all = std::move(requested);
        requested.clear();
        for (auto& c : delivered) all.push_back(std::move(c));
        delivered.clear();
        for (auto& check : all) {
            // Delivered checks have had their future consumed by get(), which leaves it invalid;
            // the others are waited for, so no worker runs on past this point.
            if (check->work.valid()) check->work.wait();
            check->done.Cancel();
        }
    }
};

AnalyticsSystem& System() {
    static AnalyticsSystem system;
    return system;
}

// JSON text with the escapes JSON requires; other bytes (UTF-8) pass as they are.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Unsigned matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and be
    // caught by the control-character test.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) out += fmt::format("\\u{:04x}", c);
                else out += static_cast<char>(c);
        }
    }
    out += '"';
}

// Builds one complete line per event: "level" with n = 3 at 1.5 seconds gives
// {"time":1.5,"event":"level","parameters":{"n":3}}. Without parameters the inner object is {}.
std::string JsonLine(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string out = "{\"time\":" + fmt::format("{}", Time::realtimeSinceStartup) + ",\"event\":";
    AppendJsonString(out, name);
    out += ",\"parameters\":{";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) out += ',';
        AppendJsonString(out, parameters[i].name);
        out += ':';
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) AppendJsonString(out, v);
                else if constexpr (std::is_same_v<V, int64_t>) out += std::to_string(v);
                else out += std::isfinite(v) ? fmt::format("{}", v) : "null";  // JSON has no NaN or infinity
            },
            parameters[i].value);
    }
    out += "}}\n";
    return out;
}

// The readable form for the trace, such as event level {n: 3}. String values are still escaped, so
// a line break inside one does not split the entry.
std::string Describe(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string out = "event " + std::string(name);
    if (parameters.empty()) return out;
    out += " {";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) out += ", ";
        out += parameters[i].name + ": ";
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) AppendJsonString(out, v);
                else if constexpr (std::is_same_v<V, int64_t>) out += std::to_string(v);
                else out += FormatNumber(v);
            },
            parameters[i].value);
    }
    return out + "}";
}

}  // namespace analytics_simulator
using namespace analytics_simulator;

std::string_view DependencyStatusName(DependencyStatus status) { return NameOf(kStatusNames, status, "Unknown"); }

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) { return ParseName(kStatusNames, name); }

std::string DependencyStatusNames() { return NamesOf(kStatusNames); }

void Analytics::Install() { World::Current().AddSystem(System()); }

Task<DependencyStatus> Analytics::CheckDependenciesAsync() {
    // The check is completed only by the system's BeginFrame, so the system has to be in the world
    // before anything awaits.
    Install();
    AnalyticsSystem& system = System();
    auto check = std::make_shared<PendingCheck>();
    // Status and failure are copied at the request: later changes affect later checks only, and
    // the worker never reads state the main thread may write.
    check->work = std::async(std::launch::async, [status = system.status, failure = system.failure] {
        if (!failure.empty()) throw std::runtime_error(failure);
        return status;
    });
    system.requested.push_back(check);
    Trace::Emit(TraceKind::Analytics, "dependency check requested");
    co_return co_await check->done;
}

void Analytics::SetAnalyticsCollectionEnabled(bool on) {
    System().collection = on;
    Trace::Emit(TraceKind::Analytics, on ? "collection on" : "collection off");
}

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    AnalyticsSystem& system = System();
    auto it = system.counts.find(name);
    if (it == system.counts.end()) it = system.counts.emplace(std::string(name), 0).first;
    // Counted before the collection test, so Count includes events that were not recorded.
    ++it->second;

    if (!system.collection) {
        Trace::Emit(TraceKind::Analytics, Describe(name, parameters) + " (collection off: not recorded)");
        return;
    }
    Trace::Emit(TraceKind::Analytics, Describe(name, parameters));
    if (system.saveFolder.empty()) return;
    const std::filesystem::path file = logFile();
    // Append mode keeps earlier lines, and binary mode stops Windows from turning \n into \r\n.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << JsonLine(name, parameters);
    // Pushes the buffered text out now, so that a failed write shows up in the test below rather
    // than going unnoticed in the destructor.
    out.flush();
    if (!out) Debug::LogError("analytics: cannot append to " + file.string());
}

void Analytics::SetSaveFolder(const std::filesystem::path& folder) { System().saveFolder = folder; }

std::filesystem::path Analytics::logFile() {
    const auto& folder = System().saveFolder;
    return folder.empty() ? std::filesystem::path() : folder / "analytics.jsonl";
}

void Analytics::SetDependencyStatus(DependencyStatus status) { System().status = status; }
DependencyStatus Analytics::dependencyStatus() { return System().status; }
void Analytics::SetAvailable() { SetDependencyStatus(DependencyStatus::Available); }

bool Analytics::SetStatus(std::string_view name) {
    const auto status = ParseDependencyStatus(name);
    // An unknown name leaves the current status as it was.
    if (!status) return false;
    SetDependencyStatus(*status);
    return true;
}

void Analytics::FailDependencyChecks(std::string error) { System().failure = std::move(error); }

int Analytics::Count(std::string_view name) {
    const auto& counts = System().counts;
    auto it = counts.find(name);
    // Asking for a name that was never logged yields 0 and does not add it to the map.
    return it == counts.end() ? 0 : it->second;
}

std::vector<std::string> Analytics::CountedNames() {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted.
    for (const auto& [n, c] : System().counts) out.push_back(n);
    return out;
}

bool Analytics::collectionEnabled() { return System().collection; }

void Analytics::Reset() {
    AnalyticsSystem& system = System();
    // Cancels pending checks instead of completing them, so their tasks unwind without a result.
    system.CancelAll();
    system.status = DependencyStatus::Available;
    system.failure.clear();
    system.saveFolder.clear();
    system.counts.clear();
    system.collection = false;
}

}  // namespace engine
