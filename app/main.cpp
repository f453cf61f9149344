// samcity: plays the game without a screen (`samcity help` lists the subcommands, `samcity help run`
// the options of one).
#include "app/Interrupt.h"
#include "app/Runner.h"
#include "app/Settings.h"
#include "app/Suite.h"
#include "game/register.h"
#include "platform/core/NearNames.h"
#include "platform/scene/Content.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/SceneFile.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <tuple>
#include <iostream>
#include <optional>
#include <sstream>

#ifndef SAMCITY_CONTENT_DIR
// Used only when the build does not define the folder. Being relative, it is then looked up from
// the working directory.
#define SAMCITY_CONTENT_DIR "content"
#endif
#ifndef SAMCITY_VERSION
#define SAMCITY_VERSION "0"
#endif

namespace {
namespace fs = std::filesystem;

// The shipped content: the installed copy beside an installed runner (PREFIX/share/samcity/content
// for PREFIX/bin/samcity), else the source tree's the runner was built from.
fs::path DefaultContent() {
    // The error code overloads keep a failure from throwing. Where /proc/self/exe cannot be read,
    // or no installed folder is found, the built-in path is returned without a test that it
    // exists.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = exe.parent_path().parent_path() / "share/samcity/content";
        if (fs::is_directory(installed, ec)) return installed;
    }
    return SAMCITY_CONTENT_DIR;
}

// A seed is a whole number that fits 64 bits: no sign, no wrap-around.
std::optional<uint64_t> ParseSeed(const std::string& text) {
    // from_chars takes no sign and no leading space, and reports a value above 2^64-1 as out of
    // range. The test on `p` turns away trailing text, so "12x" fails although its digits were
    // read.
    uint64_t seed = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, seed);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return seed;
}

// play and run both bind to the same options and seed, which is sound because a command line names
// just one subcommand. The references are written during parsing, so the objects must outlive it.
// The seed stays text until then, so that an absent one can be told from 0.
void AddSessionOptions(CLI::App& cmd, samcity::RunnerOptions& o, std::string& seed) {
    cmd.add_option("--content", o.content, "the content folder (default: the shipped content)")->check(CLI::ExistingDirectory);
    // A validator returns an empty string to accept a value and a message to refuse it. The handle
    // is kept because --fresh, declared next, excludes this option.
    auto* save = cmd.add_option("--save", o.save, "the save folder (default $XDG_DATA_HOME/samcity); scripts share it in order")
                     ->check(CLI::Validator(
                         [](std::string& s) { return s.empty() ? std::string("the save folder is an empty name") : std::string(); },
                         "DIR"));
    cmd.add_flag("--fresh", o.fresh, "a new empty save folder (a new installation) for each script")->excludes(save);
    cmd.add_option("--seed", seed, "the random seed, 0 to 2^64-1 (default: from the clock, shown in the transcript)")
        ->check(CLI::Validator(
            [](std::string& s) {
                return ParseSeed(s) ? std::string() : "expected a whole number from 0 to 18446744073709551615, found " + s;
            },
            "N"));
    cmd.add_option("--language", o.language, "the device's system language (English, Russian, ...)");
}

