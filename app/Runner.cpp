#include "app/Runner.h"

#include "app/Interrupt.h"
#include "app/SaveFolder.h"
#include "platform/ads/AdsSimulator.h"
#include "platform/analytics/Analytics.h"
#include "platform/app/Application.h"
#include "game/register.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace samcity {
using namespace engine;

Runner::Runner(RunnerOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), transcript_(out, options_.quiet) {
    RegisterGameTypes();
    // The game's console lines belong to the transcript, where they are in order with what the game
    // did; stderr is the runner's own.
    Debug::SetEchoToStderr(false);
}

Runner::~Runner() {
    EndRun();
    Prefs::Use(nullptr);
    if (ownsSaveFolder_) RemoveSaveFolder(saveFolder_);
    Debug::SetEchoToStderr(true);
}

int Runner::Open() {
    std::string error;
    if (!Content::Open(options_.content, error)) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    if (!ReadSettings(settings_, error)) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    if (options_.language) {
        auto language = ParseSystemLanguage(*options_.language);
        if (!language) {
            std::cerr << "samcity: unknown language " << *options_.language << " (" << SystemLanguageNames() << ")\n";
            return 2;
        }
        settings_.device.language = *language;
    }
    device_ = settings_.device;
    if (!options_.fresh && !UseSaveFolder(error)) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    seed_ = options_.seed ? *options_.seed
                          : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
    transcript_.Note("content " + options_.content.string() +
                     (options_.fresh ? ", a fresh save folder for each script" : ", save folder " + saveFolder_.string()) +
                     ", seed " + std::to_string(seed_));
    return 0;
}

// The given or default folder, opened once; with `fresh`, a new one each time (the last removed).
bool Runner::UseSaveFolder(std::string& error) {
    if (!options_.fresh && !saveFolder_.empty()) return true;
    auto folder = options_.fresh ? MakeFreshSaveFolder(error)
                                 : (options_.save ? std::optional(*options_.save) : DefaultSaveFolder(error));
    if (!folder) return false;
    Prefs::Use(nullptr);
    if (ownsSaveFolder_) RemoveSaveFolder(saveFolder_);
    saveFolder_ = *folder;
    ownsSaveFolder_ = options_.fresh;
    Prefs::Use(PrefsStore::Open(saveFolder_ / "prefs.db"));
    return true;
}

// What a script starts from: the content's settings, the SDKs' counters at zero, the first frame
// duration, and with `fresh` a new save folder.
void Runner::StartScriptState() {
    EndRun();
    std::string error;
    if (!UseSaveFolder(error)) throw ScriptError(error);
    device_ = settings_.device;
    dt_ = 1.f / 60;
    AdsSimulator::Configure(settings_.ads);
    AdsSimulator::ResetCounters();
    Application::ClearOpenedURLs();
    Analytics::Reset();
    Analytics::SetDependencyStatus(settings_.analyticsStatus);
    Analytics::SetSaveFolder(saveFolder_);
    ReviewService::Reset();
    ReviewService::SetOutcome(settings_.reviewRequest, settings_.reviewLaunch);
}

