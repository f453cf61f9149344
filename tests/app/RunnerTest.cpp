// The runner played in-process on a small content folder written by each test.
#include "app/Runner.h"
#include "app/Suite.h"
#include "platform/analytics/Analytics.h"
#include "platform/app/Application.h"
#include "platform/core/Component.h"
#include "platform/core/ClassState.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <iostream>
#include <sstream>

namespace samcity {
namespace {
namespace fs = std::filesystem;
using namespace engine;

// A component the scripts poke at: reads the device at Awake, counts enables, quits on request.
class Probe : public Component {
public:
    int count = 0;
    // Polled in Update, so a script that sets it must step a frame before the game quits.
    bool quitNow = false;
    std::string language;
    // Touch reads through this; scripts empty it to provoke a missing-reference error.
    Ref<GameObject> target;
    // Main.json points it back at the same Probe, so a field path can pass through it any number
    // of times.
    Ref<Probe> peer;
    // Shared by all Probe instances and put back to 0 when a new application run starts, unlike a
    // plain static.
    static inline ClassState<int> total{0};
    // Registered as the class constant KEY, which scripts can read but not change.
    static inline const std::string kKey{"probe_key"};
    void Bump() {
        ++count;
        total = total + 1;
    }
    // With target set to "Other" this adds 5. With target empty the access raises the error that
    // the error-line test looks for.
    void Touch() { count += static_cast<int>(target->name.size()); }
    void Send() { Analytics::LogEvent("probe"); }

protected:
    // Read once per instance, so a changed device language shows only in a Probe made by a later
    // launch.
    void Awake() override { language = std::string(SystemLanguageName(Application::systemLanguage())); }
    // Counts the first enable at launch too, so switching the component off and on once gives 2.
    void OnEnable() override { ++enables; }
    void Update() override {
        if (quitNow) Application::Quit();
    }

public:
    // Public because RegisterProbe, a free function, takes its address.
    int enables = 0;
};

// Makes Probe known by name to scenes and scripts. The registry is shared by the tests of the
// process and SetUp calls this before each one, so the flag keeps the registration to a single
// time.
void RegisterProbe() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Get()
        .RegisterComponent<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("quitNow", &Probe::quitNow)
        .Field("language", &Probe::language)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Field("enables", &Probe::enables)
        .ClassField("total", Probe::total)
        .ClassConstant("KEY", Probe::kKey)
        .Operation("Bump", &Probe::Bump)
        .Operation("Touch", &Probe::Touch)
        .Operation("Send", &Probe::Send);
}

// Gives each test its own content folder with two scenes and settings. A runner is made anew
// inside Run, RunAll and Suite, so a test may rewrite content files beforehand and the next run
// picks them up. Output is left in out_ for the test to search.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        RegisterCoreTypes();
        RegisterProbe();
        // The process id and the test name keep tests that run side by side in separate processes
        // out of each other's folder.
        root_ = fs::temp_directory_path() / ("samcity-runner-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(root_);
        fs::create_directories(root_ / "content/scenes");
        // launch opens Main; Second stays unloaded until a script loads it.
        Write("content/build.json", R"({"scenes": ["Main", "Second"]})");
        // Several tests rely on these details: Probe stands at (1, 2, 3), its child is inactive,
        // and Other has no position and so stands at the origin.
        Write("content/scenes/Main.json", R"({"objects": [
            {"id": "probe", "name": "Probe", "tag": "Player", "position": [1, 2, 3],
             "components": [{"type": "Probe", "target": "@other", "peer": "@probe"}],
             "children": [{"id": "child", "name": "Child", "active": false}]},
            {"id": "other", "name": "Other"}]})");
        Write("content/scenes/Second.json", R"({"objects": [{"id": "s", "name": "InSecond"}]})");
        Write("content/settings.json", R"({"device": {"language": "English"}})");
    }
    void TearDown() override {
        Debug::SetEchoToStderr(true);
        fs::remove_all(root_);
    }
    // Replaces the whole file, and the temporary stream closes at the end of the statement, so the
    // text is on disk before the next one. It creates no folders: the parent must exist.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }

    // Runs one script; returns the exit code and leaves the output in out_.
    int Run(const std::string& script, bool quiet = true, bool fresh = true) {
        return RunAll({script}, quiet, fresh);
    }
    // Runs scripts 0.samcity, 1.samcity, ... in one runner.
    int RunAll(const std::vector<std::string>& scripts, bool quiet = true, bool fresh = true) {
        // A single script is named script.samcity, the name that expected messages carry; several
        // are numbered from 0.
        std::vector<fs::path> paths;
        for (size_t i = 0; i < scripts.size(); ++i) {
            const std::string name = scripts.size() == 1 ? "script.samcity" : std::to_string(i) + ".samcity";
            Write(name, scripts[i]);
            paths.push_back(root_ / name);
        }
        RunnerOptions o;
        o.content = root_ / "content";
        o.fresh = fresh;
        // The save folder lies under root_, so it lasts from one Run to the next within a test and
        // goes with TearDown.
        if (!fresh) o.save = root_ / "save";
        // Fixed, because the summary of a failing script prints the seed.
        o.seed = 1;
        o.quiet = quiet;
        out_.str("");
        std::ostringstream errors;
        // Start-up messages go to std::cerr, so its buffer is swapped for the length of the run
        // and put back before the text is read.
        std::streambuf* stderrBuffer = std::cerr.rdbuf(errors.rdbuf());
        int code;
        {
            // The inner scope destroys the runner while std::cerr is still redirected, so anything
            // written on closing is captured as well.
            Runner runner(o, out_);
            code = runner.Open();
            // A failing Open, for instance on malformed settings, gives the exit code itself and
            // no script runs.
            if (code == 0) code = runner.RunScripts(paths);
        }
        std::cerr.rdbuf(stderrBuffer);
        errors_ = errors.str();
        return code;
    }

    // `samcity run` over scripts of the given names and texts written under root_/suite.
    int Suite(const std::map<std::string, std::string>& scripts, SuiteOptions suite, double timeout = 0) {
        // Made before the scripts are written, since Write creates no folders and one test puts a
        // script in sub.
        fs::create_directories(root_ / "suite/sub");
        for (const auto& [name, text] : scripts) Write("suite/" + name, text);
        // With no inputs given, the whole suite folder is the input. Scripts from an earlier call
        // in the same test are still in it.
        if (suite.inputs.empty()) suite.inputs = {(root_ / "suite").string()};
        RunnerOptions o;
        o.content = root_ / "content";
        o.fresh = true;
        o.seed = 1;
        o.quiet = true;
        o.timeout = timeout;
        out_.str("");
        return RunSuite(o, suite, out_);
    }

    fs::path root_;
    std::ostringstream out_;
    std::string errors_;  // what the runner wrote to stderr
};

