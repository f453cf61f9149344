/*
 * Selects scripts, runs them and reports the results. RunSuite gets the list from SelectScripts,
 * then prints it, dry-runs it or runs it, either on one Runner in this process or, with several
 * jobs, through RunParallel. That starts this same program once for each script with --report; the
 * child comes through RunSuite too and leaves its result in a file that the parent reads back.
 * Both ways end in a list of ScriptResult in script order, which feeds the summary, the JUnit file
 * and the exit code.
 */
#include "app/Suite.h"

#include "app/DryRun.h"
#include "app/Interrupt.h"
#include "platform/scene/Content.h"

#include <fmt/format.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace samcity {
namespace fs = std::filesystem;

namespace {

// Empty parts are dropped, so "a::b" gives "a" and "b". PassesFilter relies on this when it looks
// at a pattern's first character.
std::vector<std::string> SplitOn(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Without flags fnmatch lets `*` match a slash, so `*cars*` can match anywhere in a path. The
// second try, on the file name alone, lets `drive.samcity` match in any folder.
bool Matches(const std::string& pattern, const std::string& path) {
    return fnmatch(pattern.c_str(), path.c_str(), 0) == 0 ||
           fnmatch(pattern.c_str(), fs::path(path).filename().c_str(), 0) == 0;
}

// INDEX/COUNT from --shard or the environment CI sets for sharded test jobs; {0, 1} when neither.
std::pair<long, long> Shard(const SuiteOptions& suite) {
    std::string index, count, source;
    // --shard wins; the environment is read only without it. `source` keeps the setting as it was
    // given for the error message.
    if (!suite.shard.empty()) {
        const auto slash = suite.shard.find('/');
        if (slash == std::string::npos) throw ScriptError("--shard takes INDEX/COUNT, found " + suite.shard);
        index = suite.shard.substr(0, slash);
        count = suite.shard.substr(slash + 1);
        source = "--shard " + suite.shard;
    } else {
        const char* i = std::getenv("GTEST_SHARD_INDEX");
        const char* n = std::getenv("GTEST_TOTAL_SHARDS");
        if (!i && !n) return {0, 1};
        if (!i || !n) throw ScriptError("GTEST_SHARD_INDEX and GTEST_TOTAL_SHARDS must be set together");
        index = i;
        count = n;
        source = "GTEST_SHARD_INDEX=" + index + " GTEST_TOTAL_SHARDS=" + count;
        // Tells the CI runner that sharding is understood.
        if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE")) std::ofstream(status).flush();
    }
    char* end = nullptr;
    const long i = std::strtol(index.c_str(), &end, 10);
    // Kept now because the second strtol reuses `end`. The whole text must be digits strtol
    // accepts, so "1x" is refused.
    const bool indexOk = !index.empty() && *end == '\0';
    const long n = std::strtol(count.c_str(), &end, 10);
    // INDEX counts from zero: of three shards 0/3, 1/3 and 2/3 are valid and 3/3 is not. COUNT
    // must be at least 1, as SelectScripts divides by it.
    if (!indexOk || count.empty() || *end != '\0' || n < 1 || i < 0 || i >= n)
        throw ScriptError("bad shard " + source + ": INDEX must be from 0 to COUNT - 1");
    return {i, n};
}

// Makes text fit for both XML attributes and element content, which is why the double quote is
// replaced as well. The cast to unsigned char keeps the bytes of non-ASCII characters, which may
// be negative as char, out of the control character test.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // XML 1.0 admits no other control characters.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t' && c != '\r')
                    out += '?';
                else
                    out += c;
        }
    }
    return out;
}

// --- one script in a child process (-j) -------------------------------------------------------

// A child's result file: the exit code, the seconds, then one FAIL line a line.
void WriteReport(const fs::path& file, const ScriptResult& r) {
    // ReadReport depends on this layout. It takes each line after the first two as one failure, so
    // a line break inside a failure would come back as two.
    std::ofstream out(file);
    out << r.code << "\n" << r.seconds << "\n";
    for (const auto& f : r.failures) out << f << "\n";
}

