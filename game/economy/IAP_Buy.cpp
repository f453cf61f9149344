/*
 * Runs a car purchase point from a table of four rows, each linking an offer to the store method
 * and scene objects of one car. Start restores the look of owned cars from stored keys, the
 * trigger callbacks open and close the panel, and the per-car buy methods all lead to Buy. Buy
 * checks the coins, lets the store do the purchase, then updates this point's own objects.
 */
#include "game/economy/IAP_Buy.h"

#include "game/economy/CarOffer.h"
#include "game/economy/Point.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"

#include <string_view>

using namespace engine;

// Holds pointers to members rather than objects, so one constant table serves every purchase
// point; each is bound to an instance with this-> or the store reference when used.
struct IAP_Buy::Car {
    caroffer::Offer offer;
    void (StoreSystem::*storeBuy)();
    Ref<GameObject> IAP_Buy::*object;
    Ref<Button> IAP_Buy::*button;
    Ref<Text> IAP_Buy::*txt;
    Ref<GameObject> IAP_Buy::*trigger;
};

// Row order is relied on by the buy methods, which pick their car by index. The last car is
// spelled Ferar in the fields here but Ferr in the store method and stored key.
const IAP_Buy::Car IAP_Buy::kCars[4] = {
    {caroffer::kBugat, &StoreSystem::Bugat, &IAP_Buy::Bugat, &IAP_Buy::Bugat_Button, &IAP_Buy::Bugat_txt, &IAP_Buy::Bugat_Trigger},
    {caroffer::kRols, &StoreSystem::Rols, &IAP_Buy::Rols, &IAP_Buy::Rols_Button, &IAP_Buy::Rols_txt, &IAP_Buy::Rols_Trigger},
    {caroffer::kBuggy, &StoreSystem::Buggy, &IAP_Buy::Buggy, &IAP_Buy::Buggy_Button, &IAP_Buy::Buggy_txt, &IAP_Buy::Buggy_Trigger},
    {caroffer::kFerar, &StoreSystem::Ferr, &IAP_Buy::Ferar, &IAP_Buy::Ferar_Button, &IAP_Buy::Ferar_txt, &IAP_Buy::Ferar_Trigger},
};

namespace {

// These are compared with the Cars field and are not stored keys: a point for the last car must
// say "Ferar", not "Ferr".
constexpr std::string_view kPointNames[] = {"Bugat", "Rols", "Buggy", "Ferar"};

}  // namespace

void IAP_Buy::Start() {
    for (const Car& car : kCars) {
        // Only the key's presence is tested, never its value; a car without one keeps the look set
        // up in the scene.
        if (!Prefs::HasKey(car.offer.key)) continue;
        (this->*car.object)->SetActive(false);
        (this->*car.txt)->SetText(caroffer::kUnlockedLabel);
        caroffer::LockBought(*(this->*car.button));
        (this->*car.trigger)->SetActive(true);
    }
}

// The store spends the coins, stores the balance and key, and switches its own buttons; the key is
// stored once more here.
void IAP_Buy::Buy(const Car& car) {
    // Having exactly the price is enough: with 1000000 coins Rols can be bought, with 999999 it
    // can't. The store method's outcome isn't read back, so this test must come before the
    // unlocked look is applied.
    if (Point::money < car.offer.price) {
        No_Money->SetActive(true);
        // The method is found by its text name, so renaming no_Money means changing this string
        // and its registration too.
        Invoke("no_Money", caroffer::kNoMoneySeconds);
        return;
    }
    ((*Stor).*car.storeBuy)();
    (this->*car.txt)->SetText(caroffer::kUnlockedLabel);
    (this->*car.object)->SetActive(false);
    (this->*car.trigger)->SetActive(true);
    caroffer::LockBought(*(this->*car.button));
    Prefs::SetString(car.offer.key, currentXP.get());
}

void IAP_Buy::Bugat_Buy() { Buy(kCars[0]); }
void IAP_Buy::Rols_Buy() { Buy(kCars[1]); }
void IAP_Buy::Buggy_Buy() { Buy(kCars[2]); }
void IAP_Buy::Ferra_Buy() { Buy(kCars[3]); }
void IAP_Buy::no_Money() { No_Money->SetActive(false); }

// Accepts Sam's collider at a point with any of the four names; which of the four it is makes no
// difference, as they open the same kind of panel.
bool IAP_Buy::ForThisPoint(const Collider& other) const {
    if (!other.CompareTag("dambul")) return false;
    for (std::string_view name : kPointNames)
        if (Cars == name) return true;
    return false;
}

// The panel goes on leaving even while the notice is up; the notice hides itself on time.
void IAP_Buy::OnTriggerEnter(Collider& other) {
    if (ForThisPoint(other)) Buy_Items->SetActive(true);
}

// Uses the same test as entering, so another object leaving the volume doesn't close the panel
// while Sam is inside.
void IAP_Buy::OnTriggerExit(Collider& other) {
    if (ForThisPoint(other)) Buy_Items->SetActive(false);
}

// The four buy methods and no_Money are registered as operations under their text names, and the
// object references as fields, so the names must stay in step with whatever refers to them by
// text.
void RegisterIAP_Buy() {
    using IB = IAP_Buy;
    TypeRegistry::Get()
        .RegisterComponent<IB>("IAP_Buy")
        .ClassField("currentXP", IB::currentXP)
        .Field("Bugat", &IB::Bugat)
        .Field("Rols", &IB::Rols)
        .Field("Buggy", &IB::Buggy)
        .Field("Ferar", &IB::Ferar)
        .Field("Bugat_Button", &IB::Bugat_Button)
        .Field("Rols_Button", &IB::Rols_Button)
        .Field("Buggy_Button", &IB::Buggy_Button)
        .Field("Ferar_Button", &IB::Ferar_Button)
        .Field("Bugat_txt", &IB::Bugat_txt)
        .Field("Rols_txt", &IB::Rols_txt)
        .Field("Buggy_txt", &IB::Buggy_txt)
        .Field("Ferar_txt", &IB::Ferar_txt)
        .Field("Bugat_Trigger", &IB::Bugat_Trigger)
        .Field("Rols_Trigger", &IB::Rols_Trigger)
        .Field("Buggy_Trigger", &IB::Buggy_Trigger)
        .Field("Ferar_Trigger", &IB::Ferar_Trigger)
        .Field("Buy_Items", &IB::Buy_Items)
        .Field("No_Money", &IB::No_Money)
        .Field("Stor", &IB::Stor)
        .Field("Cars", &IB::Cars)
        .Operation("Bugat_Buy", &IB::Bugat_Buy)
        .Operation("Rols_Buy", &IB::Rols_Buy)
        .Operation("Buggy_Buy", &IB::Buggy_Buy)
        .Operation("Ferra_Buy", &IB::Ferra_Buy)
        .Operation("no_Money", &IB::no_Money);
}