// Just enough XML to check a report: elements with attributes, text, and matching end tags.
struct XmlElement {
    // Attribute values and text are kept as written, without turning entities such as &amp; back
    // into characters, so a test can check the escaping itself.
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
    std::string text;
};
// Reads one element starting at i, calling itself for child elements. On success i stands just
// past the element; on malformed input it returns false and i and e are left part-way.
bool ParseXml(std::string_view in, size_t& i, XmlElement& e) {
    // The cast matters: std::isspace is undefined for a negative char, which a byte of UTF-8 text
    // can be.
    auto skip = [&] { while (i < in.size() && std::isspace(static_cast<unsigned char>(in[i]))) ++i; };
    auto name = [&] {
        const size_t b = i;
        while (i < in.size() && (std::isalnum(static_cast<unsigned char>(in[i])) || in[i] == '_' || in[i] == '-')) ++i;
        return std::string(in.substr(b, i - b));
    };
    skip();
    // Steps over the XML declaration, which may come before the root element.
    if (in.substr(i, 5) == "<?xml") i = in.find("?>", i) + 2;
    skip();
    if (i >= in.size() || in[i] != '<') return false;
    ++i;
    e.name = name();
    while (true) {
        skip();
        // An element closed in its own tag has no text, no children and no end tag to look for.
        if (in.substr(i, 2) == "/>") return i += 2, true;
        if (in[i] == '>') break;
        const std::string key = name();
        // Accepts just the form key="value", with no space around the equals sign and no single
        // quotes.
        if (key.empty() || in.substr(i, 2) != "=\"") return false;
        i += 2;
        const size_t end = in.find('"', i);
        // A raw < inside a value is not allowed in XML, so refusing it catches a report that
        // failed to escape its messages.
        if (end == std::string_view::npos || in.substr(i, end - i).find('<') != std::string_view::npos) return false;
        e.attributes[key] = std::string(in.substr(i, end - i));
        i = end + 1;
    }
    ++i;
    while (i < in.size()) {
        if (in.substr(i, 2) == "</") {
            i += 2;
            // The end tag must repeat the name of the element being read, which catches wrong
            // nesting.
            if (name() != e.name || in[i] != '>') return false;
            return ++i, true;
        }
        if (in[i] == '<') {
            e.children.emplace_back();
            // i still stands on the <, because the nested call expects to consume it.
            if (!ParseXml(in, i, e.children.back())) return false;
        } else {
            // Text before, between and after children ends up joined in one string.
            e.text += in[i++];
        }
    }
    // The input ended before the end tag.
    return false;
}

TEST_F(RunnerTest, ExpectationsThatHoldExitZero) {
    // Covers the ways to name things: an object by id (#probe), by path (Probe/Child), and a
    // component field by id, type and name. A missing object may be asked for .exists, which reads
    // false instead of stopping the script.
    EXPECT_EQ(Run("launch\n"
                  "expect scene.active == \"Main\"\n"
                  "expect #probe.position == (1, 2, 3)\n"
                  "expect Probe/Child.active == false\n"
                  "expect #child.activeSelf == false\n"
                  "expect #child.parent == \"Probe\"\n"
                  "expect #probe.parent == none\n"
                  "expect #probe:Probe.target == #other\n"
                  "expect #probe:Probe.enabled == true\n"
                  "expect count.tag.Player == 1\n"
                  "expect #nothing.exists == false\n"
                  "expect scene.loaded.Second == false\n"),
              0)
        << out_.str();
}

TEST_F(RunnerTest, FailedExpectationNamesScriptLineExpressionAndValues) {
    EXPECT_EQ(Run("launch\nexpect #probe:Probe.count == 3\nexpect #probe:Probe.count == 0\n"), 1);
    EXPECT_NE(out_.str().find("script.samcity:2: expect #probe:Probe.count == 3: expected == 3, actual 0"), std::string::npos)
        << out_.str();
}

