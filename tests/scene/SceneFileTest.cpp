// Reading scene files: every field kind, references (forward, "@id:Type", into templates, assets,
// scene calls), and bad files refused with one exact message and nothing created.
#include "tests/scene/SceneTestUtil.h"

#include "platform/core/Layers.h"

namespace scene_test {
namespace {

// References run in several directions here. Story's Probe names "@target", which is read later;
// Target's BigBuddy names "@story", read earlier; Launcher reaches into the templates section and
// the Bomb template points back out to Story. Asphalt names its texture bare and Glass names the
// same one with "$", the two spellings allowed within the assets section.
constexpr const char* kFullScene = R"({
  "assets": {
    "textures": ["asphalt_day"],
    "materials": {
      "Asphalt": {"color": [0.5, 0.25, 1], "mainTexture": "asphalt_day"},
      "Glass": {"mainTexture": "$asphalt_day"}
    }
  },
  "objects": [
    {"id": "story", "name": "Story", "tag": "Player", "layer": "UI",
     "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [
       {"type": "Probe", "count": 7, "speed": 2.5, "flag": true, "label": "hi", "offset": [1, 0, -1],
        "tint": [1, 0, 0], "mood": "Angry", "target": "@target", "buddy": "@target",
        "anyComponent": "@target:BigBuddy", "targets": ["@target", null, "@story"],
        "greeting": {"text": "salam", "times": 2, "who": "@target"},
        "onHit": ["@target:Buddy.Hit", null, "@story:Probe.Ping"],
        "steps": [["@target:BigBuddy.Shout"], []],
        "material": "$Asphalt"}
     ],
     "children": [
       {"id": "target", "name": "Target", "layer": 3, "active": false,
        "components": [{"type": "BigBuddy", "enabled": false, "hits": 4, "probe": "@story"}]}
     ]},
    {"id": "launcher", "name": "Launcher", "components": [{"type": "Probe", "target": "@bomb", "material": null}]}
  ],
  "templates": [
    {"id": "bomb", "name": "Bomb", "components": [{"type": "Probe", "target": "@story"}]}
  ]
})";

