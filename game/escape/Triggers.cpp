/*
 * Runs the steps of the escape level: trying the window, taking the key, being caught and getting
 * out. Two class-wide flags order them. A window try without the key makes HorQnel set Key_tiv to
 * 1 after 1.5 s, Key_func then hands over the key and sets Banali_tiv to 1, and with that
 * window_open opens the window. Reaching for the key while Key_tiv is 0 leads to CamLose, whose
 * chain of delayed calls ends in a scene reload. Checkpoints report progress through listeners
 * added in OnEnable and removed in OnDisable.
 */
#include "game/escape/Triggers.h"

#include "game/ads/AdsSystem.h"
#include "game/analytics/CustomAnalyticsService.h"
#include "game/escape/StartScene.h"

#include "platform/animation/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

using CustomAnalytics::CustomAnalyticsService;
using CustomAnalytics::EscapeFromHomeAnalyticEvent;
using engine::Delegate;
using Game::Scripts::Gameplay::Other::GameplayPlayerTrigger;
using Game::Scripts::Gameplay::Other::СheckpointTrigger;

namespace {

constexpr float kCutSceneEnd = 23.68227f;  // the timeline time a skip jumps to: the end of the cut-scene
constexpr float kCaughtTimeScale = 0.5f;

// The caught message, by the stored language (any other value keeps the scene's text).
struct EscapeLine {
    const char* english;
    const char* russian;
};
constexpr EscapeLine kCaughtLine{"You got caught!", "Попался!"};

void SetEscapeText(engine::Text& text, int tivLang, const EscapeLine& line) {
    if (tivLang == 0) text.SetText(line.english);
    if (tivLang == 1) text.SetText(line.russian);
}

// The box colliders on the first two children of a part of the window.
void DisableWindowPartColliders(engine::GameObject& part) {
    // A part needs at least two children, each with a box collider, because every result in the
    // chain is used directly.
    for (int child = 0; child < 2; ++child)
        part.transform().GetChild(child).gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
}

using CheckpointHandler = void (Triggers::*)(GameplayPlayerTrigger&);
// OnEnable and OnDisable both build their delegate here from the same object and handler, so a
// listener can be removed without having been stored.
Delegate<void(GameplayPlayerTrigger&)> CheckpointListener(Triggers* self, CheckpointHandler handler) { return {self, handler}; }

}  // namespace

void Triggers::Start() {
    tivLang = engine::Prefs::GetInt("LangTivSave");
    // The flag is class-wide and would outlive the scene reload in LoseRestart; clearing it makes
    // every start require the key again.
    Banali_tiv = 0;
}

// Checkpoint, camera and task-list references are set only on the instances that use them.
void Triggers::OnEnable() {
    const std::pair<engine::Ref<СheckpointTrigger>*, CheckpointHandler> checkpoints[] = {
        {&balanceCheckpoint, &Triggers::BalanceCheckpointReached},
        {&finalCheckpoint, &Triggers::FinalCheckpointReached},
        {&windowCheckpoint, &Triggers::WindowCheckpointReached},
    };
    // Must list the checkpoints in the same order as the table above. With two entries swapped,
    // OnDisable would pair a checkpoint with a handler that was never subscribed to it.
    engine::Ref<СheckpointTrigger>* subscribed[] = {&subscribedBalance_, &subscribedFinal_, &subscribedWindow_};
    for (int i = 0; i < 3; ++i) {
        const engine::Ref<СheckpointTrigger>& checkpoint = *checkpoints[i].first;
        if (!checkpoint) continue;
        checkpoint->OnPlayerEnteredTrigger.Subscribe(CheckpointListener(this, checkpoints[i].second));
        *subscribed[i] = checkpoint;
    }
    if (player) {
        // The controller is remembered so that PlayerChangeState later unsubscribes from the very
        // object subscribed to here.
        subscribedController_ = player->StateController();
        subscribedController_->stateChanged.Subscribe(Delegate<void(int)>(this, &Triggers::PlayerChangeState));
    }
}

// The state-change subscription stays: only PlayerChangeState removes it.
void Triggers::OnDisable() {
    // Works from the remembered references, not the public fields, so each listener leaves the
    // checkpoint it was added to even if a field has changed since.
    const std::pair<engine::Ref<СheckpointTrigger>*, CheckpointHandler> subscribed[] = {
        {&subscribedBalance_, &Triggers::BalanceCheckpointReached},
        {&subscribedFinal_, &Triggers::FinalCheckpointReached},
        {&subscribedWindow_, &Triggers::WindowCheckpointReached},
    };
    for (const auto& [checkpoint, handler] : subscribed) {
        if (*checkpoint) (*checkpoint)->OnPlayerEnteredTrigger.Unsubscribe(CheckpointListener(this, handler));
        // Emptied in every case, so a checkpoint that is unset at the next OnEnable leaves no old
        // reference behind.
        checkpoint->Reset();
    }
}