TEST_F(RunnerTest, BadLinesStopWithExitTwo) {
    // Exit code 2 marks a line that cannot be carried out, as opposed to 1 for an expectation that
    // does not hold. The entries fail at different points: unknown words, missing arguments, names
    // that lead nowhere, a comparison of a number with text, and values out of range.
    const char* bad[] = {
        "launch\nfly #probe\n",                 // unknown command
        "launch\nexpect #nobody.position == (0, 0, 0)\n",
        "launch\nexpect #probe:Probe.count == \"x\"\n",
        "launch\nset #probe:Probe.nofield 1\n",
        "launch\ncall #probe:Probe.Nothing\n",
        "load \"Missing\"\n",
        "wait\n",
        "launch\nexpect #probe.position == (1, 2\n",
        "launch\nenter #probe #other\n",        // no trigger collider on #other
        "launch\nwalk #probe 1 2 3\n",          // no `to`
        "launch\nwalk #probe to 1 2 3 speed 0\n",
        "launch\ntap #other\n",                // no control
        "launch\nkey down Nokey\n",
        "launch\nkey hold W\n",
        "launch\ntouch pressed 0 1 2\n",
        "launch\nmouse down 7\n",
    };
    for (const char* script : bad) EXPECT_EQ(Run(script), 2) << script;
}

// Every number a command takes is finite and inside its documented range: no conversion past int or
// float, no hang, no NaN game time.
TEST_F(RunnerTest, NumbersOutsideTheirRangeStopWithExitTwoNamingTheLine) {
    // NaN and infinity get a message without the range, while a finite number outside it gets the
    // limits. Some finite values are traps only after conversion: 1e-300 becomes 0 as a float, and
    // 1e39 is larger than a float can hold.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"wait 1e9", "expected a number of seconds from 0 to 86400, found 1e9"},
        {"wait 3e7", "expected a number of seconds from 0 to 86400, found 3e7"},
        {"wait nan", "expected a number of seconds, found nan"},
        {"frames 1e10", "expected a number of frames from 0 to 5184000, found 1e10"},
        {"frames 2.5", "expected a number of frames from 0 to 5184000, found 2.5"},
        {"dt 1e-300", "expected a frame duration in seconds from 0.0001 to 10, found 1e-300"},
        {"dt nan", "expected a frame duration in seconds, found nan"},
        {"timescale nan", "expected a time scale, found nan"},
        {"timescale 1e39", "expected a time scale from 0 to 100, found 1e39"},
        {"timescale -1", "expected a time scale from 0 to 100, found -1"},
        {"walk #probe to 0 0 0 speed nan", "expected a speed in units per second, found nan"},
        {"place #probe 1e300 0 0", "expected x from -1000000000 to 1000000000, found 1e300"},
        {"device memory 1e10", "expected a memory size in megabytes from 0 to 1048576, found 1e10"},
        {"touch began 1e10 1 1", "expected a finger number from 0 to 99, found 1e10"},
        {"mouse down 1e10", "expected a mouse button from 0 to 2, found 1e10"},
        {"mouse 1 inf", "expected y, found inf"},
        {"prefs set float \"f\" 1e39", "expected a 32-bit float from"},
        {"set #probe:Probe.count 1e10", "Probe.count: expected an integer, found the number 10000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(std::string("launch\n") + c.line + "\n"), 2) << c.line;
        const std::string all = out_.str() + errors_;
        EXPECT_NE(all.find("script.samcity:2: " + std::string(c.message)), std::string::npos) << c.line << "\n" << all;
    }
}

TEST_F(RunnerTest, ClassFieldsReadAndSetThroughAnyInstanceAndStartAgainEachRun) {
    // Bump takes total from 0 to 1, set makes it 7 and restart brings it back to 0. Setting KEY is
    // not a bad line: it leaves the value alone and logs that KEY is a constant, and the script
    // goes on.
    EXPECT_EQ(Run("launch\n"
                  "call #probe:Probe.Bump\n"
                  "expect #probe:Probe.total == 1\n"
                  "set #probe:Probe.total 7\n"
                  "expect #probe:Probe.total == 7\n"
                  "expect #probe:Probe.KEY == \"probe_key\"\n"
                  "set #probe:Probe.KEY \"other\"\n"
                  "expect #probe:Probe.KEY == \"probe_key\"\n"
                  "expect log contains \"KEY is a constant\"\n"
                  "restart\n"
                  "expect #probe:Probe.total == 0\n"),
              0)
        << out_.str();
    // A scene cannot set class-wide state.
    Write("content/scenes/Main.json", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "total": 3}]}]})");
    EXPECT_EQ(Run("launch\n"), 2);
}

TEST_F(RunnerTest, ReferencesReadOnIntoTheFieldsOfWhatTheyPointAt) {
    // peer is the Probe itself, so peer.count shows the Bump made on #probe, and peer.peer.total
    // reaches the class field after two steps.
    EXPECT_EQ(Run("launch\n"
                  "call #probe:Probe.Bump\n"
                  "expect #probe:Probe.peer.count == 1\n"
                  "expect #probe:Probe.peer.peer.total == 1\n"),
              0)
        << out_.str();
    // An unknown field at the end of a reference stops the script just as one on the component
    // itself does.
    EXPECT_EQ(Run("launch\nprint #probe:Probe.peer.nofield\n"), 2);
}

TEST_F(RunnerTest, CallGivesAnArgumentToOperationsThatTakeOne) {
    // RegisterProbe adds neither of these operations, so this also shows that scripts can call
    // ones the tests did not register. The word after the name is turned into the bool that the
    // operation takes.
    EXPECT_EQ(Run("launch\n"
                  "call #probe:Probe.SetEnabled false\n"
                  "expect #probe:Probe.enabled == false\n"
                  "call #other:GameObject.SetActive false\n"
                  "expect #other.activeSelf == false\n"),
              0)
        << out_.str();
    EXPECT_EQ(Run("launch\ncall #probe:Probe.SetEnabled\n"), 2);     // the argument is missing
    EXPECT_EQ(Run("launch\ncall #probe:Probe.Bump 3\n"), 2);         // Bump takes none
}