TEST_F(SceneTest, EveryFieldKindAndReferenceIsRead) {
    content.Scene("Full", kFullScene);
    Open({"Full"});
    ASSERT_TRUE(SceneManager::LoadNow("Full"));

    GameObject& story = *SceneManager::FindById("story");
    EXPECT_EQ(story.tag(), "Player");
    // The file gives this layer by name and Target's as the number 3, so the two checks cover both
    // spellings.
    EXPECT_EQ(story.layer(), Layers::UI);
    EXPECT_EQ(story.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(detail::EqualScalar(story.transform().localEulerAngles(), Vector3(0, 90, 0)));
    EXPECT_EQ(story.transform().localScale(), Vector3(2, 2, 2));

    GameObject& target = *SceneManager::FindById("target");
    EXPECT_EQ(target.Path(), "Story/Target");
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(target.layer(), 3);
    auto& buddy = Get<BigBuddy>("target");
    // "enabled" and "active" are separate switches: Target is inactive as an object and its
    // BigBuddy is also disabled as a component. Both must still be found and filled in, or the
    // references to them below would be empty.
    EXPECT_FALSE(buddy.enabled());
    // hits and probe are registered on Buddy alone, so reading them for a BigBuddy shows that a
    // derived type takes its base's fields.
    EXPECT_EQ(buddy.hits, 4);

    auto& p = Get<Probe>("story");
    EXPECT_EQ(buddy.probe.get(), &p);  // a reference back to an object read earlier
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.speed, 2.5f);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.label, "hi");
    EXPECT_EQ(p.offset, Vector3(1, 0, -1));
    // The file gives three numbers for the colour, and the missing alpha is filled in as 1.
    EXPECT_EQ(p.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(p.mood, Mood::Angry);
    // Forward references: Target is read after Story's component.
    EXPECT_EQ(p.target.get(), &target);
    EXPECT_EQ(p.buddy.get(), &buddy);  // the first component of the field's type, here a derived one
    EXPECT_EQ(p.anyComponent.get(), &buddy);
    // A null in a list keeps its place as an empty Ref instead of being dropped, so the list has 3
    // entries and "@story" stays at index 2.
    ASSERT_EQ(p.targets.size(), 3u);
    EXPECT_EQ(p.targets[0].get(), &target);
    EXPECT_FALSE(p.targets[1]);
    EXPECT_EQ(p.targets[2].get(), &story);
    EXPECT_EQ(p.greeting.text, "salam");
    EXPECT_EQ(p.greeting.times, 2);
    // who sits inside a record that is itself a field, so references have to be resolved at that
    // depth too, not just directly on the component.
    EXPECT_EQ(p.greeting.who.get(), &target);

    // As in targets, the null call keeps its slot, with an empty target.
    ASSERT_EQ(p.onHit.calls.size(), 3u);
    EXPECT_FALSE(p.onHit.calls[1].target);
    // "Hit" is looked up here through BigBuddy's type although it was registered on Buddy, and
    // must give the same operation that the file's "Buddy.Hit" resolved to.
    EXPECT_EQ(p.onHit.calls[0].op, buddy.type()->FindOperation("Hit"));
    // One Invoke runs the list through: entry 0 raises hits from the file's 4 to 5, entry 1 is
    // empty and is passed over, and entry 2 raises pings from 0 to 1. The Buddy is hit although it
    // is disabled and its object is inactive, so neither state blocks a scene call.
    p.onHit.Invoke();
    EXPECT_EQ(buddy.hits, 5);
    EXPECT_EQ(p.pings, 1);
    // steps is a list of events, each written as its own list of calls. The empty inner list still
    // makes an event, one with no calls, so the size is 2.
    ASSERT_EQ(p.steps.size(), 2u);
    ASSERT_EQ(p.steps[0].calls.size(), 1u);
    EXPECT_EQ(p.steps[0].calls[0].operation, "Shout");
    EXPECT_TRUE(p.steps[1].calls.empty());

    // Assets: named by their key; inside the assets section a bare name refers to an asset too.
    ASSERT_TRUE(p.material);
    EXPECT_EQ(p.material->name, "Asphalt");
    EXPECT_EQ(p.material->color, (Color{0.5f, 0.25f, 1, 1}));
    ASSERT_TRUE(p.material->mainTexture);
    EXPECT_EQ(p.material->mainTexture->name, "asphalt_day");

    // Templates: referenced, never woken, never found; a copy keeps references that leave it.
    auto& launcher = Get<Probe>("launcher");
    ASSERT_TRUE(launcher.target);
    GameObject& bomb = *launcher.target;
    EXPECT_TRUE(bomb.isTemplate());
    // An explicit null is accepted for an asset reference and leaves it empty.
    EXPECT_FALSE(launcher.material);
    EXPECT_FALSE(GameObject::Find("Bomb"));
    EXPECT_EQ(SceneManager::FindById("bomb"), nullptr);
    // Each object gets Awake and then OnEnable before the next object starts, in file order.
    // Target adds nothing because it has no Probe, and Bomb adds nothing because a template is not
    // woken by loading the scene.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Story", "OnEnable Story", "Awake Launcher", "OnEnable Launcher"}));
    Ref<GameObject> copy = Instantiate(bomb);
    // Story is not part of the Bomb tree, so the copy's target is still the scene's Story and not
    // a clone of it.
    EXPECT_EQ(copy->GetComponent<Probe>()->target.get(), &story);
    EXPECT_EQ(Calls().back(), "OnEnable Bomb");
    // By now the template and its copy are both named "Bomb", and the lookup by name must give the
    // copy.
    EXPECT_EQ(GameObject::Find("Bomb").get(), copy.get());
}

