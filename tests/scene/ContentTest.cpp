// The content folder: the build order, name lookups that never become paths, and the check of
// every file.
#include "tests/scene/SceneTestUtil.h"

#include "platform/core/Layers.h"

namespace scene_test {
namespace {

// The build order keeps the order given, which sets the indices: "Language" is 1. SceneNames is
// sorted instead and also lists "Extra", which has a file but no place in the build order and so
// gets index -1. The text file in the scenes folder is passed over.
TEST_F(SceneTest, OpenReadsTheBuildOrderAndListsTheFolders) {
    content.Scene("Language", "{}");
    content.Scene("Depi City", "{}");
    content.Scene("Extra", "{}");
    content.Resource("Bomb", "{}");
    content.Write("scenes/notes.txt", "not a scene");
    Open({"Depi City", "Language"});
    EXPECT_EQ(Content::buildOrder(), (std::vector<std::string>{"Depi City", "Language"}));
    EXPECT_EQ(Content::BuildIndexOf("Language"), 1);
    EXPECT_EQ(Content::BuildIndexOf("Extra"), -1);
    EXPECT_EQ(Content::SceneNames(), (std::vector<std::string>{"Depi City", "Extra", "Language"}));
    EXPECT_EQ(Content::ResourceNames(), std::vector<std::string>{"Bomb"});
    EXPECT_EQ(Content::SceneFile("Depi City"), content.root() / "scenes" / "Depi City.json");
    EXPECT_EQ(Content::Label(Content::SceneFile("Depi City")), "scenes/Depi City.json");
}

// Scene A exists on disk, so each case fails for its own fault and not for a missing first scene.
// The expected texts are compared whole, so a change in wording has to be made here too. A syntax
// error carries line and column: in the first case the stray bracket is the 17th character. The
// path "../scenes/A" would reach a real file if it were simply joined, yet it is refused like an
// unknown name.
TEST_F(SceneTest, ABadBuildOrderIsOneMessage) {
    content.Scene("A", "{}");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"scenes": ["A",]})", "build.json:1:17: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
        {R"(["A"])", "build.json: expected an object with \"scenes\", found an array of 1"},
        {R"({"scenes": ["A"], "order": 1})", "build.json: unknown key \"order\""},
        {R"({})", "build.json: scenes: expected a list of scene names, found nothing"},
        {R"({"scenes": "A"})", "build.json: scenes: expected a list of scene names, found the text \"A\""},
        {R"({"scenes": ["A", 2]})", "build.json: scenes[1]: expected a scene name, found the number 2"},
        {R"({"scenes": ["A", "B"]})", "build.json: scenes[1]: there is no file scenes/B.json"},
        {R"({"scenes": ["A", "../scenes/A"]})", "build.json: scenes[1]: there is no file scenes/../scenes/A.json"},
        {R"({"scenes": ["A", "A"]})", "build.json: scenes[1]: the scene \"A\" is listed twice"},
        {R"({"scenes": ["A"], "tags": ["Car", 3]})", "build.json: tags: expected a tag name, found the number 3"},
        {R"({"scenes": ["A"], "layers": {"5": "Cars"}})", "build.json: layers.5: layer 5 is not free (0 to 31, without the named ones)"},
        {R"({"scenes": ["A"], "layers": {"8": "Water"}})", "build.json: layers.8: the layer name \"Water\" is empty or taken"},
        {R"({"scenes": ["A"], "layers": {"x": "Cars"}})", "build.json: layers.x: expected a layer number (0 to 31) and a name"},
    };
    for (const auto& [json, message] : cases) {
        content.Write("build.json", json);
        std::string error;
        EXPECT_FALSE(Content::Open(content.root(), error)) << json;
        EXPECT_EQ(error, message);
        // A failed Open must leave no build order behind, not even the entries that were good
        // before the bad one.
        EXPECT_TRUE(Content::buildOrder().empty());
    }
    std::filesystem::remove(content.root() / "build.json");
    std::string error;
    EXPECT_FALSE(Content::Open(content.root(), error));
    EXPECT_EQ(error, "build.json: cannot read the file");
    // The same string is passed again with the earlier message still in it; the exact compare
    // shows that Open replaces the text and doesn't add to it.
    EXPECT_FALSE(Content::Open(content.root() / "missing", error));
    EXPECT_EQ(error, "the content folder " + (content.root() / "missing").string() + " does not exist");
}

