/*
 * Keeps one coin balance in step with its stored copy and reacts to tagged colliders entering and
 * leaving trigger areas. Additions go through Add, which clamps the sum, and on to UpdateMoney,
 * which writes the store and then memory; the Coin_ operations set a fixed balance and skip Add.
 * Awake loads the balance that Update displays, and trigerNumber picks the branch the trigger
 * callbacks take.
 */
#include "game/economy/Point.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"

#include <cstdint>
#include <limits>

using namespace engine;

namespace {

constexpr int kPickupCoins = 5;

bool Counts(const Collider& other) { return other.CompareTag("Vehicle") || other.CompareTag("dambul"); }

// The balance stops at the ends of the 32-bit range instead of wrapping round.
int Saturated(int64_t value) {
    // The value must still be 64 bits wide here, or the comparison could never be true: 2147483000
    // + 5000 = 2147488000 is above 2147483647, so the balance becomes 2147483647.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

void Point::UpdateMoney(int money) {
    Prefs::SetInt(MONEY_KEY, money);
    // The parameter hides the class-wide member of the same name, so the balance is reached only
    // through the qualified name.
    Point::money = money;
}

// One operand is widened before the addition, because a sum of two ints could overflow before
// Saturated sees it.
void Point::Add(int coins) { UpdateMoney(Saturated(static_cast<int64_t>(money) + coins)); }

void Point::AddCoin() { Add(5000); }
void Point::AddCoin2() { Add(4000); }
void Point::AddCoin3() { Add(10000); }
void Point::AddCoin4() { Add(6000); }
void Point::AddRewardCoin() { Add(10000); }
void Point::AddCoin_500000() { Add(500000); }
void Point::AddCoin_2000000() { Add(2000000); }
void Point::AddCoin_5000000() { Add(5000000); }
// These three replace the balance instead of adding to it: with 700000 coins, Coin_500000 leaves
// 500000.
void Point::Coin_500000() { UpdateMoney(500000); }
void Point::Coin_2000000() { UpdateMoney(2000000); }
void Point::Coin_5000000() { UpdateMoney(5000000); }

void Point::ButtonGo1() { pointGroup1->SetActive(true); }
void Point::ButtonGo2() { pointGroup2->SetActive(true); }
void Point::ButtonGo3() { pointGroup3->SetActive(true); }

// Every Point re-reads the stored balance, so after a scene load memory and store agree.
void Point::Awake() {
    instance = Ref<Point>(this);
    // The default applies only while nothing is stored: a first run starts at 1000, and a first
    // pickup then stores 1005.
    money = Prefs::GetInt(MONEY_KEY, 1000);
}

void Point::Update() {
    // The text is rewritten every frame, so purchases that change money directly show up without
    // any notification.
    if (moneyText) moneyText->SetText(std::to_string(money.get()));
}

void Point::OnTriggerEnter(Collider& other) {
    if (!Counts(other)) return;
    // Any number outside 1 to 4, including the default 0, makes the instance ignore colliders.
    switch (trigerNumber) {
        case 1:
            sound->Play();
            Buttongo1->SetActive(true);
            break;
        case 2:
            Buttongo2->SetActive(true);
            sound->Play();
            break;
        case 3:
            Buttongo3->SetActive(true);
            sound->Play();
            break;
        case 4:
            if (collected_) return;
            collected_ = true;
            Add(kPickupCoins);
            Destroy(gameObject());
            break;
        default:
            break;
    }
}

// No count of colliders inside: any counted leave hides the zone's button.
void Point::OnTriggerExit(Collider& other) {
    if (!Counts(other)) return;
    // A pickup (4) takes the default branch, as it has no button to hide.
    switch (trigerNumber) {
        case 1: Buttongo1->SetActive(false); break;
        case 2: Buttongo2->SetActive(false); break;
        case 3: Buttongo3->SetActive(false); break;
        default: break;
    }
}

// The class-wide instance, money and MONEY_KEY are not instance fields, so they are not reflected;
// scripts read the balance from the HUD text or prefs.int.player_money.
void RegisterPoint() {
    TypeRegistry::Get()
        .RegisterComponent<Point>("Point")
        .ClassField("instance", Point::instance)
        .ClassField("money", Point::money)
        .ClassConstant("MONEY_KEY", Point::MONEY_KEY)
        .Field("moneyText", &Point::moneyText)
        .Field("sound", &Point::sound)
        .Field("trigerNumber", &Point::trigerNumber)
        .Field("pointGroup1", &Point::pointGroup1)
        .Field("pointGroup2", &Point::pointGroup2)
        .Field("pointGroup3", &Point::pointGroup3)
        .Field("Buttongo1", &Point::Buttongo1)
        .Field("Buttongo2", &Point::Buttongo2)
        .Field("Buttongo3", &Point::Buttongo3)
        .Operation("AddCoin", &Point::Bound<&Point::AddCoin>)
        .Operation("AddCoin2", &Point::Bound<&Point::AddCoin2>)
        .Operation("AddCoin3", &Point::Bound<&Point::AddCoin3>)
        .Operation("AddCoin4", &Point::Bound<&Point::AddCoin4>)
        .Operation("AddRewardCoin", &Point::Bound<&Point::AddRewardCoin>)
        .Operation("AddCoin_500000", &Point::Bound<&Point::AddCoin_500000>)
        .Operation("AddCoin_2000000", &Point::Bound<&Point::AddCoin_2000000>)
        .Operation("AddCoin_5000000", &Point::Bound<&Point::AddCoin_5000000>)
        .Operation("Coin_500000", &Point::Bound<&Point::Coin_500000>)
        .Operation("Coin_2000000", &Point::Bound<&Point::Coin_2000000>)
        .Operation("Coin_5000000", &Point::Bound<&Point::Coin_5000000>)
        .Operation("ButtonGo1", &Point::ButtonGo1)
        .Operation("ButtonGo2", &Point::ButtonGo2)
        .Operation("ButtonGo3", &Point::ButtonGo3);
}
