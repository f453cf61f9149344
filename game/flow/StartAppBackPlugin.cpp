/*
 * Switches the view between menu_cam and main_cam in the hub scenes and leads out of them. The
 * intro is a chain of operations, each scheduling the next by name: CamAnim, Mtecum, Miacum. Mard
 * delays Mard_invoke in the same way. Awake takes the scene name that Start depends on, and the
 * trigger and the load operations meet in Exit.
 */
#include "game/flow/StartAppBackPlugin.h"

#include "game/ads/AdsSystem.h"
#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/cars/FollowCamera.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/VignetteEffect.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {

// The exit of each `tiv`: the operation scheduled when Sam walks in.
struct HubExit {
    int tiv;
    const char* operation;
};
// A `tiv` that is not listed, such as 2, has no exit, and walking into its volume does nothing.
constexpr HubExit kExits[] = {{0, "Load_Club"}, {1, "Load_City"}, {3, "Load_BarClub"}};

}  // namespace

void StartAppBackPlugin::Awake() {
    scene = SceneManager::GetActiveScene().name();
    // The main camera stays on for the first 0.1 s and is then switched off by Cam_false.
    if (scene == "SCI_Home") Invoke("Cam_false", 0.1f);
    if (scene == "SCI_Night_Club" || scene == "BarClub") menu_cam->GetComponent<Animator>()->Play("Grounded");
}

void StartAppBackPlugin::Start() {
    // Only the home scene poses the character here; elsewhere it keeps the place the scene gave
    // it.
    if (scene != "SCI_Home") return;
    menu_cam->transform().SetPosition({39.19626f, 0.945f, 5.580586f});
    menu_cam->transform().SetLocalEulerAngles({0, 144.326f, 0});
    // Kinematic, so that gravity and contacts cannot move the character out of this pose;
    // Mard_invoke hands it back to physics.
    menu_cam->GetComponent<Rigidbody>()->isKinematic = true;
    menuCanvas->SetActive(false);
}

// An ordinary operation, distinct from the engine's Start by its case alone. It gives the view to
// menu_cam, which Miacum later reverses.
void StartAppBackPlugin::start() {
    menu_cam->SetActive(true);
    main_cam->GetComponent<Camera>()->SetEnabled(false);
}

void StartAppBackPlugin::CamAnim() {
    menu_cam->GetComponent<Animator>()->Play("MainMenuAnim");
    menuCanvas->SetActive(false);
    // Each step waits 1 s, so the device plays 1 s after this call and the main camera takes over
    // after 2 s.
    Invoke("Mtecum", 1);
}

void StartAppBackPlugin::Mtecum() {
    Mtecucich->GetComponent<Animator>()->Play("Mtecucich 0");
    Invoke("Miacum", 1);
}

void StartAppBackPlugin::Miacum() {
    Canvas->SetActive(true);
    main_cam->GetComponent<Camera>()->SetEnabled(true);
    main_cam->GetComponent<FollowCamera>()->SetEnabled(true);
    // The whole object goes, not just its camera, so its animator and rigid body stop with it.
    menu_cam->SetActive(false);
}

void StartAppBackPlugin::Mard() { Invoke("Mard_invoke", 0.9f); }

// Ends the cinematic view and hands the character over: the main camera comes on, physics acts on
// the body again, and Jostic is shown.
void StartAppBackPlugin::Mard_invoke() {
    main_cam->GetComponent<VignetteEffect>()->center = {0.5f, 0.5f};
    Cinem_cam->SetActive(false);
    main_cam->GetComponent<Camera>()->SetEnabled(true);
    menu_cam->GetComponent<Rigidbody>()->isKinematic = false;
    // This position is relative to the parent, while Start sets a world position, so the two sets
    // of numbers cannot be compared directly.
    menu_cam->transform().SetLocalPosition({43.534f, 0.065f, 4.462f});
    menu_cam->transform().SetLocalEulerAngles({0, 4.665f, 0});
    Jostic->SetActive(true);
    menu_cam->GetComponent<Animator>()->Play("Grounded");
    Door->SetActive(false);
    Canvas->SetActive(false);
}