TEST_F(RunnerTest, SetAndCallReachTheComponent) {
    // enables ends at 2: once when the scene starts and once when enabled goes back to true.
    // Writing the enabled field therefore has to go through the component's own switch, not just
    // store a value.
    EXPECT_EQ(Run("launch\n"
                  "call #probe:Probe.Bump\n"
                  "call #probe:Probe.Bump\n"
                  "expect #probe:Probe.count == 2\n"
                  "set #probe:Probe.count 10\n"
                  "expect #probe:Probe.count == 10\n"
                  "set #probe:Probe.enabled false\n"
                  "set #probe:Probe.enabled true\n"
                  "expect #probe:Probe.enables == 2\n"
                  "set #probe:Probe.target none\n"
                  "expect #probe:Probe.target == none\n"),
              0)
        << out_.str();
}

TEST_F(RunnerTest, ScriptWithoutLaunchLoadsNothingUntilLoad) {
    // Commands work without a scene: the active scene reads as empty text and lookups find
    // nothing. load then opens a scene by name, without a launch.
    EXPECT_EQ(Run("expect scene.active == \"\"\n"
                  "expect #probe.exists == false\n"
                  "load \"Second\"\n"
                  "expect scene.active == \"Second\"\n"
                  "expect InSecond.exists == true\n"),
              0)
        << out_.str();
}

TEST_F(RunnerTest, RestartKeepsTheSaveFolderAndResetsTheClock) {
    // restart starts a new application run: the clock goes back to 0, but stored values stay until
    // the script deletes or clears them.
    EXPECT_EQ(Run("launch\n"
                  "prefs set int \"TivSave\" 7\n"
                  "prefs set string \"NAME\" \"Sam\"\n"
                  "wait 0.5\n"
                  "expect time.game >= 0.5\n"
                  "restart\n"
                  "expect time.game == 0\n"
                  "expect prefs.int.TivSave == 7\n"
                  "expect prefs.string.NAME == \"Sam\"\n"
                  "prefs delete \"NAME\"\n"
                  "expect prefs.has.NAME == false\n"
                  "prefs clear\n"
                  "expect prefs.has.TivSave == false\n"),
              0)
        << out_.str();
}

TEST_F(RunnerTest, SaveFolderOutlivesTheRunnerUnlessFresh) {
    // The third argument turns fresh off, so the value goes to root_/save. The next Run is a new
    // runner and has to read it back from there, while the last one is fresh and must not see it.
    ASSERT_EQ(Run("prefs set int \"player_money\" 5\n", true, false), 0);
    EXPECT_EQ(Run("expect prefs.int.player_money == 5\n", true, false), 0) << out_.str();
    EXPECT_EQ(Run("expect prefs.has.player_money == false\n", true, true), 0) << out_.str();
}

TEST_F(RunnerTest, DeviceLanguageTakesEffectAtTheNextLaunch) {
    // Probe reads the language in Awake, so the old value stays until restart creates the object
    // again.
    EXPECT_EQ(Run("launch\n"
                  "expect #probe:Probe.language == \"English\"\n"
                  "device language Russian\n"
                  "expect #probe:Probe.language == \"English\"\n"
                  "restart\n"
                  "expect #probe:Probe.language == \"Russian\"\n"),
              0)
        << out_.str();
    EXPECT_EQ(Run("device language Klingon\n"), 2);
}

TEST_F(RunnerTest, QuitByTheGameEndsTheRun) {
    // The frames let Update see quitNow. After the quit the script goes on and finds no objects.
    // The run is not quiet because the quit line belongs to the transcript.
    EXPECT_EQ(Run("launch\nset #probe:Probe.quitNow true\nframes 3\nexpect #probe.exists == false\n", false), 0) << out_.str();
    EXPECT_NE(out_.str().find("quit by the game"), std::string::npos) << out_.str();
}

TEST_F(RunnerTest, TranscriptShowsGameTimeAndWhatTheGameDid) {
    // Half a second has passed when print runs, so its line is stamped 0.500. The time column has
    // a fixed width, and the search text includes its padding.
    ASSERT_EQ(Run("launch\nwait 0.5\nprefs set int \"TivSave\" 8\nprint #probe:Probe.count\n", false), 0);
    const std::string out = out_.str();
    EXPECT_NE(out.find("scene: "), std::string::npos) << out;
    EXPECT_NE(out.find("] prefs: set int \"TivSave\" = 8"), std::string::npos) << out;
    EXPECT_NE(out.find("[    0.500] print: #probe:Probe.count = 0"), std::string::npos) << out;
}

TEST_F(RunnerTest, QuietPrintsOnlyPrintFailuresAndTheSummary) {
    ASSERT_EQ(Run("launch\nprefs set int \"a\" 1\nprint prefs.int.a\nexpect prefs.int.a == 2\n"), 1);
    const std::string script = (root_ / "script.samcity").string();
    EXPECT_EQ(out_.str(), "== " + script + "\n"
                          "prefs.int.a = 1\n" +
                          "FAIL " + script + ":4: expect prefs.int.a == 2: expected == 2, actual 1\n"
                          "0 passed, 1 failed\n"
                          "FAILED " + script + ": exit 1, seed 1\n");
    // A quiet script that passes shows only the summary.
    ASSERT_EQ(Run("launch\n"), 0);
    EXPECT_EQ(out_.str(), "1 passed, 0 failed\n");
}