ScriptResult Runner::RunScript(const std::string& name, std::istream& in, const std::filesystem::path* expected) {
    ScriptResult result{name, 0, {}, 0};
    result_ = &result;
    const auto start = std::chrono::steady_clock::now();
    deadline_.reset();
    if (options_.timeout > 0)
        deadline_ = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(options_.timeout));
    transcript_.BeginScript("== " + name);
    try {
        StartScriptState();
        BeginScriptRun();
        RunScriptLines(name, in);
    } catch (const ScriptError& e) {
        result.code = 2;
        result.failures.push_back(e.what());
        transcript_.Failure(e.what());
    }
    EndRun();
    // An error line the script did not say it expects is a fault of the game or its content.
    for (const std::string& error : transcript_.UnacknowledgedErrors()) {
        result.code = 2;
        Fail(name + ": error line written while the script ran (no `expect log contains` matched it): " + error);
    }
    if (expected) {
        std::ifstream file(*expected);
        if (!file) {
            result.code = 2;
            Fail("cannot read the transcript file " + expected->string());
        }
        std::string all;
        for (const auto& l : transcript_.lines()) all += l + "\n";
        size_t at = 0;
        std::string wanted;
        int number = 0;
        while (std::getline(file, wanted)) {
            ++number;
            if (wanted.empty() || wanted.front() == '#') continue;
            const size_t found = all.find(wanted, at);
            if (found == std::string::npos) {
                if (result.code == 0) result.code = 1;
                Fail(expected->string() + ":" + std::to_string(number) +
                     ": the transcript lacks, after the lines matched before, the line: " + wanted);
                break;
            }
            at = found + wanted.size();
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result_ = nullptr;
    return result;
}

void Runner::Fail(std::string text) {
    transcript_.Failure(text);
    if (result_) {
        if (result_->code == 0) result_->code = 1;
        result_->failures.push_back(std::move(text));
    }
}

int Runner::RunScripts(const std::vector<std::filesystem::path>& scripts) {
    std::vector<ScriptResult> results;
    for (const auto& path : scripts) {
        std::ifstream in(path);
        if (!in) {
            results.push_back({path.string(), 2, {"cannot read the script " + path.string()}, 0});
            transcript_.Failure(results.back().failures.back());
            continue;
        }
        results.push_back(RunScript(path.string(), in));
    }
    PrintSummary(out_, results, seed_);
    return ExitCode(results);
}

void Runner::RunScriptLines(const std::string& name, std::istream& in) {
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ThrowIfInterrupted();
        ++number;
        ScriptLine line{name, number, text, {}};
        try {
            CheckDeadline();
            line.words = SplitWords(text);
            if (!line.words.empty()) Execute(line);
        } catch (const ScriptError& e) {
            throw ScriptError(line.Where() + ": " + e.what());
        } catch (const std::exception& e) {
            // A fault of the runner or the engine outside any callback: the script stops, the run ends.
            throw ScriptError(line.Where() + ": internal error: " + e.what());
        }
    }
}

void Runner::CheckDeadline() {
    if (deadline_ && std::chrono::steady_clock::now() > *deadline_)
        throw ScriptError(fmt::format("timed out: the script ran longer than {} seconds", options_.timeout));
}

int Runner::Play(std::istream& in, bool interactive) {
    std::string error;
    if (!UseSaveFolder(error)) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    try {
        StartScriptState();
        Launch();
    } catch (const ScriptError& e) {
        std::cerr << e.what() << "\n";
    }
    if (interactive) out_ << "samcity: the game is running. Type a command, `help` for the list, `exit` to end.\n";
    std::string text;
    int number = 0;
    int failures = 0;
    while (true) {
        if (interactive) out_ << "> " << std::flush;
        const bool read = static_cast<bool>(std::getline(in, text));
        ThrowIfInterrupted();
        if (!read) break;
        ++number;
        ScriptLine line{"(input)", number, text, {}};
        try {
            line.words = SplitWords(text);
            if (line.words.empty()) continue;
            if (line.words[0] == "exit") break;
            ScriptResult session{"(input)", 0, {}, 0};
            result_ = &session;
            Execute(line);
            result_ = nullptr;
            failures += session.code != 0;
        } catch (const ScriptError& e) {
            result_ = nullptr;
            std::cerr << "error: " << e.what() << "\n";
        } catch (const std::exception& e) {
            std::cerr << "error: internal error: " << e.what() << "\n";
        }
    }
    EndRun();
    return failures ? 1 : 0;
}

void Runner::BeginScriptRun() {
    EndRun();
    Random::InitState(seed_);
    Application::BeginRun(device_);
}

void Runner::EndRun() {
    if (Application::isRunning()) Application::Shutdown();
}

void Runner::Launch() {
    Random::InitState(seed_);
    transcript_.Note("launch");
    if (!Application::Launch(device_))
        throw ScriptError("the first scene of the build order could not be loaded (see the error above)");
}

void Runner::RunFrames(int count) {
    World& world = World::Current();
    for (int i = 0; i < count; ++i) {
        ThrowIfInterrupted();
        if (!world.running()) {
            transcript_.Note("the application is not running: frames skipped");
            return;
        }
        if ((i & 15) == 0) CheckDeadline();
        world.Frame(dt_);
        if (Application::quitRequested()) {
            transcript_.Note("quit by the game");
            Application::Shutdown();
        }
    }
}

void PrintSummary(std::ostream& out, const std::vector<ScriptResult>& results, uint64_t seed) {
    int failed = 0;
    for (const auto& r : results) failed += r.code != 0;
    out << (results.size() - failed) << " passed, " << failed << " failed\n";
    for (const auto& r : results)
        if (r.code != 0) out << "FAILED " << r.name << ": exit " << r.code << ", seed " << seed << "\n";
    out.flush();
}

int ExitCode(const std::vector<ScriptResult>& results) {
    int code = 0;
    for (const auto& r : results) code = std::max(code, r.code);
    return code;
}

}  // namespace samcity