ScriptResult ReadReport(const fs::path& file, const std::string& name) {
    // Starts from code 2, so a child that dies before it writes anything counts as an error.
    ScriptResult r{name, 2, {}, 0};
    std::ifstream in(file);
    std::string line;
    if (!(in >> r.code >> r.seconds)) {
        // A cut-off report may already have put a 0 into the code, which would pass for success.
        r.code = 2;
        r.failures.push_back(name + ": the script's process ended without a result");
        return r;
    }
    // Eats the line break that >> left behind the seconds; otherwise the first failure would be an
    // empty text.
    std::getline(in, line);
    while (std::getline(in, line)) r.failures.push_back(line);
    return r;
}

// A script running in its own process, with the files that receive its output and its result. A
// pid of -1 means it was not started.
struct Child {
    pid_t pid = -1;
    std::string name;
    fs::path output, report;
    std::chrono::steady_clock::time_point started;
};

// Builds the child's command line. `o.seed` must hold a value, which RunSuite sees to before it
// calls RunParallel. --fresh is always passed, so children share no save folder.
std::vector<std::string> ChildArguments(const RunnerOptions& o, const SuiteOptions& suite, const std::string& script,
                                        const fs::path& report) {
    std::vector<std::string> args = {"samcity", "run", "--content", o.content.string(), "--fresh", "--seed",
                                     std::to_string(*o.seed), "--report", report.string()};
    if (o.quiet) args.push_back("--quiet");
    if (o.language) args.insert(args.end(), {"--language", *o.language});
    if (o.timeout > 0) args.insert(args.end(), {"--timeout", fmt::format("{}", o.timeout)});
    if (!suite.transcript.empty()) args.insert(args.end(), {"--transcript", suite.transcript.string()});
    // Ends the options, so a script path that begins with '-' is not read as one.
    args.push_back("--");
    args.push_back(script);
    return args;
}