// build.json may name the content's own layers; scenes then give them by name.
TEST_F(SceneTest, DeclaredLayerNamesServeTheScenes) {
    content.Scene("A", R"({"objects": [{"id": "car", "name": "Car", "layer": "Cars"}]})");
    // Layer 8 is one of the free numbers. Open has to run before the scene is loaded, since that
    // is what makes the name "Cars" known.
    content.Write("build.json", R"({"scenes": ["A"], "layers": {"8": "Cars"}})");
    std::string error;
    ASSERT_TRUE(Content::Open(content.root(), error)) << error;
    EXPECT_EQ(Layers::NameToLayer("Cars"), 8);
    ASSERT_TRUE(SceneManager::LoadNow("A"));
    EXPECT_EQ(Get<Transform>("car").gameObject().layer(), 8);
    // The scene is rewritten after Open, and CheckAll reads it from disk again. Column 39 is where
    // the value "Crs" starts, and the suggestion shows that declared names are among the
    // candidates.
    content.Scene("A", R"({"objects": [{"name": "Car", "layer": "Crs"}]})");
    std::vector<std::string> problems;
    for (const Diagnostic& d : Content::CheckAll())
        if (!d.warning) problems.push_back(d.Format());
    EXPECT_EQ(problems, std::vector<std::string>{"scenes/A.json:1:39: error: Car: layer: expected a layer number (0 to 31) or name, "
                                                 "found the text \"Crs\" (did you mean Cars?)"});
    // Declared names live outside the content folder, in Layers, so they are cleared here to keep
    // them from reaching other tests.
    Layers::ClearDeclared();
}

TEST_F(SceneTest, NamesNeverBecomePaths) {
    content.Scene("A", R"({"objects": [{"name": "A"}]})");
    // The secret files really exist, so a lookup that joined names into paths would find them, and
    // a refusal can't be put down to a missing file.
    content.Write("secret.json", R"({"objects": [{"name": "Secret"}]})");
    content.Write("resources/../secret2.json", "{}");
    Open({"A"});
    // Each name is a different way out of a plain lookup: climbing one or two folders, an absolute
    // path, which replaces the left side when std::filesystem joins it, a folder prefix, a full
    // file name and an empty name.
    const std::vector<std::string> names = {"../secret", "../../secret", (content.root() / "secret").string(),
                                            "scenes/A", "A.json", ""};
    for (const std::string& name : names) {
        EXPECT_TRUE(Content::SceneFile(name).empty()) << name;
        EXPECT_TRUE(Content::ResourceFile(name).empty()) << name;
    }
    // The capture has to exist before the calls whose errors it collects.
    TraceCapture trace;
    SceneManager::LoadScene("../secret");
    EXPECT_FALSE(SceneManager::LoadNow(content.root().string() + "/secret"));
    EXPECT_FALSE(Resources::Load("../secret2"));
    // Running a frame gives a scene request that waits for the next frame its chance to act. The
    // list below must still hold exactly three errors, one per call, in call order.
    World::Current().Frame(1.f / 60);
    EXPECT_EQ(trace.Of(TraceKind::Error),
              (std::vector<std::string>{
                  "LoadScene: no scene named \"../secret\" in the build order or the scenes folder",
                  "LoadScene: no scene named \"" + content.root().string() + "/secret\" in the build order or the scenes folder",
                  "Resources.Load: no resource named \"../secret2\""}));
    EXPECT_FALSE(GameObject::Find("Secret"));
}

// Runs the check on the whole folder and returns the formatted errors without the warnings, so an
// empty list means no errors rather than no remarks.
std::vector<std::string> Checked() {
    std::vector<std::string> out;
    for (const Diagnostic& d : Content::CheckAll())
        if (!d.warning) out.push_back(d.Format());
    return out;
}

TEST_F(SceneTest, CheckAllReadsEveryFileAndNamesEachBadOne) {
    content.Scene("A", R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    content.Scene("B", "{}");
    content.Resource("Bomb", R"({"name": "Bomb"})");
    content.Write("settings.json", R"({"language": "en"})");
    Open({"A", "B"});
    // The good state is checked first, so the errors found later come from the edits made in
    // between.
    EXPECT_EQ(Checked(), std::vector<std::string>{});
    std::string error;
    std::optional<Value> settings = Content::ReadSettings(error);
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->Find("language"));
    EXPECT_EQ(settings->Find("language")->AsString(), "en");

    // The files are changed without a new Open, so CheckAll has to work from what is on disk now.
    // B is no longer in the build order but is still checked, and one bad file doesn't stop the
    // others from being read: the errors come as build order, scenes, resources, settings.
    content.Build({"A", "Gone"});
    content.Scene("B", R"({"objects": [{"name": "B", "components": [{"type": "Probe", "count": "x"}]}]})");
    content.Resource("Bomb", R"({"name": "Bomb", "children": 1})");
    content.Write("settings.json", "{\"language\": }");
    EXPECT_EQ(Checked(),
              (std::vector<std::string>{
                  "build.json:1:18: error: scenes[1]: there is no file scenes/Gone.json",
                  "scenes/B.json:1:70: error: B: Probe.count: expected an integer, found the text \"x\"",
                  "resources/Bomb.json:1:30: error: Bomb: children: expected a list of objects, found the number 1",
                  "settings.json:1:14: error: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal",
              }));
    // A broken settings file is a failure with a message, whereas a missing one, tried next, gives
    // an empty record.
    EXPECT_FALSE(Content::ReadSettings(error));
    EXPECT_EQ(error, "settings.json:1:14: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal");
    std::filesystem::remove(content.root() / "settings.json");
    settings = Content::ReadSettings(error);  // none: every setting takes its default
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->IsRecord() && settings->AsRecord().empty());
    // Checking builds no objects and runs no component code, although the scenes name Probe
    // components.
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace scene_test
