/*
 * Chooses one of four quality rows from the memory size, once, at Start, and writes it to the
 * screen, camera, light and traffic controller. Most targets are looked up by name or tag at that
 * moment, so they must already be in the scene.
 */
#include "game/world/Disable.h"

#include "platform/app/Application.h"
#include "platform/cars/TrafficAIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/Screen.h"
#include "platform/rendering/VintageEffect.h"

using namespace engine;

namespace {
void MainCameraFarClip(float distance) { GameObject::Find("Main Camera")->GetComponent<Camera>()->farClipPlane = distance; }
void LimitTraffic(int pedestrians, int vehicles) {
    Ref<TrafficAIController> traffic = GameObject::FindWithTag("AIContoller")->GetComponent<TrafficAIController>();
    traffic->maxPedestrians = pedestrians;
    traffic->maxVehicles = vehicles;
}
void SunShadowsOff() { GameObject::Find("Directional Light")->GetComponent<Light>()->shadows = LightShadows::None; }
}  // namespace

// One row by memory size, each row's settings in their order: a missing object stops the row there.
void Disable::Start() {
    // The bounds are exclusive and tested from the top: exactly 7500 takes the second row, 3500
    // the third and 1200 the last.
    const int memory = SystemInfo::systemMemorySize();
    if (memory > 7500) {
        Application::targetFrameRate = 60;
        MainCameraFarClip(500);
    } else if (memory > 3500) {
        Screen::SetResolution(1280, 600, true, 30);
        MainCameraFarClip(450);
        LimitTraffic(3, 3);
    } else if (memory > 1200) {
        Screen::SetResolution(800, 480, true, 30);
        SunShadowsOff();
        // This row sets the camera on its own object, where the others look up "Main Camera".
        GetComponent<Camera>()->farClipPlane = 350;
        LimitTraffic(3, 3);
        GetComponent<VintageEffect>()->SetEnabled(false);
    } else {
        Screen::SetResolution(800, 480, true, 30);
        // Comes before the lookups here, so a missing light or traffic object still leaves the
        // effect off.
        GetComponent<VintageEffect>()->SetEnabled(false);
        SunShadowsOff();
        MainCameraFarClip(150);
        LimitTraffic(2, 2);
    }
}

void RegisterDisable() { TypeRegistry::Get().RegisterComponent<Disable>("Disable"); }
