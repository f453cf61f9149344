#pragma once
// IAP_Save_Show: the purchase panel that sells the four cars of the purchase points without world
// objects and without the store: a purchase spends the coins, stores the balance and the car key,
// and gives the buy button its unlocked look, which every later start restores. With too few coins
// the No_Money notice shows for 2 s and nothing else happens.
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

class IAP_Save_Show final : public engine::Component {
public:
    static inline engine::ClassState<std::string> currentXP{""};  // nothing sets it

    engine::Ref<engine::Button> Bugat_Button;
    engine::Ref<engine::Button> Rols_Button;
    engine::Ref<engine::Button> Buggy_Button;
    engine::Ref<engine::Button> Ferar_Button;
    engine::Ref<engine::Text> Bugat_txt;
    engine::Ref<engine::Text> Rols_txt;
    engine::Ref<engine::Text> Buggy_txt;
    engine::Ref<engine::Text> Ferar_txt;
    engine::Ref<engine::GameObject> No_Money;

    void Bugat_Buy();
    void Rols_Buy();
    void Buggy_Buy();
    void Ferra_Buy();
    void no_Money();

protected:
    void Start() override;

private:
    struct Car;                 // one car: its offer and its fields here
    static const Car kCars[4];  // Bugat, Rols, Buggy, Ferar: the order owned cars are restored in
    void Buy(const Car& car);
};