// The first time the player stands idle, the mesh collider is nudged and switched on.
void Triggers::PlayerChangeState(int stateId) {
    // Other states return with the subscription intact, so the wait goes on until the first idle
    // state.
    if (stateId != engine::StateCharacterController::kIdle) return;
    // Without this, each return to idle would shift the mesh collider by another 0.25.
    if (subscribedController_)
        subscribedController_->stateChanged.Unsubscribe(Delegate<void(int)>(this, &Triggers::PlayerChangeState));
    subscribedController_.Reset();
    engine::Transform& collider = meshCollider->transform();
    // The shift comes before the collider is switched on, so it first becomes active in its new
    // place: x = 1 becomes 1.25.
    collider.SetPosition(collider.position() + engine::Vector3(0.25f, 0, 0));
    meshCollider->SetEnabled(true);
}

void Triggers::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    // tiv is the role of this instance: 0 offers the window, 1 offers the key, and other values do
    // nothing. Once _windowIsOpen is set, a role 0 instance fails both tests and shows nothing.
    if (tiv == 0 && !_windowIsOpen) {
        keyPointer->SetActive(true);
        open_but->SetActive(true);
    } else if (tiv == 1) {
        Key_but->SetActive(true);
    }
}

void Triggers::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    // _windowIsOpen needs no test here: window_open has already hidden the button, and hiding it
    // again changes nothing.
    if (tiv == 0) open_but->SetActive(false);  // the key pointer stays
    else if (tiv == 1) Key_but->SetActive(false);
}

void Triggers::StartPlaying() {
    hudeSystem->SetActive(true);
    // Without a task manager only the HUD comes on; neither the banner nor the task list is
    // started.
    if (!gameTaskManager) return;
    AdsSystem::RequestBanner(engine::BannerPosition::TopCenter);
    gameTaskManager->gameObject().SetActive(true);
}

void Triggers::Skip() {
    TimeLine->GetComponent<engine::PlayableDirector>()->SetTime(kCutSceneEnd);
    // Cancels the timed hand-over before the direct one below. Otherwise a skip at 10 s would be
    // followed by a second StartPlaying from StartScene at 24 s.
    startScene->StopStartPlayingAfterCutScene();
    StartPlaying();
}

void Triggers::window_open() {
    if (Banali_tiv == 0) {
        No_Key->SetActive(true);
        // Only the first try finds the pointer: the task is completed once.
        if (windowPointer->activeSelf() && gameTaskManager) gameTaskManager->CompleteCurrentTask();
        // Must come after the check above, which reads the pointer's active state; hidden first,
        // the pointer would never let the task complete.
        windowPointer->SetActive(false);
        // Both delays start now and run side by side: HorQnel makes the key available at 1.5 s,
        // half a second before the notice disappears at 2 s.
        Invoke("Key_Text_false", 2);
        Invoke("HorQnel", 1.5f);
    } else if (Banali_tiv == 1) {
        DisableWindowPartColliders(*window);
        DisableWindowPartColliders(*window2);
        window->GetComponent<engine::Animator>()->Play("Open");
        window2->GetComponent<engine::Animator>()->Play("Open");
        CustomAnalyticsService::SendCompleteEscapeFromHomeStep(EscapeFromHomeAnalyticEvent::OpenWindow);
        // The player may still be standing in the zone, so the button is hidden here without
        // waiting for OnTriggerExit.
        open_but->SetActive(false);
        Music1->GetComponent<engine::Animator>()->Play("Music_minusPlus");
        Music2->SetActive(true);
        wallWindow->SetActive(false);
        // OnTriggerEnter on this instance reads the flag and stops offering the button when the
        // player comes back.
        _windowIsOpen = true;
        Invoke("Zone_true", 2);
    }
}

void Triggers::Key_func() {
    // The same button has two outcomes: until HorQnel has set Key_tiv, pressing it means being
    // caught; afterwards it takes the key.
    if (Key_tiv == 0) {
        CamLose();
    } else if (Key_tiv == 1) {
        Key_Object->SetActive(false);
        CustomAnalyticsService::SendCompleteEscapeFromHomeStep(EscapeFromHomeAnalyticEvent::GetKey);
        KeyCamEffect->SetActive(true);
        KeyUI->SetActive(true);
        Key_but->SetActive(false);
        // Being class-wide, the flag set by the instance at the key is also seen by the instance
        // at the window, whose window_open now takes its opening branch.
        Banali_tiv = 1;
        // With its own collider off, this instance no longer reacts to the player, so the key
        // button hidden above is not offered again.
        GetComponent<engine::BoxCollider>()->SetEnabled(false);
        keyPointer->SetActive(false);
        if (gameTaskManager) gameTaskManager->CompleteCurrentTask();
    }
}