// Compiler style: every problem as FILE:LINE:COLUMN: error: MESSAGE (the file as the command line
// reaches it), warnings likewise; exit 2 when there is an error.
int Check(const fs::path& content) {
    // Findings from the content and from the settings are gathered into one list before anything
    // is printed, so they can be sorted together.
    std::string error;
    if (!engine::Content::Open(content, error)) {
        std::cerr << content.string() << ": error: " << error << "\n";
        return 2;
    }
    std::vector<engine::Diagnostic> found = engine::Content::CheckAll();
    // settings.json as the runner reads it: every bad key, with its position.
    const fs::path settingsFile = content / "settings.json";
    std::string text;
    if (std::ifstream in(settingsFile); in) text.assign(std::istreambuf_iterator<char>(in), {});
    const auto positions = engine::JsonReader::ValuePositions(text);
    // Turns a settings message into a finding with a position. "content/settings.json: a.b: bad"
    // loses its file part and leaves "a.b: bad"; the key "a.b" before the next colon is then
    // looked up among the positions of the parsed text.
    auto settingsProblem = [&](const std::string& message, bool warning) {
        // "FILE: section.key: what"
        std::string rest = message.substr(message.find(": ") + 2);
        const std::string path = rest.substr(0, rest.find(": "));
        const auto [line, column] = engine::JsonReader::Locate(positions, path);
        found.push_back({"settings.json", line, column, warning, rest});
    };
    samcity::Settings settings;
    // Only the messages matter here; the settings that are filled in are not used. The prefix
    // tells which file a message is about, and those with neither prefix are dropped.
    for (const auto& m : samcity::ReadSettings(settings)) {
        if (m.starts_with(settingsFile.string()))
            settingsProblem(m, false);
        else if (m.starts_with("build.json: "))
            found.push_back(engine::SceneFile::FromMessage(m));
        // settings.json syntax errors are among CheckAll's
    }
    for (const auto& m : samcity::UnknownSettingsSections()) settingsProblem(m, true);

    // In file order, and within a file by position, as a compiler lists them.
    std::stable_sort(found.begin(), found.end(), [](const engine::Diagnostic& a, const engine::Diagnostic& b) {
        return std::tie(a.file, a.line, a.column) < std::tie(b.file, b.line, b.column);
    });
    int errors = 0, warnings = 0;
    // Each finding is copied so its file can be rewritten for printing. Relative names get the
    // content folder in front, while the name "content" stays as it is.
    for (engine::Diagnostic d : found) {
        if (fs::path(d.file).is_relative() && d.file != "content") d.file = (content / d.file).string();
        std::cerr << d.Format() << "\n";
        (d.warning ? warnings : errors)++;
    }
    // Only errors change the exit code. With warnings alone they are still listed on standard
    // error, but the result is OK and 0.
    if (errors) {
        std::cerr << errors << " errors, " << warnings << " warnings\n";
        return 2;
    }
    std::cout << "content OK: " << engine::Content::SceneNames().size() << " scenes, "
              << engine::Content::ResourceNames().size() << " resources, " << warnings << " warnings\n";
    return 0;
}