// A scene call may carry one argument; "GameObject" names the object itself.
TEST_F(SceneTest, SceneCallsCarryOneArgumentAndReachTheObjectItself) {
    // The raw string uses the delimiter json because the calls contain a closing parenthesis
    // followed by a quote, as in PingTimes(3)", which would end a plain raw string early.
    content.Scene("Calls", R"json({"objects": [
      {"id": "story", "name": "Story", "components": [{"type": "Probe",
        "onHit": ["@story:Probe.PingTimes(3)", "@story:Probe.Aim(@panel)", "@panel:GameObject.SetActive(false)",
                  "@buddy:Buddy.SetEnabled(false)"]}]},
      {"id": "panel", "name": "Panel"},
      {"id": "buddy", "name": "Buddy", "components": [{"type": "Buddy"}]}]})json");
    Open({"Calls"});
    ASSERT_TRUE(SceneManager::LoadNow("Calls"));
    auto& p = Get<Probe>("story");
    // The four calls cover an int argument, a reference argument, an operation on the object
    // itself and a bool argument. PingTimes(3) adds 3 to a count of 0 in one call, and Aim stores
    // the panel in target, which was empty until then.
    p.onHit.Invoke();
    EXPECT_EQ(p.pings, 3);
    EXPECT_EQ(p.target.get(), SceneManager::FindById("panel"));
    EXPECT_FALSE(SceneManager::FindById("panel")->activeSelf());
    // SetEnabled is not among the operations that RegisterTestTypes gives Buddy, yet it can be
    // called by naming Buddy as the type.
    EXPECT_FALSE(Get<Buddy>("buddy").enabled());

    // A clone's call aims at the clone's own objects, and copies its argument.
    Ref<GameObject> copy = Instantiate(*SceneManager::FindById("story"));
    // Index 1 is the Aim call. Its argument is kept behind an untyped pointer, so the cast below
    // holds only because Aim takes a Ref<GameObject>; reordering the calls in the file above would
    // make it wrong.
    const PersistentCall& aim = copy->GetComponent<Probe>()->onHit.calls[1];
    EXPECT_EQ(*static_cast<Ref<GameObject>*>(aim.arg.get()), p.target);  // outside the copy: kept
    // The clone has to own a separate argument object: its value equals the original's because the
    // panel lies outside the copy, but the address must differ.
    EXPECT_NE(aim.arg.get(), p.onHit.calls[1].arg.get());
}

TEST_F(SceneTest, DefaultsApplyToWhatAFileLeavesOut) {
    // The object gives an id and a bare Probe and nothing else, so every value checked below is a
    // default. The id does not serve as a name: the object is called "New Game Object".
    content.Scene("Plain", R"({"objects": [{"id": "a", "components": [{"type": "Probe"}]}]})");
    Open({"Plain"});
    ASSERT_TRUE(SceneManager::LoadNow("Plain"));
    GameObject& a = *SceneManager::FindById("a");
    EXPECT_EQ(a.name, "New Game Object");
    EXPECT_EQ(a.tag(), "Untagged");
    EXPECT_EQ(a.layer(), 0);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_EQ(a.transform().localPosition(), Vector3(0));
    EXPECT_EQ(a.transform().localScale(), Vector3(1));
    EXPECT_TRUE(a.GetComponent<Probe>()->enabled());
}

// A probe on an object "Story" with the given fields.
std::string WithProbe(const std::string& fields) {
    // fields is pasted in as raw JSON after the type, so it must be one or more complete "key":
    // value pairs without a trailing comma. For example, the text "count": 1.5 yields a Probe with
    // that count, and the error then begins with "Story: Probe.count".
    return R"({"objects": [{"id": "story", "name": "Story", "components": [{"type": "Probe", )" + fields + "}]}]}";
}

// One refused file and the exact text expected for it. After the file name, the message leads to
// the fault: line and column for syntax, otherwise the object's path by name, such as
// Story/Target, then the component and field, then an index within a list. An object whose name
// cannot be used is given by position, such as objects[0].
struct BadFile {
    std::string json;
    std::string message;  // after "scenes/Bad.json"
};

