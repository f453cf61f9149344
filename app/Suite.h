#pragma once
// `samcity run` as a test runner: which scripts run (files, folders, `-` for standard input, a
// filter, a shard of a CI job), how (in order in this process, or side by side in child processes),
// and what is reported (a summary, a JUnit XML file, a list or a dry run instead of a run).
#include "app/Runner.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace samcity {

struct SuiteOptions {
    std::vector<std::string> inputs;  // script files, folders (every *.samcity under them), "-"
    std::string filter;               // GLOB[:GLOB...][:-GLOB...] on the script's path or name
    bool failFast = false;            // stop after the first failing script
    int jobs = 1;                     // scripts run side by side, each in its own process
    // Empty when not given:
    std::filesystem::path junit;       // a JUnit XML report
    std::string shard;                 // "INDEX/COUNT"; else GTEST_SHARD_INDEX/GTEST_TOTAL_SHARDS
    std::filesystem::path transcript;  // lines the transcript must hold, in order
    std::filesystem::path report;      // (child process) where to write its result
    bool list = false;                 // name the selected scripts, run nothing
    bool dryRun = false;               // check every line, run nothing
};

// Runs `samcity run`; the exit code (0, 1 or 2), messages about bad usage on stderr.
int RunSuite(const RunnerOptions& runner, const SuiteOptions& suite, std::ostream& out);

// The selected scripts, in order; a ScriptError names an input that is neither a file nor a folder,
// a bad filter or a bad shard.
std::vector<std::string> SelectScripts(const SuiteOptions& suite);
// GLOB[:GLOB...][:-GLOB...]: a name passes when it matches one of the positive patterns (any, when
// there is none) and none of the negative ones. A pattern matches the whole path or the file name.
bool PassesFilter(const std::string& path, const std::string& filter);

// JUnit XML: one testsuite, one testcase per script; exit 1 is a failure, exit 2 an error, each with
// the script's FAIL lines as its message.
void WriteJUnit(std::ostream& out, const std::vector<ScriptResult>& results);

}  // namespace samcity
