#pragma once
// Cucadrich_button: one spot of the button tutorial, by coin_tiv. Kind 0 starts the tutorial: the
// game slows to half speed under a dark overlay while a pointer hand shows the selector, then the
// robot and fire buttons. Kind 1 is a coin spot worth 5000 coins. Kind 2 offers a slow-motion
// restart that reloads the scene and asks for an interstitial.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

class Cucadrich_button : public engine::Component {
public:
    engine::Ref<engine::Button> cuyctvox;
    engine::Ref<engine::Button> Selector_button;
    engine::Ref<engine::GameObject> Reload_Button;
    engine::Ref<engine::Button> Mard;
    engine::Ref<engine::Button> Jet;
    engine::Ref<engine::Button> Robot_Sard_Button;
    engine::Ref<engine::Button> Fire_Sard_Button;
    engine::Ref<engine::GameObject> Black_Bg;
    engine::Ref<engine::AudioSource> Action_Music;
    engine::Ref<engine::AudioSource> Coin_SFX;
    int sardtiv = 0;
    int coin_tiv = 0;

    void Robot_Sard_func();
    void Fire_Sard_func();
    void Reload_func();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    friend void RegisterCucadrich_button();
    void tivv();
    void StartTutorial();
    void TakeCoin();
    void OfferRestart();
};
