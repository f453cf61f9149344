// samcity: plays the game without a screen.
//   samcity play  [--content DIR] [--save DIR | --fresh] [--language L] [--seed N]
//   samcity run   SCRIPT... [--content DIR] [--save DIR | --fresh] [--seed N] [--quiet]
//   samcity check [--content DIR]
//   samcity scenes [--content DIR]
#include "app/Runner.h"
#include "game/register.h"
#include "platform/scene/Content.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>

#ifndef SAMCITY_CONTENT_DIR
#define SAMCITY_CONTENT_DIR "content"
#endif

namespace {

void AddSessionOptions(CLI::App& cmd, samcity::RunnerOptions& o) {
    cmd.add_option("--content", o.content, "the content folder")->check(CLI::ExistingDirectory);
    auto* save = cmd.add_option("--save", o.save, "the save folder (default $XDG_DATA_HOME/samcity)");
    cmd.add_flag("--fresh", o.fresh, "a new empty save folder (a new installation) for each script")->excludes(save);
    cmd.add_option("--seed", o.seed, "the random seed (default: from the clock, shown in the transcript)");
}

int Check(const std::filesystem::path& content) {
    std::string error;
    if (!engine::Content::Open(content, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    const auto problems = engine::Content::CheckAll();
    for (const auto& p : problems) std::cerr << p << "\n";
    if (!problems.empty()) return 2;
    std::cout << "content OK: " << engine::Content::SceneNames().size() << " scenes, "
              << engine::Content::ResourceNames().size() << " resources\n";
    return 0;
}

int Scenes(const std::filesystem::path& content) {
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

}  // namespace

int main(int argc, char** argv) {
    RegisterGameTypes();
    CLI::App app{"samcity: plays the game without a screen"};
    app.require_subcommand(1);
    samcity::RunnerOptions options;
    options.content = SAMCITY_CONTENT_DIR;
    std::vector<std::filesystem::path> scripts;

    auto* play = app.add_subcommand("play", "an interactive session (type `help`)");
    AddSessionOptions(*play, options);
    play->add_option("--language", options.language, "the device's system language (English, Russian, ...)");

    auto* run = app.add_subcommand("run", "run scripts; exit 0 when all held, 1 on a failed expectation, 2 on a bad line");
    run->add_option("scripts", scripts, "script files")->required()->check(CLI::ExistingFile);
    AddSessionOptions(*run, options);
    run->add_flag("--quiet", options.quiet, "print only failures and print");

    std::filesystem::path checkContent = SAMCITY_CONTENT_DIR;
    auto* check = app.add_subcommand("check", "validate every content file");
    check->add_option("--content", checkContent, "the content folder")->check(CLI::ExistingDirectory);
    auto* scenes = app.add_subcommand("scenes", "the build order and the scenes");
    scenes->add_option("--content", checkContent, "the content folder")->check(CLI::ExistingDirectory);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (check->parsed()) return Check(checkContent);
    if (scenes->parsed()) return Scenes(checkContent);

    samcity::Runner runner(options, std::cout);
    if (const int code = runner.Open()) return code;
    if (run->parsed()) return runner.RunScripts(scripts);
    return runner.Play(std::cin, isatty(STDIN_FILENO));
}