// The number printed is the scene's place in the build order, counted from 0. A negative index
// from BuildIndexOf marks the scenes that go under the second heading.
int Scenes(const fs::path& content) {
    std::string error;
    if (!engine::Content::Open(content, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    const auto& order = engine::Content::buildOrder();
    std::cout << "build order:\n";
    for (size_t i = 0; i < order.size(); ++i) std::cout << "  " << i << "  " << order[i] << "\n";
    std::cout << "other scenes:\n";
    for (const auto& name : engine::Content::SceneNames())
        if (engine::Content::BuildIndexOf(name) < 0) std::cout << "      " << name << "\n";
    return 0;
}

// A text as a script's quoted word.
std::string Quoted(const std::string& text) {
    // Quotes and backslashes get a backslash and a line break becomes \n, so a name cannot end its
    // word or its line early in the script that Map puts together.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + "\"";
}

// `map`: the scene loaded alone in a fresh installation, one frame played (so its objects have
// woken and started), then drawn.
int Map(samcity::RunnerOptions options, const std::string& scene, const fs::path& file, const std::string& around,
        double radius) {
    // These are set by hand because the map subcommand offers no --fresh or --save. The save
    // folder is cleared to keep the rule that the two exclude each other.
    options.fresh = true;
    options.quiet = true;
    options.save.reset();
    // The transcript is collected here and never shown; what the user learns of problems comes
    // from the result's failures.
    std::ostringstream transcript;
    samcity::Runner runner(options, transcript);
    if (const int code = runner.Open()) return code;
    std::string name = scene;
    if (name.empty()) {
        const auto& order = engine::Content::buildOrder();
        if (order.empty()) {
            std::cerr << "samcity: the build order lists no scene; name one: samcity map SCENE -o FILE.svg\n";
            return 2;
        }
        name = order.front();
    }
    // A three-line script does the work. For scene Town, file out.svg, object #5 and radius 30 it
    // reads: load "Town", then frames 1, then snapshot "out.svg" "#5" 30. A radius of 0 means none
    // was given and is left out.
    std::istringstream script("load " + Quoted(name) + "\nframes 1\nsnapshot " + Quoted(file.string()) +
                              (around.empty() ? "" : " " + Quoted(around) + (radius > 0 ? fmt::format(" {}", radius) : "")) + "\n");
    const samcity::ScriptResult result = runner.RunScript("map " + name, script);
    // An error line the scene writes as it starts (a missing reference) is the map's news, not its end.
    bool failed = false;
    for (const auto& f : result.failures) {
        // The match depends on the exact wording of the runner's message, so the two must change
        // together. Such a failure is printed as a warning, cut to the part after "): ", and does
        // not count against the map.
        const bool errorLine = f.find(": error line written while the script ran") != std::string::npos;
        failed = failed || !errorLine;
        std::cerr << "samcity: " << (errorLine ? "warning: " + f.substr(f.find("): ") + 3) : f) << "\n";
    }
    // Any other failure ends with the script's own exit code, and no success line is printed.
    if (failed) return result.code;
    std::cout << "map of \"" << name << "\" written to " << file.string() << "\n";
    return 0;
}

}  // namespace

// Parses the command line and hands over to one subcommand. help, check, scenes and map return
// early; play and run go on to the part guarded by the interrupt handlers. Mistakes on the command
// line exit with 2.
int main(int argc, char** argv) {
    RegisterGameTypes();
    CLI::App app{"samcity " SAMCITY_VERSION ": plays the game without a screen", "samcity"};
    app.require_subcommand(1);
    app.set_version_flag("--version", SAMCITY_VERSION);
    samcity::RunnerOptions options;
    // Set before the options are declared, so --content overrides it and the copy made for check
    // and scenes starts from the same folder.
    options.content = DefaultContent();
    samcity::SuiteOptions suite;

    std::string seed;
    auto* play = app.add_subcommand("play", "an interactive session (type `help`)");
    AddSessionOptions(*play, options, seed);
    int webPort = 8765;
    auto* web = play->add_option("--web", webPort, "serve the live view (the map and the transcript) on 127.0.0.1:PORT (default 8765; 0 picks a free port)")
                    ->expected(0, 1)
                    ->check(CLI::Range(0, 65535));

    auto* run = app.add_subcommand(
        "run", "run scripts; exit 0 when all held, 1 on a failed expectation, 2 on a bad line, a time-out or an error line");
    run->add_option("scripts", suite.inputs, "script files, folders (every *.samcity under them, sorted), - for standard input")
        ->required();
    AddSessionOptions(*run, options, seed);
    run->add_flag("--quiet", options.quiet, "print only failures, print and the summary");
    run->add_option("--filter", suite.filter, "GLOB[:GLOB...][:-GLOB...]: the scripts whose path or file name match");
    run->add_flag("-x,--fail-fast", suite.failFast, "stop after the first failing script");
    run->add_option("--timeout", options.timeout, "wall-clock seconds each script may take (exit 2 naming the line)")
        ->check(CLI::PositiveNumber);
    run->add_option("-j,--jobs", suite.jobs, "scripts run side by side, each in its own process (needs --fresh)")
        ->check(CLI::Range(1, 256));
    run->add_option("--junit", suite.junit, "write a JUnit XML report to FILE");
    run->add_option("--shard", suite.shard,
                    "INDEX/COUNT: run every COUNT-th script from INDEX (default from GTEST_SHARD_INDEX and GTEST_TOTAL_SHARDS)");
    run->add_flag("--list", suite.list, "list the scripts that would run, run nothing");
    run->add_flag("--dry-run", suite.dryRun, "check every line of every script (file:line for each bad one), run nothing");
    run->add_option("--transcript", suite.transcript,
                    "FILE.transcript: lines each script's transcript must hold, in order (# lines are comments)")
        ->check(CLI::ExistingFile);
    auto* demo = run->add_option("--demo", options.demo,
                                 "DIR: tell the story for a person (scenes, story steps, dialog, coins, a summary) in place of the transcript, each chapter's map into DIR");
    run->add_flag("--verbose", options.verbose, "with --demo: the engine's transcript too")->needs(demo);
    // The empty group name keeps this option out of the help text.
    run->add_option("--report", suite.report, "")->group("");  // a -j child's result file

    // check and scenes share this variable, as only one of them can be parsed. The map subcommand
    // writes to options.content instead, because it starts a Runner.
    fs::path checkContent = options.content;
    auto* check = app.add_subcommand("check", "validate every content file");
    check->add_option("--content", checkContent, "the content folder")->check(CLI::ExistingDirectory);
    auto* scenes = app.add_subcommand("scenes", "the build order and the scenes");
    scenes->add_option("--content", checkContent, "the content folder")->check(CLI::ExistingDirectory);

    std::string mapScene;
    fs::path mapFile;
    auto* map = app.add_subcommand("map", "draw a scene seen from above into an SVG file");
    map->add_option("scene", mapScene, "the scene (default: the first of the build order)");
    map->add_option("-o,--output", mapFile, "the SVG file to write")->required();
    std::string mapAround;
    // 0 stands for "not given". The range below starts at 1, so a user cannot enter it.
    double mapRadius = 0;
    map->add_option("--around", mapAround, "the view around this object (#id, path or name)");
    map->add_option("--radius", mapRadius, "units to each side of --around (default 60)")
        ->needs("--around")
        ->check(CLI::Range(1.0, 1e6));
    map->add_option("--content", options.content, "the content folder")->check(CLI::ExistingDirectory);
    map->add_option("--seed", seed, "the random seed")->check(CLI::Validator(
        [](std::string& s) { return ParseSeed(s) ? std::string() : "expected a whole number from 0 to 18446744073709551615, found " + s; },
        "N"));

    std::string helpTopic;
    auto* help = app.add_subcommand("help", "this list, or the options of one subcommand: samcity help run");
    help->add_option("subcommand", helpTopic, "play, run, check, scenes or map");

    // No subcommand, or a word that is not one: name the ones there are.
    if (argc == 1) {
        std::cerr << app.help();
        return 2;
    }
    // Words that start with a dash are left to the parser, which handles --help and --version.
    // This check runs before parsing so that a mistyped subcommand gets a suggestion and the list
    // of names.
    if (argv[1][0] != '-') {
        std::vector<std::string> names;
        // The filter that accepts everything is needed: without one, get_subcommands returns only
        // those already parsed, and at this point there are none.
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) names.push_back(sub->get_name());
        if (std::find(names.begin(), names.end(), argv[1]) == names.end()) {
            std::string list;
            for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
            std::cerr << "samcity: unknown subcommand " << argv[1] << engine::DidYouMean(argv[1], names)
                      << "; the subcommands are " << list << " (samcity help SUBCOMMAND)\n";
            return 2;
        }
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help, the version or the error. Asking for help or the version gives 0;
        // the parser's other codes are folded into 2, which leaves 1 to mean a failed expectation
        // in run.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (help->parsed()) {
        if (helpTopic.empty()) {
            std::cout << app.help();
            return 0;
        }
        // get_subcommand throws for a name it does not know, and that is how a wrong topic is
        // noticed.
        try {
            std::cout << app.get_subcommand(helpTopic)->help();
        } catch (const CLI::OptionNotFound&) {
            std::cerr << "samcity: no subcommand " << helpTopic << " (play, run, check, scenes, map)\n";
            return 2;
        }
        return 0;
    }
    // The text passed the validator during parsing, so this yields a value. Without --seed the
    // option stays unset.
    if (!seed.empty()) options.seed = ParseSeed(seed);
    // The count decides, not the port: webPort holds a number even without --web, and 0 is a valid
    // choice.
    if (web->count() > 0) options.web = webPort;
    if (check->parsed()) return Check(checkContent);
    if (scenes->parsed()) return Scenes(checkContent);
    if (map->parsed()) {
        // A fixed seed in place of one from the clock, so repeated maps of a scene start from the
        // same random state.
        if (!options.seed) options.seed = 1;
        return Map(options, mapScene, mapFile, mapAround, mapRadius);
    }

    // Installed only now, so check, scenes and map keep the system's usual reaction to a signal.
    samcity::InstallInterruptHandlers();
    int code = 0;
    try {
        if (run->parsed()) {
            code = samcity::RunSuite(options, suite, std::cout);
        } else {
            // Only play is left at this point. The runner lives inside the try block, so an
            // exception destroys it before the handler runs. A nonzero code from Open skips the
            // session and becomes the exit code.
            samcity::Runner runner(options, std::cout);
            code = runner.Open();
            if (code == 0) code = runner.Play(std::cin, isatty(STDIN_FILENO));
        }
    } catch (const samcity::Interrupted& i) {
        samcity::EndBySignal(i.signal);  // the runner, and its fresh save folder, are gone by now
    }
    // Covers a signal that was noted but did not surface as an exception: the process still ends
    // by that signal instead of returning its code.
    if (const int signal = samcity::PendingSignal()) samcity::EndBySignal(signal);
    return code;
}