// Content that breaks during a run (here a reference emptied under a component) must not pass CI:
// every error line fails the script, unless the script says it expects it.
TEST_F(RunnerTest, AnErrorLineFailsTheScriptUnlessALogExpectationMatchedIt) {
    // Emptying target is allowed; Touch then runs into it and writes an error line. The text
    // starts with the 7 characters of the launch line, which the final check cuts off to put its
    // own lines in front.
    const std::string fault = "launch\nset #probe:Probe.target none\ncall #probe:Probe.Touch\n";
    struct Case {
        std::string tail;
        int code;
    } cases[] = {
        {"", 2},
        {"expect log contains \"missing reference\"\n", 0},
        {"expect log contains \"Probe on 'Probe'\"\n", 0},
        {"expect log contains \"something else\"\n", 2},
    };
    // An expectation that matches the error covers it and gives 0. One that matches nothing leaves
    // it uncovered, and the script ends with 2 for the error, not 1 for the failed expectation.
    for (const Case& c : cases) {
        EXPECT_EQ(Run(fault + c.tail), c.code) << c.tail << out_.str();
        if (c.code == 2) {
            EXPECT_NE(out_.str().find("error line written while the script ran (no `expect log contains` matched it): "
                                      "Probe on 'Probe' in Touch: missing reference 'target'"),
                      std::string::npos)
                << out_.str();
        }
    }
    // An expectation met before the error does not cover it.
    EXPECT_EQ(Run("launch\ncall #probe:Probe.Bump\nexpect log contains \"\"\n" + fault.substr(7)), 2) << out_.str();
}

TEST_F(RunnerTest, ScriptsOfOneRunStartFreshUnlessTheyShareASaveFolder) {
    // The first script leaves a stored key, a counted event and a Russian device behind. The
    // second would see a count of 2, the wrong language or the key if any of them carried over.
    const std::vector<std::string> scripts = {
        "launch\nprefs set int \"k\" 1\ncall #probe:Probe.Send\ndevice language Russian\n"
        "expect analytics.count.probe == 1\n",
        "launch\ncall #probe:Probe.Send\nexpect analytics.count.probe == 1\nexpect #probe:Probe.language == \"English\"\n"
        "expect prefs.has.k == false\n",
    };
    EXPECT_EQ(RunAll(scripts), 0) << out_.str();
    EXPECT_NE(out_.str().find("2 passed, 0 failed\n"), std::string::npos) << out_.str();
    // --save DIR hands the stored state on to the next script, and nothing else.
    EXPECT_EQ(RunAll({scripts[0], "launch\ncall #probe:Probe.Send\nexpect analytics.count.probe == 1\nexpect prefs.int.k == 1\n"},
                     true, false),
              0)
        << out_.str();
}

TEST_F(RunnerTest, EveryScriptRunsAndTheSummaryNamesTheFailingOnes) {
    // The three scripts end with 2, 1 and 0, and the whole run returns 2. A bad line ends its own
    // script, not the run: the later ones are still played.
    EXPECT_EQ(RunAll({"launch\nfly\n", "launch\nexpect #probe:Probe.count == 1\n", "launch\n"}, false), 2);
    const std::string out = out_.str();
    for (int i = 0; i < 3; ++i) EXPECT_NE(out.find("== " + (root_ / (std::to_string(i) + ".samcity")).string() + "\n"), std::string::npos) << out;
    // Compared with the very end of the output, so nothing may be printed after the failing
    // scripts have been listed.
    const std::string summary = "1 passed, 2 failed\nFAILED " + (root_ / "0.samcity").string() + ": exit 2, seed 1\nFAILED " +
                                (root_ / "1.samcity").string() + ": exit 1, seed 1\n";
    EXPECT_EQ(out.substr(out.size() - summary.size()), summary) << out;
}

TEST_F(RunnerTest, LogCollectsConsoleLines) {
    // The scene name is well formed but unknown, so the failure shows up as a log line of the load
    // and must reach the output.
    EXPECT_EQ(Run("launch\ncall #probe:Probe.Bump\nload \"Nowhere\"\n"), 2);
    EXPECT_NE(out_.str().find("LoadScene: no scene named \"Nowhere\""), std::string::npos) << out_.str();
    EXPECT_EQ(Run("launch\nexpect log contains \"\"\n"), 0);
}

// Test-runner conventions: folders, filters, shards, a list and the JUnit report.
TEST_F(RunnerTest, FoldersFiltersAndShardsSelectTheScripts) {
    // notes.txt holds an unknown command and must not be picked up from the folder.
    const std::map<std::string, std::string> scripts = {
        {"a.samcity", "launch\n"}, {"b.samcity", "launch\n"}, {"sub/c.samcity", "launch\n"}, {"notes.txt", "fly\n"}};
    const std::string dir = (root_ / "suite/").string();
    struct Case {
        std::string filter, shard;
        std::string listed;
    } cases[] = {
        {"", "", dir + "a.samcity\n" + dir + "b.samcity\n" + dir + "sub/c.samcity\n"},
        {"b*:c*", "", dir + "b.samcity\n" + dir + "sub/c.samcity\n"},
        {"-*/sub/*", "", dir + "a.samcity\n" + dir + "b.samcity\n"},
        {"", "1/2", dir + "b.samcity\n"},
        {"", "0/2", dir + "a.samcity\n" + dir + "sub/c.samcity\n"},
    };
    for (const Case& c : cases) {
        SuiteOptions suite;
        // Listing prints the selected paths, so the selection can be checked without playing the
        // scripts.
        suite.list = true;
        suite.filter = c.filter;
        suite.shard = c.shard;
        EXPECT_EQ(Suite(scripts, suite), 0);
        EXPECT_EQ(out_.str(), c.listed) << c.filter << " " << c.shard;
    }
    // The environment CI sets for sharded jobs, and bad shards.
    setenv("GTEST_SHARD_INDEX", "1", 1);
    // Index 1 of 3 leaves b alone, the script at position 1.
    setenv("GTEST_TOTAL_SHARDS", "3", 1);
    SuiteOptions list;
    list.list = true;
    EXPECT_EQ(Suite(scripts, list), 0);
    EXPECT_EQ(out_.str(), dir + "b.samcity\n");
    // Environment variables belong to the process, so leaving them set would shard the suites run
    // after this.
    unsetenv("GTEST_SHARD_INDEX");
    unsetenv("GTEST_TOTAL_SHARDS");
    // Refused because the index has to be below the total (2/2, 0/0), the total is missing, or the
    // index is not a number.
    for (const char* bad : {"2/2", "1", "x/2", "0/0"}) {
        list.shard = bad;
        EXPECT_EQ(Suite(scripts, list), 2) << bad;
    }
    SuiteOptions missing;
    // An input path that does not exist is an error, not an empty suite.
    missing.inputs = {(root_ / "nothing.samcity").string()};
    EXPECT_EQ(Suite(scripts, missing), 2);
}