// The flag holds until Talk_Anim_false clears it.
void StartAppBackPlugin::Talk_Anim() { menu_cam->GetComponent<Animator>()->SetBool("Talk", true); }
void StartAppBackPlugin::Talk_Anim_false() { menu_cam->GetComponent<Animator>()->SetBool("Talk", false); }

// Alternates between the close view and the on-foot view; the first press gives the close one.
void StartAppBackPlugin::Cam_Zoom() {
    Ref<FollowCamera> follow = main_cam->GetComponent<FollowCamera>();
    // `state` is true while the close view is on. From false, the first press sets distance -0.45
    // and height 2.69 and turns it true; the second sets 3.18 and 1.66 and turns it false.
    if (state) {
        follow->distance = 3.18f;
        follow->targetOffset = {0, 1.66f, 0};
    } else {
        follow->distance = -0.45f;
        follow->targetOffset = {0, 2.69f, 0};
    }
    state = !state;
}

// Just the camera component is disabled; the object and its other components stay active.
void StartAppBackPlugin::Cam_false() { main_cam->GetComponent<Camera>()->SetEnabled(false); }

void StartAppBackPlugin::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("dambul")) return;
    for (const HubExit& exit : kExits)
        if (exit.tiv == tiv) {
            Mtecucich->GetComponent<Animator>()->Play("Mtecucich 1");
            // The delay gives the device's animation 1.5 s before the scene is replaced. The
            // operation is found by its name from the table.
            Invoke(exit.operation, 1.5f);
            return;
        }
}

// Every exit asks for an interstitial first; the load does not wait for it.
void StartAppBackPlugin::Exit(const char* sceneName) {
    AdsSystem::RequestInterstitial();
    // No name means leaving the application, which is how Quit_game uses this.
    if (sceneName)
        SceneManager::LoadScene(sceneName);
    else
        Application::Quit();
}

// These names are not the ones Awake tests: Load_Club loads "Depi Club_SCI", while Awake looks for
// "SCI_Night_Club".
void StartAppBackPlugin::Load_City() { Exit("Depi City"); }
void StartAppBackPlugin::Load_Home() { Exit("SCI_Home"); }
void StartAppBackPlugin::Load_BarClub() { Exit("Depi BarClub"); }
void StartAppBackPlugin::Load_Club() { Exit("Depi Club_SCI"); }
void StartAppBackPlugin::Quit_game() { Exit(nullptr); }

void RegisterStartAppBackPlugin() {
    using S = StartAppBackPlugin;
    // Invoke and the exit table refer to operations by these strings, so a renamed operation has
    // to change there as well.
    TypeRegistry::Get()
        .RegisterComponent<S>("StartAppBackPlugin")
        .Field("menuCanvas", &S::menuCanvas)
        .Field("Canvas", &S::Canvas)
        .Field("menu_cam", &S::menu_cam)
        .Field("main_cam", &S::main_cam)
        .Field("Door", &S::Door)
        .Field("Mtecucich", &S::Mtecucich)
        .Field("Jostic", &S::Jostic)
        .Field("Cinem_cam", &S::Cinem_cam)
        .Field("tiv", &S::tiv)
        .Field("scene", &S::scene)
        .Field("state", &S::state)
        .Operation("start", &S::start)
        .Operation("CamAnim", &S::CamAnim)
        .Operation("Mtecum", &S::Mtecum)
        .Operation("Miacum", &S::Miacum)
        .Operation("Mard", &S::Mard)
        .Operation("Mard_invoke", &S::Mard_invoke)
        .Operation("Talk_Anim", &S::Talk_Anim)
        .Operation("Talk_Anim_false", &S::Talk_Anim_false)
        .Operation("Cam_Zoom", &S::Cam_Zoom)
        .Operation("Cam_false", &S::Cam_false)
        .Operation("Load_City", &S::Load_City)
        .Operation("Load_Home", &S::Load_Home)
        .Operation("Load_BarClub", &S::Load_BarClub)
        .Operation("Load_Club", &S::Load_Club)
        .Operation("Quit_game", &S::Quit_game);
}
