// The day/night cycle of buildings on the shared sun (its timeline, the materials by slot, the night
// lights above buildings and the ambient light) and the home light's colour, stored and applied.
#include "WorldTestSupport.h"

#include "game/world/LightNightTimer1.h"
#include "game/world/home_color.h"

#include "platform/prefs/Prefs.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/scene/Content.h"

namespace worldtest {
namespace {

class DayNightTest : public WorldTest {
protected:
    // The content files are written before OpenContent, so that the light group is there when a
    // building asks for it by name. All buildings of a test share the one sun.
    void SetUp() override {
        WorldTest::SetUp();
        content.Write("build.json", R"({"scenes": []})");
        content.Write("resources/LightEffectGroup.json",
                      R"({"name": "LightEffectGroup", "components": [{"type": "Light", "intensity": 3}]})");
        OpenContent();
        sun = Make("Sun").AddComponent<Light>();
        day = NewMaterial("Day Walls");
        night = NewMaterial("Night Walls");
        glass = NewMaterial("Glass");
    }
    // The world takes ownership of the material, and the Ref is built from a pointer saved before
    // the move.
    Ref<Material> NewMaterial(const std::string& name) {
        auto made = TypeRegistry::Get().Create(TypeRegistry::Get().Of<Material>());
        auto* m = static_cast<Material*>(made.get());
        m->name = name;
        World::Current().KeepAsset(std::move(made));
        return Ref<Material>(m);
    }
    // A building at `at` whose renderer has `slots` materials, all glass at first.
    LightNightTimer1& Building(const std::string& name, const Vector3& at, size_t slots, bool nightMaterial = true) {
        GameObject& go = Make(name);
        go.transform().SetPosition(at);
        // The turn of 30 degrees gives the building a rotation of its own, so a test can tell
        // whether the night lights take it over or keep the default.
        go.transform().SetEulerAngles(Vector3(0, 30, 0));
        go.AddComponent<MeshRenderer>()->SetSharedMaterials(std::vector<Ref<Material>>(slots, glass));
        LightNightTimer1& timer = *go.AddComponent<LightNightTimer1>();
        // The fields are filled in after the component is added but before the first step, so the
        // timer must not need them earlier than that.
        timer.Light1 = sun;
        timer.Shenq = day;
        if (nightMaterial) timer.theNewMaterial = night;
        return timer;
    }
    // The names come from the materials in use. A slot the timer has not touched reads as Glass
    // (Instance), while the day and night materials keep their plain names.
    static std::vector<std::string> Slots(const LightNightTimer1& timer) {
        std::vector<std::string> names;
        for (size_t i = 0; i < timer.GetComponent<Renderer>()->slotCount(); ++i)
            names.push_back(timer.GetComponent<Renderer>()->MaterialInUse(i)->name);
        return names;
    }
    // Matching the start of the name still counts a copy whose name has gained a suffix. Only
    // direct children are looked at.
    static int NightLightsOn(const GameObject& building) {
        int n = 0;
        for (const Transform* child : building.transform().children())
            if (child->gameObject().name.rfind("LightEffectGroup", 0) == 0) ++n;
        return n;
    }

    Ref<Light> sun;
    Ref<Material> day, night, glass;
};

TEST_F(DayNightTest, TheSunDimsAtEveningAndNightAndComesBackByDayOnItsTimeline) {
    Building("Tower", Vector3(0), 1);
    struct Mark {
        float at;  // seconds since the scene started
        float intensity;
    };
    // The marks sit 0.1 s on both sides of the first changes: evening at 130, night at 153, day at
    // 303. The cycle lasts 23 + 150 + 240 = 413 s, so the next evening comes at 543, the night at
    // 566 and the day at 716.
    const Mark marks[] = {{129.9f, 1}, {130.1f, 0.67f}, {152.9f, 0.67f}, {153.1f, 0.15f}, {302.9f, 0.15f},
                          {303.1f, 1.3f}, {542.9f, 1.3f}, {543.1f, 0.67f}, {566.1f, 0.15f}, {716.1f, 1.3f}};
    float now = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.at);
        // Seconds advances by a span and not to a time, so the previous mark is subtracted.
        Seconds(m.at - now);
        now = m.at;
        EXPECT_FLOAT_EQ(sun->intensity, m.intensity);
    }
    // The evening turns the sun to (514.5, -217.4, 0), the orientation of (154.5, 142.6, 0).
    EXPECT_GT(std::abs(glm::dot(sun->transform().rotation(), Euler(154.5f, 142.6f, 0))), 0.99999f);
}