TEST_F(RunnerTest, JUnitReportHasATestcasePerScriptWithTheFailLines) {
    SuiteOptions suite;
    suite.junit = root_ / "report.xml";
    // One script for each outcome: pass, a failed expectation and a bad line. The bad line holds
    // quotes and an ampersand, which the report has to escape.
    ASSERT_EQ(Suite({{"pass.samcity", "launch\n"},
                     {"fail.samcity", "launch\nexpect #probe:Probe.count == 4\n"},
                     {"bad.samcity", "launch\n\"a & b\"\n"}},
                    suite),
              2);
    std::ifstream in(suite.junit);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    XmlElement root;
    size_t i = 0;
    ASSERT_TRUE(ParseXml(xml, i, root)) << xml;
    ASSERT_EQ(root.name, "testsuites");
    ASSERT_EQ(root.children.size(), 1u);
    const XmlElement& testsuite = root.children[0];
    EXPECT_EQ(testsuite.attributes.at("tests"), "3");
    // A script that ends with 1 counts as a failure and one that ends with 2 as an error, so each
    // total is 1 here.
    EXPECT_EQ(testsuite.attributes.at("failures"), "1");
    EXPECT_EQ(testsuite.attributes.at("errors"), "1");
    std::map<std::string, std::string> outcome;  // testcase name -> child element and its message
    for (const XmlElement& c : testsuite.children) {
        ASSERT_EQ(c.name, "testcase");
        // A passing testcase has no child element and is stored as empty text. at() throws if the
        // report leaves out a name or a message.
        outcome[c.attributes.at("name")] = c.children.empty() ? "" : c.children[0].name + ": " + c.children[0].attributes.at("message");
    }
    EXPECT_EQ(outcome["pass"], "");
    EXPECT_NE(outcome["fail"].find("failure: " + (root_ / "suite/fail.samcity").string() + ":2: expect #probe:Probe.count == 4"),
              std::string::npos)
        << outcome["fail"];
    EXPECT_NE(outcome["bad"].find("error: "), std::string::npos) << outcome["bad"];
    // ParseXml leaves entities alone, so the escaped form is what must be found.
    EXPECT_NE(outcome["bad"].find("&quot;a &amp; b&quot;"), std::string::npos) << outcome["bad"];
}

TEST_F(RunnerTest, FailFastStopsAfterTheFirstFailingScript) {
    SuiteOptions suite;
    suite.failFast = true;
    // The scripts run in name order: the first passes, the second stops the run, and the third is
    // counted as not run.
    EXPECT_EQ(Suite({{"1.samcity", "launch\n"}, {"2.samcity", "fly\n"}, {"3.samcity", "launch\n"}}, suite), 2);
    EXPECT_NE(out_.str().find("1 passed, 1 failed\nFAILED " + (root_ / "suite/2.samcity").string() + ": exit 2, seed 1\n1 not run"),
              std::string::npos)
        << out_.str();
}

TEST_F(RunnerTest, TimeoutFailsTheScriptNamingItsLine) {
    EXPECT_EQ(Suite({{"slow.samcity", "launch\nwait 0.1\nwait 86400\n"}}, {}, 0.2), 2);
    EXPECT_NE(out_.str().find("slow.samcity:3: timed out: the script ran longer than 0.2 seconds"), std::string::npos)
        << out_.str();
}