Child Spawn(const RunnerOptions& o, const SuiteOptions& suite, const std::string& script, const fs::path& dir, int n) {
    Child c;
    c.name = script;
    // `n` is the script's position in the list, which keeps the files of different children apart:
    // 3.out and 3.result.
    c.output = dir / (std::to_string(n) + ".out");
    c.report = dir / (std::to_string(n) + ".result");
    const auto args = ChildArguments(o, suite, script, c.report);
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must stay alive and unchanged until
    // posix_spawn has returned. The const_cast is there because posix_spawn takes non-const
    // pointers.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, c.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added: standard output is already the file when
    // standard error is joined to it. The other way round, errors would go to the parent's output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // After a failed spawn the pid is unspecified. Setting it to -1 gives RunParallel something to
    // test and keeps a stray number from being waited for or killed.
    if (posix_spawn(&c.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    c.started = std::chrono::steady_clock::now();
    return c;
}

// Runs the scripts `jobs` at a time in child processes; each one's output is shown whole when it ends.
std::vector<ScriptResult> RunParallel(const RunnerOptions& o, const SuiteOptions& suite,
                                      const std::vector<std::string>& scripts, std::ostream& out) {
    std::string error;
    std::string pattern = (fs::temp_directory_path() / "samcity-jobs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw ScriptError("cannot make a folder for the jobs' output in " + fs::temp_directory_path().string());
    const fs::path dir = pattern;
    // Each result goes to its script's own slot, so the report keeps the script order whichever
    // child ends first.
    std::vector<ScriptResult> results(scripts.size());
    // Keyed by the script's position, which is also its slot in `results`.
    std::map<size_t, Child> running;
    size_t next = 0;
    bool stop = false;
    // A script stuck inside one frame never reaches the runner's own time-out check: end its process.
    const double hardLimit = o.timeout > 0 ? o.timeout + 10 : 0;
    while (next < scripts.size() || !running.empty()) {
        // Fills the free places. With four jobs and ten scripts the first pass starts four, and
        // later passes start one more for each child that has ended.
        while (!stop && next < scripts.size() && static_cast<int>(running.size()) < suite.jobs) {
            Child c = Spawn(o, suite, scripts[next], dir, static_cast<int>(next));
            if (c.pid < 0) {
                // A script whose process could not start gets its result here, as no child will
                // deliver one.
                results[next] = {scripts[next], 2, {"cannot start a process for " + scripts[next]}, 0};
            } else {
                running[next] = c;
            }
            ++next;
        }
        // After a failure with --fail-fast nothing new starts, but children already running are
        // still waited for. Cutting the list to the started scripts lets RunSuite count the rest
        // as not run. The break is needed because `next` stays below the script count and the loop
        // condition would hold forever.
        if (stop && next < scripts.size()) {
            results.resize(next);
            if (running.empty()) break;
        }
        bool reaped = false;
        // No step in the loop header: a running child advances `it` by hand, and erase returns the
        // iterator after a finished one.
        for (auto it = running.begin(); it != running.end();) {
            Child& c = it->second;
            int status = 0;
            // WNOHANG makes this a poll: 0 means the child is still running, so one slow script
            // does not hold up the others.
            const pid_t done = waitpid(c.pid, &status, WNOHANG);
            bool killed = false;
            if (done == 0 && hardLimit > 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - c.started).count() > hardLimit) {
                // With a time-out of 30 seconds this happens after 40. SIGKILL cannot be caught,
                // so the blocking waitpid that follows soon returns and no zombie is left.
                kill(c.pid, SIGKILL);
                waitpid(c.pid, &status, 0);
                killed = true;
            } else if (done == 0) {
                ++it;
                continue;
            }
            reaped = true;
            {
                // Read whole: streaming an empty file's buffer would set the failbit of `out`.
                std::ifstream text(c.output);
                std::ostringstream all;
                all << text.rdbuf();
                out << all.str();
            }
            ScriptResult r = ReadReport(c.report, c.name);
            if (killed) {
                // Overrides whatever the report said, since a killed script counts as an error.
                r.code = 2;
                r.failures.push_back(fmt::format("{}: timed out: stopped after {} seconds inside one frame", c.name, hardLimit));
                out << "FAIL " << r.failures.back() << "\n";
            }
            out.flush();
            if (r.code != 0 && suite.failFast) stop = true;
            // The slot still exists after the cut above, because every child's position is below
            // `next`.
            results[it->first] = std::move(r);
            it = running.erase(it);
        }
        if (const int signal = PendingSignal()) {
            // Each child ends by the same signal, removing its own fresh folder; then this one goes.
            for (auto& [n, c] : running) kill(c.pid, signal);
            for (auto& [n, c] : running) waitpid(c.pid, nullptr, 0);
            // With an error_code a failed removal does not throw, so the caller still gets
            // Interrupted.
            std::error_code ec;
            fs::remove_all(dir, ec);
            throw Interrupted{signal};
        }
        // Sleeps only when no child ended in this pass; otherwise the free place is filled at
        // once.
        if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return results;
}

// Runs the scripts in order on the one Runner. The result list is shorter than the script list
// when --fail-fast stops it.
std::vector<ScriptResult> RunInProcess(Runner& runner, const SuiteOptions& suite, const std::vector<std::string>& scripts) {
    std::vector<ScriptResult> results;
    const fs::path* expected = suite.transcript.empty() ? nullptr : &suite.transcript;
    for (const auto& script : scripts) {
        if (script == "-") {
            results.push_back(runner.RunScript("(stdin)", std::cin, expected));
        } else {
            std::ifstream in(script);
            if (!in) {
                // An unreadable script becomes a result with code 2 instead of ending the run, so
                // the scripts after it still get their turn.
                results.push_back({script, 2, {"cannot read the script " + script}, 0});
                std::cerr << "samcity: " << results.back().failures.back() << "\n";
            } else {
                results.push_back(runner.RunScript(script, in, expected));
            }
        }
        if (suite.failFast && results.back().code != 0) break;
    }
    return results;
}

}  // namespace

// Patterns are separated by ':' and one that starts with '-' excludes. Exclusion wins whatever the
// order: `*drive*:-*slow*` takes drive1.samcity and refuses drive_slow.samcity. With only
// excluding patterns, or none, everything not excluded passes.
bool PassesFilter(const std::string& path, const std::string& filter) {
    bool anyPositive = false, positive = false;
    for (const auto& pattern : SplitOn(filter, ':')) {
        if (pattern.front() == '-') {
            if (Matches(pattern.substr(1), path)) return false;
        } else {
            anyPositive = true;
            positive = positive || Matches(pattern, path);
        }
    }
    return !anyPositive || positive;
}

// Gathers the inputs in the order given, then applies the filter and the shard. Throws ScriptError
// for an input that does not exist or a folder without scripts.
std::vector<std::string> SelectScripts(const SuiteOptions& suite) {
    std::vector<std::string> all;
    for (const auto& input : suite.inputs) {
        std::error_code ec;
        if (input == "-") {
            all.push_back(input);
        } else if (fs::is_directory(input, ec)) {
            std::vector<std::string> found;
            for (auto it = fs::recursive_directory_iterator(input, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec))
                if (it->is_regular_file() && it->path().extension() == ".samcity") found.push_back(it->path().string());
            // Directory iteration has no fixed order. Sorting makes runs repeatable and lets
            // shards on different machines cut the same list.
            std::sort(found.begin(), found.end());
            if (found.empty()) throw ScriptError("no *.samcity script under the folder " + input);
            all.insert(all.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(input, ec)) {
            // A file named directly is taken whatever its extension; only the folder search asks
            // for .samcity.
            all.push_back(input);
        } else {
            throw ScriptError("no script or folder " + input);
        }
    }
    const auto [index, count] = Shard(suite);
    std::vector<std::string> selected;
    long n = 0;
    for (const auto& script : all) {
        // Standard input has no path to match, so the filter does not apply to it.
        if (script != "-" && !PassesFilter(script, suite.filter)) continue;
        // `n` counts only scripts that passed the filter, so the shards stay even in size. Shard 1
        // of 3 takes the scripts numbered 1, 4 and 7, counting from zero.
        if (n++ % count == index) selected.push_back(script);
    }
    return selected;
}

void WriteJUnit(std::ostream& out, const std::vector<ScriptResult>& results) {
    int failures = 0, errors = 0;
    double seconds = 0;
    for (const auto& r : results) {
        // The comparison adds 1 or 0. Code 1 is a failure and 2 or more an error, and the element
        // chosen for each test case below follows the same split.
        failures += r.code == 1;
        errors += r.code >= 2;
        seconds += r.seconds;
    }
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << fmt::format("<testsuites name=\"samcity\" tests=\"{}\" failures=\"{}\" errors=\"{}\" time=\"{:.3f}\">\n",
                       results.size(), failures, errors, seconds);
    out << fmt::format("  <testsuite name=\"samcity run\" tests=\"{}\" failures=\"{}\" errors=\"{}\" skipped=\"0\" time=\"{:.3f}\">\n",
                       results.size(), failures, errors, seconds);
    for (const auto& r : results) {
        const fs::path path(r.name);
        // tests/cars/drive.samcity becomes the test `drive` in the class `tests.cars`. A script
        // without a folder gets the class `samcity`.
        std::string classname = path.parent_path().string();
        std::replace(classname.begin(), classname.end(), '/', '.');
        out << fmt::format("    <testcase name=\"{}\" classname=\"{}\" file=\"{}\" time=\"{:.3f}\"", Escape(path.stem().string()),
                           Escape(classname.empty() ? "samcity" : classname), Escape(r.name), r.seconds);
        if (r.code == 0) {
            out << "/>\n";
            continue;
        }
        std::string all;
        for (const auto& f : r.failures) all += f + "\n";
        const char* element = r.code == 1 ? "failure" : "error";
        // The first failure serves as the short message and the element's body holds them all. A
        // result without any failure text still shows its exit code.
        const std::string first = r.failures.empty() ? "exit " + std::to_string(r.code) : r.failures.front();
        out << fmt::format(">\n      <{} message=\"{}\" type=\"exit {}\">{}</{}>\n    </testcase>\n", element, Escape(first),
                           r.code, Escape(all), element);
    }
    out << "  </testsuite>\n</testsuites>\n";
}

// Returns the process's exit code. Selection comes first, so a bad input or shard gives 2 before
// any content is opened.
int RunSuite(const RunnerOptions& runnerOptions, const SuiteOptions& suite, std::ostream& out) {
    std::vector<std::string> scripts;
    try {
        scripts = SelectScripts(suite);
    } catch (const ScriptError& e) {
        std::cerr << "samcity: " << e.what() << "\n";
        return 2;
    }
    // The list shows what is left after the filter and the shard, and needs no content.
    if (suite.list) {
        for (const auto& s : scripts) out << s << "\n";
        return 0;
    }
    const bool fromStdin = std::count(scripts.begin(), scripts.end(), "-") > 0;
    if (suite.jobs > 1 && (fromStdin || !runnerOptions.fresh)) {
        std::cerr << "samcity: -j runs scripts side by side, each in its own process: it needs --fresh "
                     "(a shared save folder hands state over in order) and no script on standard input\n";
        return 2;
    }
    if (suite.dryRun) {
        std::string error;
        if (!engine::Content::Open(runnerOptions.content, error)) {
            std::cerr << "samcity: " << error << "\n";
            return 2;
        }
        return DryRun(scripts, out);
    }
    Runner runner(runnerOptions, out);
    // The parent opens its Runner even when children do the work: its options and seed are what
    // they receive, and a problem found here ends the run before any process starts.
    if (const int code = runner.Open()) return code;

    std::vector<ScriptResult> results;
    try {
        // A single script runs in this process whatever -j says, since there is nothing to run
        // beside it.
        if (suite.jobs > 1 && scripts.size() > 1) {
            RunnerOptions o = runner.options();
            // Fixes the seed for all children to the one this Runner holds, which is also the one
            // the summary prints.
            o.seed = runner.seed();
            results = RunParallel(o, suite, scripts, out);
        } else {
            results = RunInProcess(runner, suite, scripts);
        }
    } catch (const ScriptError& e) {
        std::cerr << "samcity: " << e.what() << "\n";
        return 2;
    }
    // No summary or JUnit file is written on this path. A child gets one script, so the first
    // result is the whole report.
    if (!suite.report.empty()) {
        // A child of -j: the parent reports.
        WriteReport(suite.report, results.empty() ? ScriptResult{"", 2, {"no script ran"}, 0} : results.front());
        return ExitCode(results);
    }
    PrintSummary(out, results, runner.seed());
    // Only --fail-fast leaves fewer results than scripts, so the difference is the number left
    // out.
    if (results.size() < scripts.size()) out << (scripts.size() - results.size()) << " not run (--fail-fast)\n";
    if (!suite.junit.empty()) {
        std::ofstream xml(suite.junit);
        WriteJUnit(xml, results);
        // A file that could not be opened leaves the stream failed, so this one check after the
        // writing covers that case too.
        if (!xml) {
            std::cerr << "samcity: cannot write the JUnit report " << suite.junit.string() << "\n";
            return 2;
        }
    }
    return ExitCode(results);
}

}  // namespace samcity
