/*
 * Plays script files or typed lines against the game and turns what happens into results and exit
 * codes. Open comes first: it reads the content and settings and fixes the seed; RunScripts or
 * Play then hand each non-blank line to Execute. A ScriptError ends a script with code 2 but
 * leaves a typed session going, while a failed check goes through Fail into the result that
 * result_ points to. RunFrames advances the world and, after each frame, feeds the trail, the
 * narrator and the live view. EndRun closes the application before a new run starts or the save
 * folder is replaced.
 */
#include "app/Runner.h"

#include "app/Interrupt.h"
#include "app/CommandArgs.h"
#include "app/LineEditor.h"
#include "app/Addressing.h"
#include "app/SaveFolder.h"
#include "app/WebView.h"
#include "platform/ads/AdsSimulator.h"
#include "platform/analytics/Analytics.h"
#include "platform/app/Application.h"
#include "game/register.h"
#include "platform/core/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace samcity {
using namespace engine;

// The transcript's arguments read options_, not the parameter, which has been moved from by then.
// This works because options_ is declared before transcript_ in the class; swapping the two
// members would break it.
Runner::Runner(RunnerOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), transcript_(out, options_.quiet || (options_.demo && !options_.verbose)) {
    if (options_.demo) narrator_ = std::make_unique<Narrator>(out, *options_.demo);
    RegisterGameTypes();
    // The game's console lines belong to the transcript, where they are in order with what the game
    // did; stderr is the runner's own.
    Debug::SetEchoToStderr(false);
}

// The order matters: the run ends while its preferences are still in place, then Prefs is
// detached, and only then is the folder holding prefs.db removed. A folder the user gave, or the
// default one, is left alone.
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
    // With `fresh` no folder is opened here, since StartScriptState makes one for each script.
    if (!options_.fresh && !UseSaveFolder(error)) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    // A seed taken from the clock is cut to the range 0 to 999999, short enough to type again for
    // a replay.
    seed_ = options_.seed ? *options_.seed
                          : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
    transcript_.Note("content " + options_.content.string() +
                     (options_.fresh ? ", a fresh save folder for each script" : ", save folder " + saveFolder_.string()) +
                     ", seed " + std::to_string(seed_));
    return 0;
}

// The given or default folder, opened once; with `fresh`, a new one each time (the last removed).
bool Runner::UseSaveFolder(std::string& error) {
    // A folder that is kept is opened by the first call; later calls return here, so scripts that
    // share it go on with the same open store.
    if (!options_.fresh && !saveFolder_.empty()) return true;
    // The new folder is made before the old one is given up, so a failure leaves the current
    // folder and its preferences in use.
    auto folder = options_.fresh ? MakeFreshSaveFolder(error)
                                 : (options_.save ? std::optional(*options_.save) : DefaultSaveFolder(error));
    if (!folder) return false;
    Prefs::Use(nullptr);
    if (ownsSaveFolder_) RemoveSaveFolder(saveFolder_);
    saveFolder_ = *folder;
    // Only a folder made for `fresh` is marked as owned, and that mark is what permits its removal
    // later.
    ownsSaveFolder_ = options_.fresh;
    Prefs::Use(PrefsStore::Open(saveFolder_ / "prefs.db"));
    return true;
}

