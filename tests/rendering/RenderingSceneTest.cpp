/*
 * Checks rendering content from the scene text to the running component. Scene text goes through
 * Load, which gives a map of object ids or leaves a message in loadError, and the tests read the
 * fields of the components it built. Particle systems are made in code and driven by stepping the
 * world's frames, since their state depends on elapsed time. The last test shows that the ambient
 * light, a static setting, is put back when a run begins.
 */
#include "RenderingTestSupport.h"

#include "platform/rendering/BlurEffect.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/VignetteEffect.h"

namespace rendering_test {
namespace {

using RenderingSceneTest = RenderingTest;

TEST_F(RenderingSceneTest, MaterialsTexturesAndRenderingComponentsLoadFromASceneFile) {
    // Assets are named with a leading "$" in component fields, while a material names its texture
    // plainly. The three-number colour gets an alpha of 1, and the empty material "Plain" must
    // come out white.
    auto ids = Load(R"({
      "assets": {
        "materials": {
          "Asphalt": {"color": [0.5, 0.5, 0.5], "mainTexture": "asphalt_day", "mainTextureOffset": [0.25, 0],
                      "colors": [{"name": "_EmissionColor", "value": [1, 0, 0, 1]}],
                      "floats": [{"name": "_Metallic", "value": 1}], "keywords": ["_EMISSION"]},
          "Plain": {}
        },
        "textures": ["asphalt_day", "asphalt_night"]
      },
      "objects": [
        {"id": "road", "name": "Road", "components": [{"type": "MeshRenderer", "materials": ["$Asphalt", "$Plain"]}]},
        {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "components": [
          {"type": "Camera", "fieldOfView": 45, "orthographic": true, "orthographicSize": 8, "farClipPlane": 450},
          {"type": "BlurEffect"}, {"type": "VignetteEffect", "center": [0.4, 0.6]}]},
        {"id": "sun", "name": "Directional Light", "components": [{"type": "Light", "intensity": 1.3, "shadows": "Soft"}]}
      ]
    })");
    // Stops here on failure, because the map is dereferenced next. Indexing it with an id the
    // scene lacks would insert a null pointer, so the ids below must match the text above.
    ASSERT_TRUE(ids) << loadError;

    Ref<MeshRenderer> road = (*ids)["road"]->GetComponent<MeshRenderer>();
    ASSERT_EQ(road->sharedMaterials().size(), 2u);
    Ref<Material> asphalt = road->sharedMaterial();
    EXPECT_EQ(asphalt->name, "Asphalt");
    EXPECT_EQ(asphalt->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    ASSERT_TRUE(asphalt->mainTexture);
    EXPECT_EQ(asphalt->mainTexture->name, "asphalt_day");
    EXPECT_EQ(asphalt->mainTextureOffset, Vector2(0.25f, 0));
    EXPECT_EQ(asphalt->GetColor("_EmissionColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(asphalt->GetFloat("_Metallic"), 1.f);
    EXPECT_TRUE(asphalt->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(road->sharedMaterials()[1]->color, Colors::white);

    Ref<Camera> cam = Camera::main();
    ASSERT_TRUE(cam);
    // Camera::main finds the loaded camera through its tag, which shows that the scene's objects
    // take part in the active world.
    EXPECT_EQ(&cam->gameObject(), (*ids)["cam"]);
    EXPECT_EQ(cam->fieldOfView, 45.f);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, 8.f);
    EXPECT_EQ(cam->farClipPlane, 450.f);
    EXPECT_TRUE(cam->GetComponent<BlurEffect>()->enabled());
    EXPECT_EQ(cam->GetComponent<VignetteEffect>()->center, Vector2(0.4f, 0.6f));

    Ref<Light> sun = (*ids)["sun"]->GetComponent<Light>();
    EXPECT_EQ(sun->intensity, 1.3f);
    EXPECT_EQ(sun->shadows, LightShadows::Soft);
}

TEST_F(RenderingSceneTest, BadRenderingContentIsRefusedWithItsPlace) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    for (const Case& c : {
             // The cases are a texture that isn't declared, an asset reference that isn't
             // declared, and an unknown shadow mode. The first two messages must quote the bad
             // name; the third must offer a valid one, "Soft".
             Case{R"({"assets": {"materials": {"M": {"mainTexture": "missing"}}}})", "missing"},
             Case{R"({"objects": [{"name": "R", "components": [{"type": "MeshRenderer", "materials": ["$Nope"]}]}]})", "Nope"},
             Case{R"({"objects": [{"name": "L", "components": [{"type": "Light", "shadows": "Sharp"}]}]})", "Soft"},
         }) {
        EXPECT_FALSE(Load(c.json)) << c.json;
        EXPECT_NE(loadError.find(c.mentions), std::string::npos) << loadError;
    }
}

TEST_F(RenderingSceneTest, ParticleSystemsPlayStopAndOutliveTheirEmission) {
    Ref<GameObject> root = GameObject::Create("Sparks");
    Ref<ParticleSystem> sparks = root->AddComponent<ParticleSystem>();
    sparks->loop = false;
    // Emission ends at 0.5 s and a particle lives 0.25 s, so the last ones are gone by 0.75 s. The
    // checks fall on either side of that, after six frames (0.6 s) and nine frames (0.9 s).
    sparks->duration = 0.5f;
    sparks->startLifetime = 0.25f;
    Ref<GameObject> child = GameObject::Create("Smoke");
    child->transform().SetParent(&root->transform());
    Ref<ParticleSystem> smoke = child->AddComponent<ParticleSystem>();

    sparks->Play();
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());  // the children play too
    for (int i = 0; i < 6; ++i) World::Current().Frame(0.1f);  // 0.6 s: past the duration
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(sparks->IsAlive());  // its particles live on a little
    EXPECT_TRUE(smoke->isPlaying());  // looping
    for (int i = 0; i < 3; ++i) World::Current().Frame(0.1f);
    EXPECT_FALSE(sparks->IsAlive());

    // Passing false limits the call to this system and leaves its children out.
    smoke->Pause(false);
    EXPECT_TRUE(smoke->isPaused());
    const float heldAt = smoke->time();
    World::Current().Frame(0.1f);
    EXPECT_EQ(smoke->time(), heldAt);
    // Play takes a paused system up again.
    smoke->Play(false);
    EXPECT_TRUE(smoke->isPlaying());
    // Stop ends the emission but lets living particles finish; Clear then removes them, which
    // leaves the system fully stopped.
    smoke->Stop(false);
    EXPECT_TRUE(smoke->IsAlive());
    smoke->Clear(false);
    EXPECT_TRUE(smoke->isStopped());

    // Deactivated objects neither play nor keep their particles; playOnAwake starts on activation.
    child->SetActive(false);
    smoke->Play(false);
    EXPECT_FALSE(smoke->isPlaying());
    // Must be set before the object is activated, as activation is the moment it is looked at.
    smoke->playOnAwake = true;
    child->SetActive(true);
    EXPECT_TRUE(smoke->isPlaying());
    // Only the parent is switched off, yet the child's particles go too, because the child is no
    // longer active in the hierarchy.
    root->SetActive(false);
    EXPECT_FALSE(smoke->IsAlive());
}

TEST_F(RenderingSceneTest, AmbientLightStartsEachRunAtItsDefault) {
    // A value left over from one run would otherwise light the next.
    RenderSettings::ambientLight = {0.1f, 0.2f, 0.3f, 1};
    World::Current().BeginRun();
    EXPECT_EQ(RenderSettings::ambientLight, RenderSettings::kDefaultAmbientLight);
}

}  // namespace
}  // namespace rendering_test
