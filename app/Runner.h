#pragma once
// The runner: plays scripts (`run`) or typed commands (`play`) against the game, one command per
// line (see Commands.cpp for the table of commands and what each does).
//
// Each script runs in a new application run; one that does not begin with `launch` loads no scene
// until its first `load`. A script starts from the settings of the content (device, ad SDK,
// analytics back-end) with its counters at zero; with `fresh` it also gets a new empty save folder,
// else the scripts of one runner share the save folder in order.
//
// A script's exit code: 0 when it ran and every expectation held, 1 when an expectation (or the
// transcript check) failed, 2 for a bad line, a time-out, or an error line written while it ran
// that no `expect log contains` of the script matched.
#include "app/Narrator.h"
#include "app/ScriptLine.h"
#include "app/Settings.h"
#include "app/Transcript.h"
#include "app/WorldMap.h"
#include "platform/app/Device.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace samcity {

struct RunnerOptions {
    std::filesystem::path content;
    std::optional<std::filesystem::path> save;  // unset: the default save folder
    bool fresh = false;                         // a new empty save folder for each script
    std::optional<uint64_t> seed;               // unset: chosen from the clock, and shown
    bool quiet = false;
    std::optional<std::string> language;        // the device's system language
    double timeout = 0;                         // wall-clock seconds a script may take; 0: no limit
    // Set: the story told for a person (Narrator.h) in place of the transcript, chapter maps into
    // this folder; `verbose` keeps the transcript too.
    std::optional<std::filesystem::path> demo;
    bool verbose = false;
    std::optional<int> web;  // `play`: the live view on 127.0.0.1 at this port (0: a free one)
};

// What became of one script.
struct ScriptResult {
    std::string name;
    int code = 0;
    std::vector<std::string> failures;  // the FAIL lines, without the FAIL
    double seconds = 0;
};

class Runner {
public:
    Runner(RunnerOptions options, std::ostream& out);
    ~Runner();

    // Opens the content and reads its settings; 0, or 2 with a message on stderr.
    int Open();
    // Runs one script read from `in`; `expected`, when given, holds transcript lines that must
    // appear in order (one text per line; `#` lines and blank lines are skipped).
    ScriptResult RunScript(const std::string& name, std::istream& in,
                           const std::filesystem::path* expected = nullptr);
    // Runs script files in order and prints the summary; the worst exit code.
    int RunScripts(const std::vector<std::filesystem::path>& scripts);
    int Play(std::istream& in, bool interactive);
    uint64_t seed() const { return seed_; }
    const RunnerOptions& options() const { return options_; }

    // `play`'s Tab completion: the candidates for `word`, typed after `before` on the line.
    std::vector<std::string> Completions(const std::string& before, const std::string& word) const;

    // The commands (Commands.cpp).
    void Execute(const ScriptLine& line);
    static std::string Help(std::string_view command = {});

private:
    friend struct CommandTable;
    void RunScriptLines(const std::string& name, std::istream& in);
    bool UseSaveFolder(std::string& error);
    void StartScriptState();
    void BeginScriptRun();
    void EndRun();
    void RunFrames(int count);
    // Runs frames until `steps` more physics steps have run (a ScriptError if none come, as when the
    // time scale is 0).
    void RunPhysicsSteps(int steps);
    void Launch();
    void CheckDeadline();
    static bool IsLookCommand(std::string_view command);
    void Fail(std::string text);

    void CmdLaunch(const ScriptLine&);
    void CmdRestart(const ScriptLine&);
    void CmdLoad(const ScriptLine&);
    void CmdWait(const ScriptLine&);
    void CmdFrames(const ScriptLine&);
    void CmdDt(const ScriptLine&);
    void CmdTimescale(const ScriptLine&);
    void CmdPlace(const ScriptLine&);
    void CmdEnter(const ScriptLine&);
    void CmdLeave(const ScriptLine&);
    void CmdWalk(const ScriptLine&);
    void CmdTap(const ScriptLine&);
    void CmdKey(const ScriptLine&);
    void CmdAxis(const ScriptLine&);
    void CmdTouch(const ScriptLine&);
    void CmdMouse(const ScriptLine&);
    void CmdWheel(const ScriptLine&);
    void CmdDrive(const ScriptLine&);
    void CmdUnboard(const ScriptLine&);
    void CmdSpeed(const ScriptLine&);
    void CmdAds(const ScriptLine&);
    void CmdAnalytics(const ScriptLine&);
    void CmdReview(const ScriptLine&);
    void CmdCall(const ScriptLine&);
    void CmdSet(const ScriptLine&);
    void CmdPrefs(const ScriptLine&);
    void CmdPrint(const ScriptLine&);
    void CmdExpect(const ScriptLine&);
    void CmdDevice(const ScriptLine&);
    void CmdQuit(const ScriptLine&);
    void CmdHelp(const ScriptLine&);
    void CmdLs(const ScriptLine&);
    void CmdInspect(const ScriptLine&);
    void CmdTypes(const ScriptLine&);
    void CmdNear(const ScriptLine&);
    void CmdExit(const ScriptLine&);
    void CmdSaveScript(const ScriptLine&);
    void CmdSnapshot(const ScriptLine&);
    void CmdChapter(const ScriptLine&);
    void WriteMap(const std::filesystem::path& file, const MapFocus* focus, bool aroundPath);

    RunnerOptions options_;
    std::ostream& out_;
    Transcript transcript_;
    Settings settings_;
    std::filesystem::path saveFolder_;
    bool ownsSaveFolder_ = false;
    uint64_t seed_ = 0;
    engine::DeviceSettings device_;
    float dt_ = 1.f / 60;
    ScriptResult* result_ = nullptr;  // the script running, if any
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool exit_ = false;                  // `exit`: the script or session ends here
    std::vector<std::string> session_;   // `play`: the commands that ran, for save-script
    PathTrail trail_;                    // the player's path since the last snapshot
    std::unique_ptr<Narrator> narrator_;  // with `demo`
    std::unique_ptr<class WebView> web_;  // with `web`, while `play` runs
    std::chrono::steady_clock::time_point webShown_{};
    void ShowOnWeb(bool now);  // the map to the live view (at most ten times a second unless `now`)
};

// The closing summary of scripts run: `N passed, N failed` alone on a line, then one line per
// failing script with its exit code and the seed that replays it.
void PrintSummary(std::ostream& out, const std::vector<ScriptResult>& results, uint64_t seed);
// The worst exit code of the results (2 over 1 over 0).
int ExitCode(const std::vector<ScriptResult>& results);

}  // namespace samcity