TEST_F(RunnerTest, DryRunReportsEveryBadLineAndRunsNothing) {
    SuiteOptions suite;
    suite.dryRun = true;
    EXPECT_EQ(Suite({{"s.samcity",
                      "launch\n"
                      "prefs set int \"ran\" 1\n"
                      "lanch\n"
                      "wait soon\n"
                      "expect #prob:Probe.count == 1\n"
                      "expect #probe:Probe.cont == 1\n"
                      "call #probe:Probe.Bumb\n"
                      "set #probe:Prob.count 1\n"
                      "expect #probe:Probe.count =! 1\n"
                      "print #child.position\n"}},
                    suite),
              2);
    const std::string f = (root_ / "suite/s.samcity").string();
    for (const std::string& line : {f + ":3: unknown command lanch (did you mean launch?)",
                                    f + ":4: expected a number, found soon",
                                    f + ":5: no object has the id prob in any scene or resource (did you mean #probe?)",
                                    f + ":6: cont is not a field of Probe (did you mean count?)",
                                    f + ":7: Bumb is not an operation of Probe (did you mean Bump?)",
                                    f + ":8: there is no component type Prob (did you mean Probe?)",
                                    f + ":9: unknown comparison =!"})
        EXPECT_NE(out_.str().find(line), std::string::npos) << line << "\n" << out_.str();
    EXPECT_EQ(out_.str().find(":10:"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("1 scripts, 10 commands checked, 7 problems"), std::string::npos) << out_.str();
}

TEST_F(RunnerTest, TranscriptFileLinesMustAppearInOrder) {
    // The lines carry no time stamps, and the one starting with # is a comment that still counts
    // for line numbers.
    Write("expected.transcript", "# comment\nscene: load \"Main\"\nprint: #probe:Probe.count = 0\n");
    SuiteOptions suite;
    suite.transcript = root_ / "expected.transcript";
    EXPECT_EQ(Suite({{"t.samcity", "launch\nprint #probe:Probe.count\n"}}, suite), 0) << out_.str();
    EXPECT_EQ(Suite({{"t.samcity", "print #probe.exists\nlaunch\n"}}, suite), 1) << out_.str();
    EXPECT_NE(out_.str().find("expected.transcript:3: the transcript lacks"), std::string::npos) << out_.str();
}

TEST_F(RunnerTest, MistypedNamesGetNearNamesWhenRun) {
    struct Case {
        std::string line, message;
    } cases[] = {
        {"lanch", "unknown command lanch (did you mean launch?)"},
        {"expect #prbe.exists == true", ""},  // .exists reads false, never an error
        {"expect #prbe.active == true", "no object #prbe in the loaded scenes (did you mean #probe?)"},
        {"expect Prob.active == true", "no object Prob in the loaded scenes (did you mean Probe?)"},
        {"expect #probe:Probe.cuont == 1", "cuont is not a field of Probe (did you mean count?)"},
        {"set #probe:Probe.cuont 1", "cuont is not a field of Probe (did you mean count?)"},
        {"call #probe:Porbe.Bump", "(did you mean Probe?)"},
    };
    for (const Case& c : cases) {
        // The exit code is left unchecked because the cases differ: the .exists line passes with
        // its mistyped id, and the others stop the script.
        Run("launch\n" + c.line + "\n");
        if (c.message.empty()) continue;
        EXPECT_NE(out_.str().find(c.message), std::string::npos) << c.line << "\n" << out_.str();
    }
}

// A name read that nothing has made yet is a typo until shown otherwise: the error lists the names.
TEST_F(RunnerTest, UnknownStoredKeysAnimatorParametersAndEventsAreErrorsListingTheKnownOnes) {
    // Replaces Main with one whose Probe object also has an Animator, so a parameter can be asked
    // for before the game has set any.
    Write("content/scenes/Main.json", R"({"objects": [{"id": "probe", "name": "Probe",
        "components": [{"type": "Probe"}, {"type": "Animator"}]}]})");
    struct Case {
        std::string script, message;
    } cases[] = {
        {"prefs set int \"TivSave\" 1\nexpect prefs.int.TivSav == 1\n",
         "no stored key TivSav (did you mean TivSave?) (there is: TivSave); prefs.has.KEY tells whether a key is stored"},
        {"call #probe:Probe.Send\nexpect analytics.count.prob == 1\n", "no analytics event prob (did you mean probe?) (there is: probe)"},
        {"expect #probe:Animator.bool.Run == false\n", "no animator bool parameter Run (there is none yet)"},
    };
    for (const Case& c : cases) {
        // Reading a name that nothing has made gives 2, as for a bad line, and not 1, so a typo
        // cannot pass for a plain mismatch.
        EXPECT_EQ(Run("launch\n" + c.script), 2) << c.script;
        EXPECT_NE(out_.str().find(c.message), std::string::npos) << c.script << out_.str();
    }
    EXPECT_EQ(Run("launch\nprefs set int \"TivSave\" 1\nexpect prefs.has.Other == false\nexpect prefs.int.TivSave == 1\n"), 0)
        << out_.str();
}

TEST_F(RunnerTest, ContainsReadsAnyValueThroughItsText) {
    // The text of a reference is the name of its object, a position reads as "(1, 2, 3)", and a
    // number as its digits.
    EXPECT_EQ(Run("launch\n"
                  "expect #probe:Probe.target contains \"Other\"\n"
                  "expect #probe.position contains \"(1, 2\"\n"
                  "expect #probe:Probe.count contains 0\n"),
              0)
        << out_.str();
    EXPECT_EQ(Run("launch\nexpect #probe:Probe.target contains \"Probe\"\n"), 1);
}

TEST_F(RunnerTest, AScenePlayedBeforeAnyLaunchOrLoadIsWarnedOf) {
    EXPECT_EQ(Run("prefs set int \"a\" 1\nwait 1\nlaunch\nwait 1\n"), 0);
    EXPECT_NE(out_.str().find("warning: " + (root_ / "script.samcity").string() +
                              ":2: `wait` runs before any launch or load, with no scene loaded"),
              std::string::npos)
        << out_.str();
    EXPECT_EQ(Run("prefs set int \"a\" 1\nload \"Main\"\nwait 1\n"), 0);
    EXPECT_EQ(out_.str().find("warning"), std::string::npos) << out_.str();
}

