// The map of the world: `snapshot` played in-process on a small scene, the SVG read back.
#include "app/Runner.h"
#include "game/register.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace samcity {
namespace {
namespace fs = std::filesystem;

class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        RegisterGameTypes();
        root_ = fs::temp_directory_path() / ("samcity-map-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "content/scenes");
        Write("content/build.json", R"({"scenes": ["Yard"]})");
        // Sam faces +z (up on the map), the car is turned to face +x (right); a wall, a gate whose
        // name needs escaping, a coin and a car, spread over 40 units.
        Write("content/scenes/Yard.json", R"({"objects": [
            {"id": "sam", "name": "Sam", "tag": "dambul", "position": [0, 0, 0]},
            {"id": "wall", "name": "Wall", "position": [10, 0, 0],
             "components": [{"type": "BoxCollider", "size": [2, 3, 20]}]},
            {"id": "gate", "name": "Gate <1> & more", "position": [0, 0, 20],
             "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4]}]},
            {"id": "coin", "name": "Coin", "position": [-10, 0, 5],
             "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.8},
                            {"type": "Point", "trigerNumber": 4}]},
            {"id": "car", "name": "Red Car", "tag": "Vehicle", "position": [-20, 0, -20], "rotation": [0, 90, 0],
             "components": [{"type": "Vehicle"}]}]})");
        Write("content/settings.json", R"({"device": {"language": "English"}})");
    }
    void TearDown() override {
        engine::Debug::SetEchoToStderr(true);
        fs::remove_all(root_);
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
    std::string Read(const std::string& rel) {
        std::ifstream in(root_ / rel);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int Run(const std::string& script) {
        RunnerOptions o;
        o.content = root_ / "content";
        o.fresh = true;
        o.seed = 1;
        o.quiet = true;
        std::ostringstream out;
        Runner runner(o, out);
        if (const int code = runner.Open()) return code;
        std::istringstream in(script);
        const ScriptResult result = runner.RunScript("map.samcity", in);
        output_ = out.str();
        return result.code;
    }
    // The text of the group with this id.
    static std::string Group(const std::string& svg, const std::string& id) {
        const size_t at = svg.find("<g id=\"" + id + "\"");
        return at == std::string::npos ? std::string() : svg.substr(at, svg.find("\n</g>", at) - at);
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    fs::path root_;
    std::string output_;
};

TEST_F(WorldMapTest, ShowsEachKindOfObjectWithItsNameAndHeading) {
    ASSERT_EQ(Run("load \"Yard\"\nframes 1\nsnapshot \"" + (root_ / "out/yard.svg").string() + "\"\n"), 0) << output_;
    const std::string svg = Read("out/yard.svg");  // the folder is made for it
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    for (const char* legend : {"static collider (1)", "trigger volume (2)", "player, facing (1)", "car, facing (1)",
                               "coin (1)", "story target (0)"})
        EXPECT_NE(svg.find(legend), std::string::npos) << legend;
    // Names as text, escaped; the gate keeps its name as a tooltip too.
    EXPECT_NE(svg.find("<title>Gate &lt;1&gt; &amp; more</title>"), std::string::npos);
    EXPECT_NE(Group(svg, "labels").find(">Gate &lt;1&gt; &amp; more</text>"), std::string::npos);
    EXPECT_EQ(svg.find("<1>"), std::string::npos);
    // Headings: +z is up on the map (-90 degrees on screen), +x is to the right (0).
    EXPECT_NE(Group(svg, "players").find("rotate(-90.0)"), std::string::npos);
    EXPECT_NE(Group(svg, "cars").find("rotate(0.0)"), std::string::npos);
    EXPECT_NE(Group(svg, "cars").find("<title>Red Car</title>"), std::string::npos);
    // The time and the scene head the picture, and a scale bar says its length.
    EXPECT_NE(svg.find("scene Yard"), std::string::npos);
    EXPECT_TRUE(std::regex_search(svg, std::regex(R"(>(1|2|5)0* m</text>)")));
}

TEST_F(WorldMapTest, PathRunsFromThePreviousSnapshotAndBreaksWhereThePlayerJumped) {
    const std::string a = (root_ / "a.svg").string(), b = (root_ / "b.svg").string(), c = (root_ / "c.svg").string();
    ASSERT_EQ(Run("load \"Yard\"\nwalk #sam to 0 0 15\nsnapshot " + a + "\n" +
                  "frames 10\nsnapshot " + b + "\n" +
                  "place #sam -30 0 0\nframes 2\nwalk #sam to -30 0 10\nsnapshot " + c + "\n"),
              0)
        << output_;
    const auto points = [](const std::string& svg) {
        std::smatch m;
        return std::regex_search(svg, m, std::regex(R"(path since snapshot \((\d+) pts\))")) ? std::stoi(m[1]) : -1;
    };
    const std::string first = Read("a.svg"), still = Read("b.svg"), jumped = Read("c.svg");
    EXPECT_GT(points(first), 20);  // 15 units walked, a point every quarter unit or so
    EXPECT_EQ(Count(Group(first, "path"), "<polyline"), 1u);
    EXPECT_EQ(points(still), 1);  // standing still since the last snapshot
    EXPECT_EQ(Count(Group(jumped, "path"), "<polyline"), 2u) << Group(jumped, "path");  // before and after the jump
}

TEST_F(WorldMapTest, FocusShowsTheRadiusAroundAnObjectAndBadOnesAreRefused) {
    const std::string file = (root_ / "near.svg").string();
    ASSERT_EQ(Run("load \"Yard\"\nframes 1\nsnapshot " + file + " #coin 5\n"), 0) << output_;
    EXPECT_NE(Read("near.svg").find(">1 m</text>"), std::string::npos);  // 10 units across: a 1 m bar
    EXPECT_EQ(Run("load \"Yard\"\nsnapshot " + file + " #nobody\n"), 2);
    EXPECT_EQ(Run("load \"Yard\"\nsnapshot " + file + " #coin 0\n"), 2);
    EXPECT_EQ(Run("load \"Yard\"\nsnapshot " + (root_ / "content/build.json").string() + "/x.svg\n"), 2);
}

}  // namespace
}  // namespace samcity
