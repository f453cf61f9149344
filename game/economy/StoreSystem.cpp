/*
 * Sells eight cars by index and brings a chosen car to the spawn point. The index holds the parts
 * together: one number picks the offer in kCars, the buy button and the select button. Start reads
 * the stored keys to show owned cars, and Buy takes the price from Point's balance, swaps the
 * buttons and stores the key and the balance. Selecting is a separate path that stores nothing and
 * works on either a resource template or a scene object.
 */
#include "game/economy/StoreSystem.h"

#include "game/economy/CarOffer.h"
#include "game/economy/Point.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {

// The store's eight cars in button order; the four expensive ones are the purchase points' offers.
constexpr caroffer::Offer kCars[8] = {
    {"Car0", 5000},      {"Car1", 7000},     {"Car2", 10000},     {"Car3", 20000},
    caroffer::kBugat,    caroffer::kRols,    caroffer::kBuggy,    caroffer::kFerar,
};
constexpr int kPurchaseSound = 0;
constexpr int kShortSound = 1;

}  // namespace

// Cars whose key is absent keep the button states the scene gave them.
void StoreSystem::Start() { ShowOwned(); }

void StoreSystem::ShowOwned() {
    // The bound equals the size of kCars. Both button lists need an entry for each owned index,
    // since `at` throws std::out_of_range otherwise.
    for (int i = 0; i < 8; ++i) {
        if (!Prefs::HasKey(kCars[i].key)) continue;
        // Runs only when an owned car is found; otherwise currentXP keeps its earlier value. Buy
        // writes that value under the car key.
        currentXP = Prefs::GetString("currentXP");
        BuyButton.at(i)->SetActive(false);
        SelectButton.at(i)->SetActive(true);
    }
}

// The car key is stored before the balance, as the purchase is recorded step by step.
void StoreSystem::Buy(int index) {
    // The array access has no range check, so index must be 0 to 7; the operations below pass
    // constants.
    const caroffer::Offer& car = kCars[index];
    // 5000 coins buy Car0 and leave 0, while 4999 only play the short sound.
    if (Point::money < car.price) {
        Sounds.at(kShortSound)->Play();
        return;
    }
    BuyButton.at(index)->SetActive(false);
    SelectButton.at(index)->SetActive(true);
    // The check above keeps the result from going below 0: 12000 coins less 7000 for Car1 leave
    // 5000.
    Point::money = Point::money - car.price;
    Sounds.at(kPurchaseSound)->Play();
    Prefs::SetString(car.key, currentXP.get());
    // This MONEY_KEY must stay equal to Point's, because Point::Awake reads the reduced balance
    // back under that name.
    Prefs::SetInt(MONEY_KEY, Point::money);
}

void StoreSystem::Car0() { Buy(0); }
void StoreSystem::Car1() { Buy(1); }
void StoreSystem::Car2() { Buy(2); }
void StoreSystem::Car3() { Buy(3); }
// Indexes 4 to 7 are the second row of kCars; reordering the table would change prices and keys
// without a compile error.
void StoreSystem::Bugat() { Buy(4); }
void StoreSystem::Rols() { Buy(5); }
void StoreSystem::Buggy() { Buy(6); }
void StoreSystem::Ferr() { Buy(7); }

// Every press makes one more instance, in the template's own rotation; earlier ones stay.
void StoreSystem::SelectTemplate(const char* resource) {
    Ref<GameObject> car = Instantiate(*Resources::Load(resource));
    // Only template picks update Cars; choosing a scene object leaves it on the earlier instance.
    Cars = car;
    car->transform().SetPosition(CarTransMoti->position());
}

// The car keeps its rotation; one already out in the world comes back to the spawn point.
void StoreSystem::SelectSceneObject(GameObject& car) {
    car.SetActive(true);
    car.transform().SetPosition(CarTransMoti->position());
}

// Cars 0 and 1 and the free car come from templates, while 2 to 7 are scene objects. The free car
// has no entry in kCars, so no buy operation covers it.
void StoreSystem::SelectCar0() { SelectTemplate("Lambargini"); }
void StoreSystem::SelectCar1() { SelectTemplate("NewCar"); }
void StoreSystem::SelectCar2() { SelectSceneObject(*FlyingCar); }
void StoreSystem::SelectCar3() { SelectSceneObject(*Vertalyot); }
void StoreSystem::SelectBugat() { SelectSceneObject(*Bugat_trans); }
void StoreSystem::SelectRols() { SelectSceneObject(*Rols_trans); }
void StoreSystem::SelectBuggy() { SelectSceneObject(*Buggy_trans); }
void StoreSystem::SelectFerr() { SelectSceneObject(*Ferr_trans); }
void StoreSystem::SelectCarFree() { SelectTemplate("FreeCar"); }

void RegisterStoreSystem() {
    using S = StoreSystem;
    TypeRegistry::Get()
        .RegisterComponent<S>("StoreSystem")
        .ClassConstant("MONEY_KEY", S::MONEY_KEY)
        .ClassField("currentXP", S::currentXP)
        .Field("BuyButton", &S::BuyButton)
        .Field("SelectButton", &S::SelectButton)
        .Field("Sounds", &S::Sounds)
        .Field("CarTransMoti", &S::CarTransMoti)
        .Field("Cars", &S::Cars)
        .Field("FlyingCar", &S::FlyingCar)
        .Field("Vertalyot", &S::Vertalyot)
        .Field("Bugat_trans", &S::Bugat_trans)
        .Field("Rols_trans", &S::Rols_trans)
        .Field("Ferr_trans", &S::Ferr_trans)
        .Field("Buggy_trans", &S::Buggy_trans)
        .Operation("Car0", &S::Car0)
        .Operation("Car1", &S::Car1)
        .Operation("Car2", &S::Car2)
        .Operation("Car3", &S::Car3)
        .Operation("Bugat", &S::Bugat)
        .Operation("Rols", &S::Rols)
        .Operation("Buggy", &S::Buggy)
        .Operation("Ferr", &S::Ferr)
        .Operation("SelectCar0", &S::SelectCar0)
        .Operation("SelectCar1", &S::SelectCar1)
        .Operation("SelectCar2", &S::SelectCar2)
        .Operation("SelectCar3", &S::SelectCar3)
        .Operation("SelectBugat", &S::SelectBugat)
        .Operation("SelectRols", &S::SelectRols)
        .Operation("SelectBuggy", &S::SelectBuggy)
        .Operation("SelectFerr", &S::SelectFerr)
        .Operation("SelectCarFree", &S::SelectCarFree);
}