// Caught: at time scale 0.5 the 1.7 s and 2 s delays to the reload last 3.4 s and 4 s of real time.
void Triggers::CamLose() {
    Cam_rotate->SetActive(true);
    StartCam->SetActive(true);
    Cam_rotate->GetComponent<engine::Animator>()->Play("LoseCam");
    Cam_Lose_effect->Play("LoseEffect");
    MainCam->SetActive(false);
    engine::Time::timeScale = kCaughtTimeScale;
    // The notice that window_open shows for a missing key is reused for the caught message, with
    // its audio source off and its text replaced.
    No_Key->SetActive(true);
    Key_but->SetActive(false);
    No_Key->GetComponent<engine::AudioSource>()->SetEnabled(false);
    SetEscapeText(*No_Key->GetComponent<engine::Text>(), tivLang, kCaughtLine);
    Bg_Audio->SetActive(false);
    UI->SetActive(false);
    HudSystem->SetActive(false);
    Invoke("BlackBacground", 1.7f);
}

void Triggers::BlackBacground() {
    // The trailing space belongs to the state name passed to the animator; trimming it would ask
    // for a different state.
    BlackBg->Play("minus BlackBg ");
    Invoke("LoseRestart", 2);
}

void Triggers::LoseRestart() {
    // The time scale is global and not tied to a scene, so without this the reloaded level would
    // go on at half speed.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void Triggers::HorQnel() {
    Her->Play("Lying Down");
    // The flag changes as the animation starts, not when it ends, so the key can be taken while it
    // is still playing.
    Key_tiv = 1;
}

void Triggers::Key_Text_false() { No_Key->SetActive(false); }
void Triggers::Zone_true() { Window_Zone->SetActive(true); }

// Timed interstitials may show again once the player is out of the window.
void Triggers::WindowCheckpointReached(GameplayPlayerTrigger&) { AdsSystem::PauseTimedInterstitials(false); }

// Only reports the step; unlike the final checkpoint, it completes no task.
void Triggers::BalanceCheckpointReached(GameplayPlayerTrigger&) {
    CustomAnalyticsService::SendCompleteEscapeFromHomeStep(EscapeFromHomeAnalyticEvent::CompleteBalance);
}

void Triggers::FinalCheckpointReached(GameplayPlayerTrigger&) {
    if (gameTaskManager) gameTaskManager->CompleteCurrentTask();
    // Takes down the HUD and the banner that StartPlaying brought up. Timed interstitials then
    // stay paused until a call passes false, as WindowCheckpointReached does.
    hudeSystem->SetActive(false);
    AdsSystem::RequestHideBanner();
    AdsSystem::PauseTimedInterstitials(true);
    CustomAnalyticsService::SendCompleteEscapeFromHomeStep(EscapeFromHomeAnalyticEvent::CompleteEscape);
}

void RegisterTriggers() {
    using T = Triggers;
    // The methods that Invoke calls by name are registered here as operations, so a renamed one
    // needs the same spelling in both places.
    engine::TypeRegistry::Get()
        .RegisterComponent<T>("Triggers")
        .Field("window", &T::window)
        .Field("window2", &T::window2)
        .Field("open_but", &T::open_but)
        .Field("Key_but", &T::Key_but)
        .Field("Key_Object", &T::Key_Object)
        .Field("Window_Zone", &T::Window_Zone)
        .Field("No_Key", &T::No_Key)
        .Field("TimeLine", &T::TimeLine)
        .Field("Cam_Lose_effect", &T::Cam_Lose_effect)
        .Field("Cam_rotate", &T::Cam_rotate)
        .Field("MainCam", &T::MainCam)
        .Field("StartCam", &T::StartCam)
        .Field("Bg_Audio", &T::Bg_Audio)
        .Field("UI", &T::UI)
        .Field("HudSystem", &T::HudSystem)
        .Field("BlackBg", &T::BlackBg)
        .Field("Her", &T::Her)
        .Field("KeyCamEffect", &T::KeyCamEffect)
        .Field("KeyUI", &T::KeyUI)
        .Field("Music1", &T::Music1)
        .Field("Music2", &T::Music2)
        .Field("balanceCheckpoint", &T::balanceCheckpoint)
        .Field("finalCheckpoint", &T::finalCheckpoint)
        .Field("windowCheckpoint", &T::windowCheckpoint)
        .Field("player", &T::player)
        .Field("meshCollider", &T::meshCollider)
        .Field("windowPointer", &T::windowPointer)
        .Field("keyPointer", &T::keyPointer)
        .Field("gameTaskManager", &T::gameTaskManager)
        .Field("startScene", &T::startScene)
        .Field("hudeSystem", &T::hudeSystem)
        .Field("wallWindow", &T::wallWindow)
        .Field("tiv", &T::tiv)
        .Field("_windowIsOpen", &T::_windowIsOpen)
        .Field("tivLang", &T::tivLang)
        .ClassField("Banali_tiv", T::Banali_tiv)
        .ClassField("Key_tiv", T::Key_tiv)
        .Operation("window_open", &T::window_open)
        .Operation("Key_func", &T::Key_func)
        .Operation("Skip", &T::Skip)
        .Operation("StartPlaying", &T::StartPlaying)
        .Operation("CamLose", &T::CamLose)
        .Operation("BlackBacground", &T::BlackBacground)
        .Operation("LoseRestart", &T::LoseRestart)
        .Operation("HorQnel", &T::HorQnel)
        .Operation("Key_Text_false", &T::Key_Text_false)
        .Operation("Zone_true", &T::Zone_true);
}