TEST_F(RunnerTest, LookCommandsShowTheTreeAComponentsFieldsTypesAndNeighbours) {
    // Each text in shown has to appear somewhere in the output, indentation included. For near,
    // Other is at the origin and Probe at (1, 2, 3), so the distance is the root of 1 + 4 + 9,
    // about 3.74; Child is inactive and is not counted.
    struct Case {
        std::string line;
        std::vector<std::string> shown;
    } cases[] = {
        {"ls", {"scene \"Main\"", "  Probe #probe [Probe]", "    Child #child (inactive)", "  Other #other"}},
        {"ls #probe", {"Probe #probe [Probe]\n  Child #child (inactive)"}},
        {"inspect #probe", {"Probe #probe: tag Player, layer 0, active, position (1, 2, 3)", "  Probe",
                            "    count = 0   (int)", "    target = Other   (Ref<GameObject>)", "    class total = 0   (int)"}},
        {"types Probe", {"Probe : Component", "  field count (int)", "  class field total (int)", "  operation Bump"}},
        {"types", {"component types (types NAME for one):"}},
        {"near #other 5", {"1 active objects within 5 of Other at (0, 0, 0):", "3.74  Probe #probe"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run("launch\n" + c.line + "\n"), 0) << c.line << out_.str();
        for (const auto& s : c.shown) EXPECT_NE(out_.str().find(s), std::string::npos) << c.line << ": " << s << "\n" << out_.str();
    }
    // An unknown object or type stops the script with 2 in these commands too.
    EXPECT_EQ(Run("launch\ninspect #nobody\n"), 2);
    EXPECT_EQ(Run("launch\ntypes Prob\n"), 2);
    EXPECT_NE(out_.str().find("(did you mean Probe?)"), std::string::npos) << out_.str();
}

TEST_F(RunnerTest, ExitEndsTheScriptAndTheSessionSavesAsAReplayableScript) {
    // Play stops at exit, so the unknown command after it is not reached.
    EXPECT_EQ(Run("launch\nexit\nfly\n"), 0) << out_.str();
    RunnerOptions o;
    o.content = root_ / "content";
    o.fresh = true;
    o.seed = 1;
    o.quiet = true;
    const fs::path saved = root_ / "saved.samcity";
    // A session as typed: fly is unknown, ls only looks, and the last Bump comes after exit. None
    // of the three may show up in the saved script.
    std::istringstream typed("call #probe:Probe.Bump\nfly\nls\nexpect #probe:Probe.count == 1\nsave-script " +
                             saved.string() + "\nexit\ncall #probe:Probe.Bump\n");
    {
        Runner runner(o, out_);
        ASSERT_EQ(runner.Open(), 0);
        // The result is 0 in spite of fly: in a typed session a bad line does not end the run.
        EXPECT_EQ(runner.Play(typed, false), 0) << out_.str();
    }
    std::ifstream in(saved);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Skips the first line of the file. The script then opens with launch although the session did
    // not type it, so that it can run on its own.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "launch\ncall #probe:Probe.Bump\nexpect #probe:Probe.count == 1\n");
    // Playing the saved text in a new runner has to reach the same count of 1.
    EXPECT_EQ(RunAll({text}), 0) << out_.str();
}

// The store pages of settings.json are what the game opens; a malformed entry refuses to start.
TEST_F(RunnerTest, StorePagesComeFromTheSettingsAndAMalformedOneRefusesToStart) {
    Write("content/settings.json", R"({"storePages": {"RateUs": "https://example.org/rate"}})");
    // Listing a page in the settings opens nothing: no address is recorded until the game asks for
    // one.
    EXPECT_EQ(Run("launch\nexpect app.url == \"none\"\nexpect app.urls == 0\n"), 0) << out_.str();
    // The device description is still readable here, after the runner that loaded the settings is
    // gone.
    EXPECT_EQ(engine::Device::current().storePages.at("RateUs"), "https://example.org/rate");

    // storePages must be an object from names to texts; the first entry is an array and the second
    // has a number for a page.
    for (const char* bad : {R"({"storePages": ["https://example.org"]})", R"({"storePages": {"RateUs": 3}})"}) {
        Write("content/settings.json", bad);
        EXPECT_EQ(Run("launch\n"), 2) << bad;
        EXPECT_NE((out_.str() + errors_).find("storePages"), std::string::npos) << out_.str() + errors_;
    }
}

TEST_F(RunnerTest, TabCompletesCommandsIdsComponentsAndTheirMembers) {
    RunnerOptions o;
    o.content = root_ / "content";
    o.save = root_ / "save";
    o.quiet = true;
    Runner runner(o, out_);
    ASSERT_EQ(runner.Open(), 0);
    // A command built by hand with source, line number, text and words. The scene has to be loaded
    // before the ids and components in it can be completed.
    runner.Execute({"(input)", 1, "launch", {"launch"}});
    // before is the text in front of the word being completed and decides what may follow: a
    // command at the start of the line, otherwise a path. Candidates replace the whole word, and
    // one that ends in a dot can be carried on. An unknown id gives none.
    struct Case {
        std::string before, word;
        std::vector<std::string> candidates;
    } cases[] = {
        {"", "la", {"launch"}},
        {"  ", "ex", {"expect", "exit"}},
        {"print ", "#pr", {"#probe"}},
        {"print ", "prefs.i", {"prefs.int."}},
        {"call ", "#probe:P", {"#probe:Probe."}},
        {"expect ", "#probe:Probe.co", {"#probe:Probe.count"}},
        {"call ", "#probe:Probe.B", {"#probe:Probe.Bump"}},
        {"print ", "#nobody:P", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(runner.Completions(c.before, c.word), c.candidates) << c.word;
}

}  // namespace
}  // namespace samcity
