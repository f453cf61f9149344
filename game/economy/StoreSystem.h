#pragma once
// StoreSystem: the car store panel with eight cars, and bringing a chosen car to the spawn point.
//
// Each car has a buy button and a select button. Buying (Car0 … Ferr) spends coins from the
// class-wide balance of Point and stores the car's key, whose presence means owned; from then on, and
// at every start, the car shows its select button instead of its buy button. Selecting brings the car
// to CarTransMoti: three cars are new instances of resource templates (every press makes one more),
// the others are scene objects activated and moved there. The purchase points (IAP_Buy) buy four of
// the cars through this component, so its buttons, sound and stored state follow.
//
// No buy operation checks that the car is already owned: only the hidden buy button prevents a
// second purchase.
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <string>
#include <vector>

class StoreSystem final : public engine::Component {
public:
    static inline const std::string MONEY_KEY{"player_money"};
    // Read from the stored "currentXP", which nothing writes: the (empty) value of every car key.
    static inline engine::ClassState<std::string> currentXP{""};

    std::vector<engine::Ref<engine::GameObject>> BuyButton;     // by car index, 8 entries
    std::vector<engine::Ref<engine::GameObject>> SelectButton;  // by car index, 8 entries
    std::vector<engine::Ref<engine::AudioSource>> Sounds;       // 0 purchase, 1 coins short
    engine::Ref<engine::Transform> CarTransMoti;                // spawn point
    engine::Ref<engine::GameObject> Cars;                       // set here: the last template instance
    engine::Ref<engine::GameObject> FlyingCar;
    engine::Ref<engine::GameObject> Vertalyot;
    engine::Ref<engine::GameObject> Bugat_trans;
    engine::Ref<engine::GameObject> Rols_trans;
    engine::Ref<engine::GameObject> Ferr_trans;
    engine::Ref<engine::GameObject> Buggy_trans;

    void Car0();
    void Car1();
    void Car2();
    void Car3();
    void Bugat();
    void Rols();
    void Buggy();
    void Ferr();

    void SelectCar0();
    void SelectCar1();
    void SelectCar2();
    void SelectCar3();
    void SelectBugat();
    void SelectRols();
    void SelectBuggy();
    void SelectFerr();
    void SelectCarFree();

protected:
    void Start() override;

private:
    void ShowOwned();
    void Buy(int index);
    void SelectTemplate(const char* resource);
    void SelectSceneObject(engine::GameObject& car);
};