// Each case is tried twice, through LoadNow, which must trace the error and return false, and
// through ReadScene, which must hand back the same text in its error argument. Suggestions are
// part of the comparison: "cuont" offers count, while "colour" and "txt" offer nothing, so a
// change in how near names are matched shows up here.
TEST_F(SceneTest, BadFilesAreRefusedWithOneMessageAndNothingCreated) {
    const std::vector<BadFile> cases = {
        // JSON syntax: line and column, the column counted in characters.
        {R"({"objects": [{"name": "A",}]})", ":1:27: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"{\n  \"objects\": [\n    {\"name\": \"Дом\", \"tag\": x}\n  ]\n}",
         ":3:28: syntax error while parsing value - invalid literal; last read: '\"tag\": x'"},
        {R"({"objects": [{"name": "A", "name": "B"}]})", ": objects[0]: the key \"name\" is written twice"},
        {"[1]", ": expected an object with \"objects\", found an array of 1"},
        {R"({"object": []})", ": unknown key \"object\" (did you mean objects?)"},
        {R"({"objects": {}})", ": objects: expected a list of objects, found an object"},
        // Object keys
        {R"({"objects": [3]})", ": objects[0]: expected an object, found the number 3"},
        {R"({"objects": [{"name": "Story", "colour": 1}]})", ": Story: unknown key \"colour\""},
        {R"({"objects": [{"name": "Story", "children": [{"name": "Target", "position": "x"}]}]})",
         ": Story/Target: position: expected an array of 3 numbers, found the text \"x\""},
        {R"({"objects": [{"name": "Story", "rotation": [0, 1]}]})",
         ": Story: rotation: expected an array of 3 numbers (Euler degrees), found an array of 2"},
        {R"({"objects": [{"name": "Story", "layer": "Nope"}]})",
         ": Story: layer: expected a layer number (0 to 31) or name, found the text \"Nope\""},
        {R"({"objects": [{"name": "Story", "layer": 32}]})",
         ": Story: layer: expected a layer number (0 to 31) or name, found the number 32"},
        {R"({"objects": [{"name": "Story", "active": "yes"}]})", ": Story: active: expected true or false, found the text \"yes\""},
        {R"({"objects": [{"name": 5}]})", ": objects[0]: name: expected a text, found the number 5"},
        {R"({"objects": [{"name": "Story", "tag": ""}]})", ": Story: tag: expected a non-empty text, found the text \"\""},
        {R"({"objects": [{"id": "a", "name": "A"}], "templates": [{"id": "a", "name": "B"}]})", ": B: id: the id \"a\" is used twice"},
        // Component types
        {R"({"objects": [{"name": "Story", "components": [{"type": "Probez"}]}]})",
         ": Story: components[0]: unknown component type \"Probez\" (did you mean Probe?)"},
        {R"({"objects": [{"name": "Story", "components": [{"type": "TestMaterial"}]}]})",
         ": Story: components[0]: \"TestMaterial\" is not a component type"},
        {R"({"objects": [{"name": "Story", "components": [{"type": "Transform"}]}]})",
         ": Story: components[0]: the Transform is not listed as a component; use position, rotation and scale"},
        {R"({"objects": [{"name": "Story", "components": [{"type": "Component"}]}]})",
         ": Story: components[0]: Component is an abstract type and cannot be created"},
        {R"({"objects": [{"name": "Story", "components": [{"count": 1}]}]})", ": Story: components[0]: missing \"type\""},
        // Fields
        {WithProbe(R"("cuont": 1)"), ": Story: Probe: \"cuont\" is not a field of Probe (did you mean count?)"},
        {WithProbe(R"("count": 1.5)"), ": Story: Probe.count: expected an integer, found the number 1.5"},
        {WithProbe(R"("flag": 1)"), ": Story: Probe.flag: expected true or false, found the number 1"},
        {WithProbe(R"("mood": "Sad")"), ": Story: Probe.mood: expected one of Mood {Calm, Angry}, found the text \"Sad\""},
        {WithProbe(R"("tint": [1, 0])"),
         ": Story: Probe.tint: expected an array of 3 or 4 numbers (r, g, b, a), found an array of 2"},
        {WithProbe(R"("greeting": {"txt": "a"})"), ": Story: Probe.greeting: \"txt\" is not a field of Greeting"},
        {WithProbe(R"("enabled": "no")"), ": Story: Probe.enabled: expected true or false, found the text \"no\""},
        // References
        {WithProbe(R"("target": "@nobody")"), ": Story: Probe.target: no object of this file has the id \"nobody\""},
        {WithProbe(R"("targets": ["@story", "@nobody"])"),
         ": Story: Probe.targets: [1]: no object of this file has the id \"nobody\""},
        {WithProbe(R"("greeting": {"who": "@x"})"), ": Story: Probe.greeting: who: no object of this file has the id \"x\""},
        {WithProbe(R"("target": "story")"),
         ": Story: Probe.target: expected a reference to a GameObject (\"@id\", \"@id:Type\", \"$asset\" or null), found the text \"story\""},
        {WithProbe(R"("target": 4)"),
         ": Story: Probe.target: expected a reference to a GameObject (\"@id\", \"$asset\" or null), found the number 4"},
        {WithProbe(R"("buddy": "@story")"), ": Story: Probe.buddy: \"@story\" names Story, which has no Buddy"},
        {WithProbe(R"("buddy": "@story:Probe")"), ": Story: Probe.buddy: expected a reference to a Buddy, found Story (Probe)"},
        {WithProbe(R"("buddy": "@story:Nope")"), ": Story: Probe.buddy: unknown component type \"Nope\""},
        // Scene calls
        {WithProbe(R"("onHit": ["@story:Probe.Pong"])"), ": Story: Probe.onHit: [0]: Probe has no operation \"Pong\" (did you mean Ping?)"},
        {WithProbe(R"("onHit": ["@story.Ping"])"),
         ": Story: Probe.onHit: [0]: expected a call \"@id:Type.Operation\", found the text \"@story.Ping\""},
        {WithProbe(R"("onHit": ["@story:Buddy.Hit"])"), ": Story: Probe.onHit: [0]: \"@story:Buddy.Hit\" names Story, which has no Buddy"},
        {WithProbe(R"("onHit": ["@story:TestMaterial.Hit"])"), ": Story: Probe.onHit: [0]: \"TestMaterial\" is not a component type"},
        {WithProbe(R"("onHit": ["@story:Probe.PingTimes"])"),
         ": Story: Probe.onHit: [0]: \"@story:Probe.PingTimes\": Probe.PingTimes takes an argument (int): write it as PingTimes(ARG)"},
        {WithProbe(R"x("onHit": ["@story:Probe.Ping(2)"])x"), ": Story: Probe.onHit: [0]: \"@story:Probe.Ping(2)\": Probe.Ping takes no argument"},
        {WithProbe(R"x("onHit": ["@story:Probe.PingTimes(\"two\")"])x"),
         ": Story: Probe.onHit: [0]: \"@story:Probe.PingTimes(\"two\")\": the argument: expected an integer, found the text \"two\""},
        {WithProbe(R"x("onHit": ["@story:Probe.Aim(@nobody)"])x"),
         ": Story: Probe.onHit: [0]: \"@story:Probe.Aim(@nobody)\": the argument: no object of this file has the id \"nobody\""},
        {WithProbe(R"("steps": ["@story:Probe.Ping"])"),
         ": Story: Probe.steps: [0]: expected a list of calls (\"@id:Type.Operation\"), found the text \"@story:Probe.Ping\""},
        // Assets
        {WithProbe(R"("material": "$Nope")"), ": Story: Probe.material: no asset of this file is named \"Nope\""},
        {R"({"assets": {"textures": ["t"]}, "objects": [{"name": "Story", "components": [{"type": "Probe", "material": "$t"}]}]})",
         ": Story: Probe.material: expected a reference to a TestMaterial, found t (TestTexture)"},
        {R"({"assets": {"meshes": []}})", ": assets: unknown asset category \"meshes\""},
        {R"({"assets": {"materials": {"M": {"color": "red"}}}})",
         ": assets.materials.M: TestMaterial.color: expected an array of 3 or 4 numbers (r, g, b, a), found the text \"red\""},
        {R"({"assets": {"materials": {"M": {"shine": 1}}}})", ": assets.materials.M: \"shine\" is not a field of TestMaterial"},
        {R"({"assets": {"textures": ["a", 1]}})", ": assets.textures[1]: expected an asset name, found the number 1"},
        {R"({"assets": {"textures": ["a", "a"]}})", ": assets.textures[1]: the TestTexture \"a\" is listed twice"},
        {R"({"assets": {"textures": "a"}})",
         ": assets.textures: expected an object of named assets or a list of names, found the text \"a\""},
        // Templates are read like objects.
        {R"({"templates": [{"name": "Bomb", "components": [{"type": "Probe", "speed": "fast"}]}]})",
         ": Bomb: Probe.speed: expected a number, found the text \"fast\""},
    };

    // Good stays loaded through every case, as the state that a refused load must leave alone.
    content.Scene("Good", R"({"objects": [{"id": "keep", "name": "Keep", "components": [{"type": "Probe"}]}]})");
    // This content is just a first version: the loop rewrites the file for each case after the
    // folder was opened, and the differing messages show that it is read anew at each load.
    content.Scene("Bad", "{}");
    Open({"Good", "Bad"});
    ASSERT_TRUE(SceneManager::LoadNow("Good"));
    // Both baselines are taken after Good has loaded: its objects are counted, and the lines its
    // Probe recorded are cleared so that the list must still be empty at the end.
    const int before = ObjectCount();
    Calls().clear();
    for (const BadFile& c : cases) {
        content.Scene("Bad", c.json);
        // The capture is created inside the loop so that the list compared below holds this case's
        // single line and none from earlier cases.
        TraceCapture trace;
        EXPECT_FALSE(SceneManager::LoadNow("Bad")) << c.json;
        EXPECT_EQ(trace.Of(TraceKind::Error), std::vector<std::string>{"scenes/Bad.json" + c.message}) << c.json;
        // A refusal must come before anything is traced as a scene event, so no "load" line may
        // appear for a file that cannot be read.
        EXPECT_TRUE(trace.Of(TraceKind::Scene).empty()) << c.json;
        std::string error;
        // Reading directly, without the scene manager, must fail with the same words, so callers
        // of either route can rely on one text.
        EXPECT_FALSE(SceneFile::ReadScene(Content::SceneFile("Bad"), error));
        EXPECT_EQ(error, "scenes/Bad.json" + c.message);
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Good");
    // Checked once after all the cases: an object left behind by any of them would raise the
    // count, and a Probe that woke or was destroyed would have left a line in Calls.
    EXPECT_EQ(ObjectCount(), before);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SceneTest, NestingTooDeepIsRefusedNotFollowed) {
    // The brackets are balanced, so this is valid JSON and depth is the one thing wrong with it at
    // the point of refusal. A reader that recursed once per level would go 100000 calls deep and
    // could run out of stack; the limit of 200 stops it long before that, with an ordinary error.
    content.Scene("Deep", std::string(100000, '[') + std::string(100000, ']'));
    Open({"Deep"});
    std::string error;
    EXPECT_FALSE(SceneFile::ReadScene(Content::SceneFile("Deep"), error));
    EXPECT_EQ(error, "scenes/Deep.json: nested deeper than 200 levels");
}

}  // namespace
}  // namespace scene_test
