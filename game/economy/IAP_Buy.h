#pragma once
// IAP_Buy: a car purchase point in the world. While Sam (tag "dambul") stands in its trigger
// volume it shows the purchase panel; buying goes through the car store (Stor), so the store's
// buttons, sound and stored state follow, then the point shows the car as unlocked: its display
// object goes, its trigger object comes, its buy button is disabled and tinted. With too few coins
// the No_Money notice shows for 2 s and nothing else happens. Owned cars are shown so at every start.
//
// `Cars` names which car this point stands for ("Bugat", "Rols", "Buggy", "Ferar"); a point with any
// other text never shows the panel.
#include "game/economy/StoreSystem.h"
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

class IAP_Buy final : public engine::Component {
public:
    static inline engine::ClassState<std::string> currentXP{""};  // nothing sets it

    engine::Ref<engine::GameObject> Bugat;  // shown while the car is not owned
    engine::Ref<engine::GameObject> Rols;
    engine::Ref<engine::GameObject> Buggy;
    engine::Ref<engine::GameObject> Ferar;
    engine::Ref<engine::Button> Bugat_Button;  // the car's buy button (with an image)
    engine::Ref<engine::Button> Rols_Button;
    engine::Ref<engine::Button> Buggy_Button;
    engine::Ref<engine::Button> Ferar_Button;
    engine::Ref<engine::Text> Bugat_txt;  // the buy button's label
    engine::Ref<engine::Text> Rols_txt;
    engine::Ref<engine::Text> Buggy_txt;
    engine::Ref<engine::Text> Ferar_txt;
    engine::Ref<engine::GameObject> Bugat_Trigger;  // activated once the car is owned
    engine::Ref<engine::GameObject> Rols_Trigger;
    engine::Ref<engine::GameObject> Buggy_Trigger;
    engine::Ref<engine::GameObject> Ferar_Trigger;
    engine::Ref<engine::GameObject> Buy_Items;  // the purchase panel
    engine::Ref<engine::GameObject> No_Money;   // the not-enough-coins notice
    engine::Ref<StoreSystem> Stor;
    std::string Cars;

    void Bugat_Buy();
    void Rols_Buy();
    void Buggy_Buy();
    void Ferra_Buy();
    void no_Money();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    struct Car;                 // one car: its offer and its fields here
    static const Car kCars[4];  // Bugat, Rols, Buggy, Ferar: the order owned cars are restored in
    void Buy(const Car& car);
    bool ForThisPoint(const engine::Collider& other) const;
};
