/*
 * Brings the player back after a death. Events drive it: checkpoints report the player's entry,
 * which sets the place to return to, and the state controller reports the death, which starts the
 * death screen. RespawnCharacter then finishes the cycle as an operation called by name. The
 * subscriptions last from OnEnable to OnDisable.
 */
#include "game/framework/CheckpointRespawner.h"

#include "game/ads/AdsSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Gameplay {

using engine::Delegate;
using Other::GameplayPlayerTrigger;
using Other::СheckpointTrigger;

void СheckpointRespawner::OnEnable() {
    subscribedController_ = player->StateController();
    subscribedController_->stateChanged.Subscribe(Delegate<void(int)>(this, &СheckpointRespawner::OnCharacterDead));
    // A copy, so that OnDisable reaches the checkpoints subscribed here even if the list changes
    // in between.
    subscribedCheckpoints_ = сheckpointTriggers;
    for (const engine::Ref<СheckpointTrigger>& checkpoint : сheckpointTriggers)
        checkpoint->OnPlayerEnteredTrigger.Subscribe(
            Delegate<void(GameplayPlayerTrigger&)>(this, &СheckpointRespawner::PlayerEnteredTrigger));
}

void СheckpointRespawner::OnDisable() {
    if (subscribedController_)
        subscribedController_->stateChanged.Unsubscribe(
            Delegate<void(int)>(this, &СheckpointRespawner::OnCharacterDead));
    // A checkpoint already destroyed, as in a scene unload, is passed over. The delegate is built
    // anew, so it matches the subscribed one by its object and method.
    for (const engine::Ref<СheckpointTrigger>& checkpoint : subscribedCheckpoints_)
        if (checkpoint)
            checkpoint->OnPlayerEnteredTrigger.Unsubscribe(
                Delegate<void(GameplayPlayerTrigger&)>(this, &СheckpointRespawner::PlayerEnteredTrigger));
    subscribedController_.Reset();
    subscribedCheckpoints_.clear();
}

// The latest checkpoint reached wins, whatever its place in the list.
void СheckpointRespawner::PlayerEnteredTrigger(GameplayPlayerTrigger& trigger) {
    _currentCheckPoint = engine::Ref<GameplayPlayerTrigger>(&trigger);
}

void СheckpointRespawner::OnCharacterDead(int stateID) {
    // The event reports other states too; only death matters here.
    if (stateID == engine::StateCharacterController::kDeath) StartCoroutine(ShowDeathScreen());
}

// A second death starts another routine, which shows the screen again from opacity 0.
engine::Routine СheckpointRespawner::ShowDeathScreen() {
    co_await engine::WaitForSeconds(1);
    engine::CanvasGroup& screen = *deathScreenCanvasGroup;
    // Cleared before the object is shown, or the opacity left by an earlier death would flash up.
    // The fade takes 2 s after the 1 s wait, so the screen is full 3 s after the death.
    screen.alpha = 0;
    screen.gameObject().SetActive(true);
    engine::Tweens::Fade(screen, 1, 2);
}

void СheckpointRespawner::RespawnCharacter() {
    deathScreenCanvasGroup->gameObject().SetActive(false);  // a fade still running goes on unseen
    AdsSystem::RequestInterstitial();
    // With no checkpoint reached there is no place to return to, so the scene starts again from
    // the beginning.
    if (!_currentCheckPoint) {
        player->StateController()->SetAsMainPlayer();
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
        return;
    }
    // The position is read now, not when the checkpoint was entered, so one that has moved since
    // counts where it stands. It is also kept, and a further death returns here until another is
    // reached.
    player->transform().SetPosition(_currentCheckPoint->transform().position());
    player->ResetStateToIdleAfterDeath();
}

}  // namespace Game::Scripts::Gameplay

void RegisterСheckpointRespawner() {
    using Game::Scripts::Gameplay::СheckpointRespawner;
    // The first letter of the class name and of сheckpointTriggers is Cyrillic, in the strings as
    // well, so a Latin spelling does not match.
    engine::TypeRegistry::Get()
        .RegisterComponent<СheckpointRespawner>("СheckpointRespawner")
        .Field("deathScreenCanvasGroup", &СheckpointRespawner::deathScreenCanvasGroup)
        .Field("сheckpointTriggers", &СheckpointRespawner::сheckpointTriggers)
        .Field("player", &СheckpointRespawner::player)
        .Field("_currentCheckPoint", &СheckpointRespawner::_currentCheckPoint)
        .Operation("RespawnCharacter", &СheckpointRespawner::RespawnCharacter);
}