// What a script starts from: the content's settings, the SDKs' counters at zero, the first frame
// duration, and with `fresh` a new save folder.
void Runner::StartScriptState() {
    // The old run has to end before UseSaveFolder, which with `fresh` removes the folder that run
    // was using.
    EndRun();
    std::string error;
    if (!UseSaveFolder(error)) throw ScriptError(error);
    // device_ is a working copy; taking it anew from the settings keeps one script's device
    // changes out of the next.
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
    // Fail reaches this local result through the pointer, so it must be cleared before the
    // function returns.
    result_ = &result;
    const auto start = std::chrono::steady_clock::now();
    deadline_.reset();
    if (options_.timeout > 0)
        deadline_ = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(options_.timeout));
    transcript_.BeginScript("== " + name);
    if (narrator_) narrator_->BeginScript();
    try {
        StartScriptState();
        BeginScriptRun();
        RunScriptLines(name, in);
    } catch (const ScriptError& e) {
        result.code = 2;
        result.failures.push_back(e.what());
        transcript_.Failure(e.what());
    }
    // The run ends before the errors are collected, so an error line written during shutdown
    // counts as well.
    EndRun();
    // An error line the script did not say it expects is a fault of the game or its content.
    for (const std::string& error : transcript_.UnacknowledgedErrors()) {
        // The code is set before Fail, which raises only a 0 to 1 and so leaves the 2 standing.
        result.code = 2;
        Fail(name + ": error line written while the script ran (no `expect log contains` matched it): " + error);
    }
    if (expected) {
        std::ifstream file(*expected);
        if (!file) {
            result.code = 2;
            Fail("cannot read the transcript file " + expected->string());
        }
        // The transcript is joined into one text, so a wanted line may match just a part of a
        // transcript line.
        std::string all;
        for (const auto& l : transcript_.lines()) all += l + "\n";
        size_t at = 0;
        std::string wanted;
        int number = 0;
        while (std::getline(file, wanted)) {
            ++number;
            if (wanted.empty() || wanted.front() == '#') continue;
            // The search starts behind the last match, which enforces the order: after a match at
            // 40 of 12 characters, the next one begins at 52. The same text wanted twice must
            // therefore occur twice.
            const size_t found = all.find(wanted, at);
            if (found == std::string::npos) {
                if (result.code == 0) result.code = 1;
                Fail(expected->string() + ":" + std::to_string(number) +
                     ": the transcript lacks, after the lines matched before, the line: " + wanted);
                // The check stops at the first line missing, as there is no position from which to
                // judge the ones after it.
                break;
            }
            at = found + wanted.size();
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result_ = nullptr;
    if (narrator_) narrator_->Summary();
    return result;
}

// Records a failed check without stopping the script, so later lines still run. With no result
// set, the text goes to the transcript alone.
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
            // A script that cannot be read becomes a result with code 2, and the remaining scripts
            // still run.
            results.push_back({path.string(), 2, {"cannot read the script " + path.string()}, 0});
            transcript_.Failure(results.back().failures.back());
            continue;
        }
        results.push_back(RunScript(path.string(), in));
    }
    PrintSummary(out_, results, seed_);
    return ExitCode(results);
}

namespace {
// Commands that play the scene; one of them before any launch or load finds no scene to play.
bool NeedsScene(std::string_view command) {
    static const std::vector<std::string_view> commands = {"wait", "frames", "place", "enter", "leave", "walk", "tap",
                                                           "call", "set", "drive", "unboard", "speed", "ls", "inspect", "near"};
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}
}  // namespace

