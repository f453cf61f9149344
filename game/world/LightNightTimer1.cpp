/*
 * Runs the lighting as a loop of delayed steps, each scheduling the next by name: Start leads to
 * Evening, then Night, Day and Evening again. The steps write the sun and the ambient light
 * directly, while the renderer's materials and nightLights_ belong to this building. LuysVarvac
 * carries over from one step to another and decides whether a night puts up lights.
 */
#include "game/world/LightNightTimer1.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {
// Seconds from one step to the next. A full cycle is 23 + 150 + 240 = 413 s, so evenings fall at
// 130 s, 543 s and 956 s.
constexpr float kFirstEvening = 130, kEveningToNight = 23, kNightToDay = 150, kDayToEvening = 240;
constexpr float kEveningIntensity = 0.67f, kNightIntensity = 0.15f, kDayIntensity = 1.3f;
constexpr float kLightsHeight = 8.5f;
constexpr float kLightsLinger = 1;
}  // namespace

void LightNightTimer1::Start() {
    // Replaces whatever the registered field held before.
    Luys = Resources::Load("LightEffectGroup");
    Dress(Shenq);
    Invoke("Evening", kFirstEvening);
}

// A renderer without materials has no first slot: the step stops there.
void LightNightTimer1::Dress(const Ref<Material>& material) {
    Ref<Renderer> renderer = GetComponent<Renderer>();
    mats = renderer->materials();
    mats.at(0) = material;
    if (mats.size() >= 2) mats[1] = material;
    // The edited list takes effect only when it is handed back; slots from the third on go back as
    // they came.
    renderer->SetMaterials(mats);
}

// (514.5, -217.4, 0) is the orientation of (154.5, 142.6, 0): the sun low in the west.
void LightNightTimer1::Evening() {
    // Each angle is a whole turn away from the plainer one: 514.5 - 360 = 154.5 and -217.4 + 360 =
    // 142.6.
    Light1->transform().SetEulerAngles(Vector3(514.5f, -217.4f, 0));
    Light1->intensity = kEveningIntensity;
    Invoke("Night", kEveningToNight);
}

// Without a night material the building stays at night: no day step is scheduled.
void LightNightTimer1::Night() {
    Light1->intensity = kNightIntensity;
    if (LuysVarvac)
        nightLights_ = Instantiate(*Luys, transform().position() + Vector3(0, kLightsHeight, 0), transform().rotation(),
                                   &transform());
    if (NightColor) RenderSettings::ambientLight = endcolor;
    // Cleared even when no lights were made, so later nights add none unless Day sets it again.
    LuysVarvac = false;
    if (theNewMaterial) {
        Dress(theNewMaterial);
        Invoke("Day", kNightToDay);
    }
}

// Only buildings tagged "udar" put their night lights up again on the next night.
void LightNightTimer1::Day() {
    RenderSettings::ambientLight = cerekcolor;
    Light1->intensity = kDayIntensity;
    // Night may have made no lights, hence the check. The one-second delay ends long before the
    // next night, 240 + 23 = 263 s away.
    if (nightLights_) Destroy(nightLights_, kLightsLinger);
    if (CompareTag("udar")) LuysVarvac = true;
    Dress(Shenq);
    Invoke("Evening", kDayToEvening);
}

void RegisterLightNightTimer1() {
    TypeRegistry::Get()
        .RegisterComponent<LightNightTimer1>("LightNightTimer1")
        .Field("Light1", &LightNightTimer1::Light1)
        .Field("Shenq", &LightNightTimer1::Shenq)
        .Field("theNewMaterial", &LightNightTimer1::theNewMaterial)
        .Field("endcolor", &LightNightTimer1::endcolor)
        .Field("cerekcolor", &LightNightTimer1::cerekcolor)
        .Field("NightColor", &LightNightTimer1::NightColor)
        .Field("LuysVarvac", &LightNightTimer1::LuysVarvac)
        .Field("Luys", &LightNightTimer1::Luys)
        .Field("mats", &LightNightTimer1::mats)
        .Field("nightLights", &LightNightTimer1::nightLights_)
        .Operation("Evening", &LightNightTimer1::Evening)
        .Operation("Night", &LightNightTimer1::Night)
        .Operation("Day", &LightNightTimer1::Day);
}