TEST_F(DayNightTest, OnlyTheFirstTwoSlotsTakeTheDayAndNightMaterials) {
    const LightNightTimer1& one = Building("Kiosk", Vector3(0), 1);
    const LightNightTimer1& three = Building("Mall", Vector3(50, 0, 0), 3);
    Step();
    EXPECT_EQ(Slots(one), (std::vector<std::string>{"Day Walls"}));
    EXPECT_EQ(Slots(three), (std::vector<std::string>{"Day Walls", "Day Walls", "Glass (Instance)"}));
    // The waits add up: 153.1 s is just into the night, and 150 s more reach 303.1, just into the
    // day. The third slot keeps its glass through both changes.
    Seconds(153.1f);
    EXPECT_EQ(Slots(one), (std::vector<std::string>{"Night Walls"}));
    EXPECT_EQ(Slots(three), (std::vector<std::string>{"Night Walls", "Night Walls", "Glass (Instance)"}));
    Seconds(150);
    EXPECT_EQ(Slots(three), (std::vector<std::string>{"Day Walls", "Day Walls", "Glass (Instance)"}));
}

// LuysVarvac acts as a charge for one night: making the lights clears it, and the day sets it
// again on the building tagged udar alone. The plain building therefore has lights on the first
// night and none on the second.
TEST_F(DayNightTest, NightLightsEveryNightOnUdarBuildingsAndOnlyTheFirstOnOthers) {
    LightNightTimer1& tagged = Building("Hotel", Vector3(10, 0, 20), 1);
    tagged.gameObject().SetTag("udar");
    tagged.LuysVarvac = true;
    LightNightTimer1& plain = Building("Office", Vector3(-40, 0, 0), 1);
    plain.LuysVarvac = true;
    Step();
    // The first step has to have filled Luys, as no lights could be made later without it.
    ASSERT_TRUE(tagged.Luys);
    EXPECT_EQ(NightLightsOn(tagged.gameObject()), 0);

    Seconds(153.1f);  // the first night
    // This is an assertion because the next lines take the first child, which is undefined for an
    // empty list.
    ASSERT_EQ(NightLightsOn(tagged.gameObject()), 1);
    EXPECT_EQ(NightLightsOn(plain.gameObject()), 1);
    const Transform& lights = *tagged.transform().children().front();
    // The building stands at height 0, so the lights hang 8.5 units above its position.
    testsupport::ExpectNear(lights.position(), Vector3(10, 8.5f, 20));
    EXPECT_GT(std::abs(glm::dot(lights.rotation(), tagged.transform().rotation())), 0.99999f);
    EXPECT_FALSE(tagged.LuysVarvac);

    Seconds(150);  // the day: the lights stay one more second
    EXPECT_EQ(NightLightsOn(tagged.gameObject()), 1);
    EXPECT_TRUE(tagged.LuysVarvac);
    EXPECT_FALSE(plain.LuysVarvac);
    // The day begins at 303 and the lights go one second later. The clock stood at about 303.1, so
    // this wait brings it to 304.1.
    Seconds(1);
    EXPECT_EQ(NightLightsOn(tagged.gameObject()), 0);
    EXPECT_EQ(NightLightsOn(plain.gameObject()), 0);

    // From about 304.1 this leads to 567.1, past the second nightfall at 566.
    Seconds(263);  // the second night
    EXPECT_EQ(NightLightsOn(tagged.gameObject()), 1);
    EXPECT_EQ(NightLightsOn(plain.gameObject()), 0);
    // The message after the check is evaluated on failure alone, so front is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DayNightTest, TheAmbientLightTurnsToTheNightColourOnlyWhenAskedAndAlwaysBackByDay) {
    LightNightTimer1& building = Building("Tower", Vector3(0), 1);
    building.endcolor = Color(0.1f, 0.1f, 0.3f, 1);
    building.cerekcolor = Color(0.8f, 0.8f, 0.7f, 1);
    const Color before = RenderSettings::ambientLight;
    Seconds(153.1f);
    EXPECT_EQ(RenderSettings::ambientLight, before);  // NightColor off
    // The day colour is set although the night left the ambient light as it was, so the return
    // does not depend on NightColor.
    Seconds(150);
    EXPECT_EQ(RenderSettings::ambientLight, Color(0.8f, 0.8f, 0.7f, 1));
    // The flag is switched on during the day, in time for the night at 566, which the next wait
    // reaches at about 566.1.
    building.NightColor = true;
    Seconds(263);
    EXPECT_EQ(RenderSettings::ambientLight, Color(0.1f, 0.1f, 0.3f, 1));
}

// Without theNewMaterial the cycle stops at the first nightfall: the sun has dimmed, but the walls
// keep the day material.
TEST_F(DayNightTest, ABuildingWithoutANightMaterialStaysAtNight) {
    const LightNightTimer1& building = Building("Shed", Vector3(0), 1, false);
    Seconds(153.1f);
    EXPECT_FLOAT_EQ(sun->intensity, 0.15f);
    // This ends at about 753 s, when a full cycle would be in its second day with the sun at 1.3.
    // The unchanged 0.15 shows that no later phase ran.
    Seconds(600);
    EXPECT_FLOAT_EQ(sun->intensity, 0.15f);
    EXPECT_EQ(Slots(building), (std::vector<std::string>{"Day Walls"}));
}

