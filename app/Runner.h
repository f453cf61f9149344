#pragma once
// The runner: plays scripts (`run`) or typed commands (`play`) against the game, one command per
// line (see Commands.cpp for the table of commands and what each does).
//
// Each script runs in a new application run; one that does not begin with `launch` loads no scene
// until its first `load`. Exit codes: 0 when every script ran and every expectation held, 1 when an
// expectation failed, 2 for bad usage, a bad script line or bad content.
#include "app/ScriptLine.h"
#include "app/Transcript.h"
#include "platform/app/Device.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace samcity {

struct RunnerOptions {
    std::filesystem::path content;
    std::optional<std::filesystem::path> save;  // unset: the default save folder
    bool fresh = false;                         // a new empty save folder for the whole run
    std::optional<uint64_t> seed;               // unset: chosen from the clock, and shown
    bool quiet = false;
    std::optional<std::string> language;        // the device's system language
};

class Runner {
public:
    Runner(RunnerOptions options, std::ostream& out);
    ~Runner();

    // Opens the content and the save folder; 0, or 2 with a message on stderr.
    int Open();
    int RunScripts(const std::vector<std::filesystem::path>& scripts);
    int Play(std::istream& in, bool interactive);

    // The commands (Commands.cpp).
    void Execute(const ScriptLine& line);
    static std::string Help(std::string_view command = {});

private:
    friend struct CommandTable;
    void RunScriptLines(const std::string& name, std::istream& in);
    void BeginScriptRun();
    void EndRun();
    void RunFrames(int count);
    // Runs frames until `steps` more physics steps have run (a ScriptError if none come, as when the
    // time scale is 0).
    void RunPhysicsSteps(int steps);
    void Launch();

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
    void CmdCall(const ScriptLine&);
    void CmdSet(const ScriptLine&);
    void CmdPrefs(const ScriptLine&);
    void CmdPrint(const ScriptLine&);
    void CmdExpect(const ScriptLine&);
    void CmdDevice(const ScriptLine&);
    void CmdQuit(const ScriptLine&);
    void CmdHelp(const ScriptLine&);

    RunnerOptions options_;
    std::ostream& out_;
    Transcript transcript_;
    std::filesystem::path saveFolder_;
    bool ownsSaveFolder_ = false;
    uint64_t seed_ = 0;
    engine::DeviceSettings device_;
    float dt_ = 1.f / 60;
    int failures_ = 0;
};

}  // namespace samcity
