#include "app/Runner.h"

#include "app/SaveFolder.h"
#include "app/Settings.h"
#include "platform/app/Application.h"
#include "game/register.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <chrono>
#include <fstream>
#include <iostream>

namespace samcity {
using namespace engine;

Runner::Runner(RunnerOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), transcript_(out, options_.quiet) {
    RegisterGameTypes();
}

Runner::~Runner() {
    EndRun();
    Prefs::Use(nullptr);
    if (ownsSaveFolder_) RemoveSaveFolder(saveFolder_);
}

int Runner::Open() {
    std::string error;
    if (!Content::Open(options_.content, error)) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    Settings settings;
    if (!ReadSettings(settings, error)) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    device_ = settings.device;
    AdsSimulator::Configure(settings.ads);
    Analytics::SetDependencyStatus(settings.analyticsStatus);
    if (options_.language) {
        auto language = ParseSystemLanguage(*options_.language);
        if (!language) {
            std::cerr << "samcity: unknown language " << *options_.language << " (" << SystemLanguageNames() << ")\n";
            return 2;
        }
        device_.language = *language;
    }
    auto folder = options_.fresh ? MakeFreshSaveFolder(error)
                                 : (options_.save ? std::optional(*options_.save) : DefaultSaveFolder(error));
    if (!folder) {
        std::cerr << "samcity: " << error << "\n";
        return 2;
    }
    saveFolder_ = *folder;
    ownsSaveFolder_ = options_.fresh;
    Prefs::Use(PrefsStore::Open(saveFolder_ / "prefs.db"));
    Analytics::SetSaveFolder(saveFolder_);
    seed_ = options_.seed ? *options_.seed
                          : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
    transcript_.Note("content " + options_.content.string() + ", save folder " + saveFolder_.string() +
                     (options_.fresh ? " (fresh)" : "") + ", seed " + std::to_string(seed_));
    return 0;
}

int Runner::RunScripts(const std::vector<std::filesystem::path>& scripts) {
    for (const auto& path : scripts) {
        std::ifstream in(path);
        if (!in) {
            std::cerr << "samcity: cannot read the script " << path.string() << "\n";
            return 2;
        }
        try {
            BeginScriptRun();
            RunScriptLines(path.string(), in);
            EndRun();
        } catch (const ScriptError& e) {
            std::cerr << e.what() << "\n";
            return 2;
        }
    }
    return failures_ ? 1 : 0;
}

void Runner::RunScriptLines(const std::string& name, std::istream& in) {
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        ScriptLine line{name, number, text, {}};
        try {
            line.words = SplitWords(text);
            if (!line.words.empty()) Execute(line);
        } catch (const ScriptError& e) {
            throw ScriptError(line.Where() + ": " + e.what());
        }
    }
}

int Runner::Play(std::istream& in, bool interactive) {
    try {
        Launch();
    } catch (const ScriptError& e) {
        std::cerr << e.what() << "\n";
    }
    if (interactive) out_ << "samcity: the game is running. Type a command, `help` for the list, `exit` to end.\n";
    std::string text;
    int number = 0;
    while (true) {
        if (interactive) out_ << "> " << std::flush;
        if (!std::getline(in, text)) break;
        ++number;
        ScriptLine line{"(input)", number, text, {}};
        try {
            line.words = SplitWords(text);
            if (line.words.empty()) continue;
            if (line.words[0] == "exit") break;
            Execute(line);
        } catch (const ScriptError& e) {
            std::cerr << "error: " << e.what() << "\n";
        }
    }
    EndRun();
    return failures_ ? 1 : 0;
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
        if (!world.running()) {
            transcript_.Note("the application is not running: frames skipped");
            return;
        }
        world.Frame(dt_);
        if (Application::quitRequested()) {
            transcript_.Note("quit by the game");
            Application::Shutdown();
        }
    }
}

}  // namespace samcity