class HomeColorTest : public WorldTest {
protected:
    // The material is made in either case but assigned on request, so the renderer can be left
    // without one. Start has not run when the lamp is returned, which leaves room for a test to
    // store a colour first.
    home_color& Lamp(bool withMaterial = true) {
        GameObject& go = Volume("Home Light", Vector3(0));
        auto made = TypeRegistry::Get().Create(TypeRegistry::Get().Of<Material>());
        auto* m = static_cast<Material*>(made.get());
        m->name = "Lamp Glow";
        World::Current().KeepAsset(std::move(made));
        Ref<MeshRenderer> renderer = go.AddComponent<MeshRenderer>();
        if (withMaterial) renderer->SetSharedMaterials({Ref<Material>(m)});
        home_color& lamp = *go.AddComponent<home_color>();
        lamp.dzer = &Make("Colour Buttons", false);
        return lamp;
    }
    // The colour is read from the material in use, since a change to the lamp need not reach the
    // shared one.
    static Color Emission(const home_color& lamp) {
        return lamp.GetComponent<Renderer>()->MaterialInUse(0)->GetColor("_EmissionColor");
    }
};

TEST_F(HomeColorTest, EachStoredColourIsAppliedAtStartAndOtherValuesLeaveTheMaterial) {
    struct Case {
        int stored;
        bool applied;
        Color color;
    };
    // Yellow is 235/255 and 4/255 in its green and blue parts. The values 0 and 5 lie just outside
    // the stored range of 1 to 4.
    const Case cases[] = {
        {1, true, Color(1, 0, 0, 1)},
        {2, true, Color(1, 0.92156863f, 0.015686275f, 1)},
        {3, true, Color(0, 1, 1, 1)},  // cyan, not pure blue
        {4, true, Color(0, 1, 0, 1)},
        {0, false, {}},
        {5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The colour is stored before the lamp is made, because the step that starts the lamp also
        // reads it.
        Prefs::SetInt("Tiv_Color", c.stored);
        home_color& lamp = Lamp();
        Step();
        // Asking whether the property exists tells an untouched material from one that was set to
        // some colour.
        EXPECT_EQ(lamp.GetComponent<Renderer>()->MaterialInUse(0)->HasProperty("_EmissionColor"), c.applied);
        if (c.applied) {
            EXPECT_EQ(Emission(lamp), c.color);
        }
        // Each lamp is made at the origin, so the finished one is switched off before the next
        // takes its place.
        lamp.gameObject().SetActive(false);
    }
}

TEST_F(HomeColorTest, APickSetsTheColourAndStoresIt) {
    home_color& lamp = Lamp();
    Step();
    struct Pick {
        void (home_color::*op)();
        int value;
        Color color;
    };
    // The picks are out of numeric order and each differs from the one before, so a call that did
    // nothing would leave the previous value and fail.
    const Pick picks[] = {{&home_color::Blue, 3, Color(0, 1, 1, 1)},
                          {&home_color::red, 1, Color(1, 0, 0, 1)},
                          {&home_color::Green, 4, Color(0, 1, 0, 1)},
                          {&home_color::Yellow, 2, Color(1, 0.92156863f, 0.015686275f, 1)}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.value);
        (lamp.*p.op)();
        // The field, the stored value and the material are all checked without a step, as a pick
        // takes effect within the call.
        EXPECT_EQ(lamp.tiv_color, p.value);
        EXPECT_EQ(Prefs::GetInt("Tiv_Color"), p.value);
        EXPECT_EQ(Emission(lamp), p.color);
    }
}

TEST_F(HomeColorTest, RedWithoutAMaterialDoesNothingAndTheButtonsShowWhileSamIsNear) {
    home_color& bare = Lamp(false);
    Step();
    // With no material the call has to return before it changes the field or writes the key, and
    // it must not raise an error.
    bare.red();
    EXPECT_EQ(bare.tiv_color, 0);
    EXPECT_FALSE(Prefs::HasKey("Tiv_Color"));
    EXPECT_TRUE(errors.empty()) << errors.front();

    GameObject& car = Body("Car", "Player");
    // The car is tagged Player and changes nothing, on entering or on leaving. The buttons follow
    // the object tagged dambul, so they stay visible when the car goes while Sam is still inside.
    Enter(car, bare.gameObject());
    EXPECT_FALSE(bare.dzer->activeSelf());
    GameObject& sam = Body("Sam", "dambul");
    Enter(sam, bare.gameObject());
    EXPECT_TRUE(bare.dzer->activeSelf());
    Leave(car);
    EXPECT_TRUE(bare.dzer->activeSelf());
    Leave(sam);
    EXPECT_FALSE(bare.dzer->activeSelf());
}

}  // namespace
}  // namespace worldtest