void Runner::RunScriptLines(const std::string& name, std::istream& in) {
    std::string text;
    int number = 0;
    bool started = false;
    // An `exit` in an earlier script leaves this set, which would end the next one before its
    // first line.
    exit_ = false;
    while (!exit_ && std::getline(in, text)) {
        ThrowIfInterrupted();
        ++number;
        ScriptLine line{name, number, text, {}};
        try {
            // Checked inside the try, so a time-out is reported with the line it struck, like
            // other errors.
            CheckDeadline();
            line.words = SplitWords(text);
            if (line.words.empty()) continue;
            const std::string& command = line.words[0];
            if (command == "launch" || command == "load" || command == "restart") started = true;
            if (!started && NeedsScene(command)) {
                transcript_.Warning(line.Where() + ": `" + command +
                                    "` runs before any launch or load, with no scene loaded (begin the script with launch)");
                // Set here too, so the warning comes once per script; the command itself is still
                // executed.
                started = true;
            }
            Execute(line);
        } catch (const ScriptError& e) {
            // The place in the script is added here, and RunScript records the whole message as
            // the failure.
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
    if (options_.web) {
        try {
            web_ = std::make_unique<WebView>(*options_.web);
        } catch (const std::exception& e) {
            std::cerr << "samcity: the live view: " << e.what() << "\n";
            return 2;
        }
        // The listener uses web_, so it has to be removed before web_ is destroyed at the end of
        // the session.
        transcript_.SetListener([this](const std::string& line) { web_->AddLine(line); });
        out_ << "samcity: the live view is at http://127.0.0.1:" << web_->port() << "/\n";
        out_.flush();
    }
    // A failed launch is only reported: the prompt still opens, and the user can try other
    // commands.
    try {
        StartScriptState();
        Launch();
    } catch (const ScriptError& e) {
        std::cerr << e.what() << "\n";
    }
    if (web_) ShowOnWeb(true);
    if (interactive)
        out_ << "samcity: the game is running. Type a command, `help` for the list, `exit` to end"
             << (LineEditor::LineEditing() ? " (Tab completes, the history is kept in the save folder)" : "") << ".\n";
    // Play launched the game itself, so the recording begins with that command; otherwise a saved
    // script would start with no scene.
    session_ = {"launch"};
    // The editor is made after StartScriptState, because with `fresh` that call replaces the save
    // folder the history file lives in.
    LineEditor editor(in, out_, interactive, saveFolder_ / "history",
                      [this](const std::string& before, const std::string& word) { return Completions(before, word); });
    std::string text;
    int number = 0;
    int failures = 0;
    exit_ = false;
    while (!exit_) {
        const bool read = editor.ReadLine("> ", text);
        // The interrupt is checked before the end of input, so one that cuts the read short is not
        // taken for a normal end.
        ThrowIfInterrupted();
        if (!read) break;
        ++number;
        ScriptLine line{"(input)", number, text, {}};
        try {
            line.words = SplitWords(text);
            if (line.words.empty()) continue;
            // Each typed line gets a result of its own, so a failed check counts against that line
            // and not the ones after it.
            ScriptResult session{"(input)", 0, {}, 0};
            result_ = &session;
            Execute(line);
            result_ = nullptr;
            if (web_) ShowOnWeb(true);
            failures += session.code != 0;
            // Lines that threw do not get this far, so save-script writes only commands that ran,
            // without those that just look.
            if (!IsLookCommand(line.words[0])) session_.push_back(text);
        } catch (const ScriptError& e) {
            result_ = nullptr;
            std::cerr << "error: " << e.what() << "\n";
        } catch (const std::exception& e) {
            std::cerr << "error: internal error: " << e.what() << "\n";
        }
    }
    EndRun();
    if (web_) {
        transcript_.SetListener(nullptr);
        web_.reset();
    }
    return failures ? 1 : 0;
}

// Callers check web_ first. A frame 40 ms after the last map is skipped; the forced call after a
// typed command makes sure its outcome is shown, and restarts the 100 ms as well.
void Runner::ShowOnWeb(bool now) {
    const auto time = std::chrono::steady_clock::now();
    if (!now && time - webShown_ < std::chrono::milliseconds(100)) return;
    webShown_ = time;
    web_->PublishMap(WorldMap::Capture(trail_).Svg("samcity: live view"));
}

bool Runner::IsLookCommand(std::string_view command) {
    static const std::vector<std::string_view> look = {"ls", "inspect", "types", "near", "help", "save-script", "exit"};
    return std::find(look.begin(), look.end(), command) != look.end();
}

void Runner::CmdExit(const ScriptLine&) { exit_ = true; }

void Runner::CmdSaveScript(const ScriptLine& line) {
    const std::filesystem::path file = Unquote(line.words[1]);
    std::ofstream out(file);
    out << "# Recorded with samcity play (seed " << seed_ << "): replay with samcity run --seed " << seed_ << " "
        << file.filename().string() << "\n";
    for (const auto& l : session_) out << l << "\n";
    out.close();
    // The file is closed before the test, so a write error that shows up only when the buffer is
    // flushed is caught.
    if (!out) throw ScriptError("cannot write the script " + file.string());
    transcript_.Print("wrote " + std::to_string(session_.size()) + " commands to " + file.string());
}

// Tab completion: commands first, then ids and names, `#id:Type` components, and their fields and
// operations after the dot.
std::vector<std::string> Runner::Completions(const std::string& before, const std::string& word) const {
    std::vector<std::string> out;
    auto offer = [&](const std::string& candidate) {
        if (candidate.starts_with(word)) out.push_back(candidate);
    };
    // Only blanks before the word mean it is the first on the line, where a command belongs.
    if (before.find_first_not_of(" \t") == std::string::npos) {
        for (const auto& c : CommandNames()) offer(c);
        return out;
    }
    if (!World::Current().running()) return out;
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
        for (const auto& id : SceneManager::LoadedIds()) offer("#" + id);
        for (const auto& e : {"time.scale", "time.game", "scene.active", "scene.loaded.", "prefs.int.", "prefs.float.",
                              "prefs.string.", "prefs.has.", "analytics.count.", "ads.banner", "ads.interstitials",
                              "ads.requests", "review.requests", "log", "count.tag."})
            offer(e);
        return out;
    }
    GameObject* go = FindObject(word.substr(0, colon));
    if (!go) return out;
    const std::string head = word.substr(0, colon + 1);
    const size_t dot = word.find('.', colon);
    for (const auto& c : go->components()) {
        const TypeInfo* type = c->type();
        if (!type) continue;
        // Without a dot the type is still being typed: "#12:Ca" is offered "#12:Car." if the
        // object has a component of type Car.
        if (dot == std::string::npos) {
            offer(head + type->name + ".");
            continue;
        }
        // For "#12:Car.sp" the colon is at 3 and the dot at 7, so the 3 characters from 4 on,
        // "Car", must equal the type name. The stem "#12:Car." then goes in front of each field
        // and operation, and offer keeps those that begin with the whole word.
        if (word.substr(colon + 1, dot - colon - 1) != type->name) continue;
        const std::string stem = word.substr(0, dot + 1);
        for (const FieldInfo* f : type->AllFields()) offer(stem + f->name);
        // Operations are gathered from the component's type up through its bases, so inherited
        // ones are offered too.
        for (const TypeInfo* k = type; k; k = k->base)
            for (const OperationInfo& o : k->operations) offer(stem + o.name);
    }
    return out;
}

// Starts an application run without a scene, so that a script can load one directly. Seeding first
// gives each script the same random start, whatever ran before it.
void Runner::BeginScriptRun() {
    EndRun();
    Random::InitState(seed_);
    Application::BeginRun(device_);
}

// The test makes repeated calls harmless: at the start of a script both StartScriptState and
// BeginScriptRun come through here.
void Runner::EndRun() {
    if (Application::isRunning()) Application::Shutdown();
}

void Runner::Launch() {
    // Seeded again at each launch, so play after it does not depend on how many random numbers
    // were drawn before.
    Random::InitState(seed_);
    transcript_.Note("launch");
    if (!Application::Launch(device_))
        throw ScriptError("the first scene of the build order could not be loaded (see the error above)");
}

void Runner::RunFrames(int count) {
    World& world = World::Current();
    for (int i = 0; i < count; ++i) {
        ThrowIfInterrupted();
        // Frames asked for after the game has stopped are no error: one note is written and the
        // rest are dropped.
        if (!world.running()) {
            transcript_.Note("the application is not running: frames skipped");
            return;
        }
        // The clock is read at frames 0, 16, 32 and so on, which keeps the check cheap; starting
        // at 0 means that even a call for one frame looks at the deadline.
        if ((i & 15) == 0) CheckDeadline();
        world.Frame(dt_);
        // The trail is sampled before the live view is drawn, so the map includes where this frame
        // took the player.
        trail_.Sample();
        if (narrator_) narrator_->Frame();
        if (web_) ShowOnWeb(false);
        // The quit request is handled last, after the frame has been sampled and offered to the
        // narrator.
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

// Starting from 0, an empty list counts as success; codes 0, 2 and 1 give 2.
int ExitCode(const std::vector<ScriptResult>& results) {
    int code = 0;
    for (const auto& r : results) code = std::max(code, r.code);
    return code;
}

}  // namespace samcity
