#pragma once
// Point: the coin balance and the places that show or change it.
//
// The balance is class-wide, one value for the run, loaded from the stored "player_money" (1000 when
// absent) each time a Point is created and stored again at every change (UpdateMoney). Per instance
// a Point plays the roles its scene settings give it:
// - HUD display: with moneyText set, it shows the balance every frame;
// - button zone (trigerNumber 1, 2, 3): while a counted collider is inside, Buttongo1/2/3 is shown,
//   and the zone's button (ButtonGo1/2/3) activates pointGroup1/2/3;
// - coin pickup (trigerNumber 4): the first counted collider to enter adds 5 coins and the pickup
//   removes its object.
// Only colliders tagged "Vehicle" or "dambul" count.
//
// The coin operations touch class-wide state only, so they are class-wide functions: callers reach
// them as Point::AddCoin2() whether or not the Point in `instance` still exists (a collected coin is
// gone). Scenes bind them by name like any operation.
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

class Point final : public engine::Component {
public:
    // Class-wide state.
    static inline engine::ClassState<engine::Ref<Point>> instance{nullptr};  // the Point created last
    static inline engine::ClassState<int> money{0};                           // the coin balance
    static inline const std::string MONEY_KEY{"player_money"};

    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::AudioSource> sound;
    int trigerNumber = 0;
    engine::Ref<engine::GameObject> pointGroup1;
    engine::Ref<engine::GameObject> pointGroup2;
    engine::Ref<engine::GameObject> pointGroup3;
    engine::Ref<engine::GameObject> Buttongo1;
    engine::Ref<engine::GameObject> Buttongo2;
    engine::Ref<engine::GameObject> Buttongo3;

    // Stores `money` under MONEY_KEY, then makes it the balance.
    static void UpdateMoney(int money);
    static void AddCoin();          // + 5000
    static void AddCoin2();         // + 4000
    static void AddCoin3();         // + 10000
    static void AddCoin4();         // + 6000
    static void AddRewardCoin();    // + 10000
    static void AddCoin_500000();   // + 500000
    static void AddCoin_2000000();  // + 2000000
    static void AddCoin_5000000();  // + 5000000
    static void Coin_500000();      // balance := 500000
    static void Coin_2000000();     // balance := 2000000
    static void Coin_5000000();     // balance := 5000000

    void ButtonGo1();
    void ButtonGo2();
    void ButtonGo3();

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    friend void RegisterPoint();
    // The registry binds operations of an instance; these forward to the class-wide ones.
    template <void (*Operation)()>
    void Bound() {
        Operation();
    }
    static void Add(int coins);

    bool collected_ = false;  // a pickup pays once, even when two colliders enter in one step
};
