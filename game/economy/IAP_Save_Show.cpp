/*
 * Four cars share one purchase routine, driven by a table that ties each offer to the button and
 * text showing it. Start walks the table and gives every car with a stored key its bought look,
 * while each buy operation passes one table row to Buy. The balance belongs to Point, so a
 * purchase here is visible wherever that balance is read.
 */
#include "game/economy/IAP_Save_Show.h"

#include "game/economy/CarOffer.h"
#include "game/economy/Point.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"

using namespace engine;

struct IAP_Save_Show::Car {
    caroffer::Offer offer;
    // A pointer to member names a field, not a widget, so one static table serves any panel
    // instance through `this->*`.
    Ref<Button> IAP_Save_Show::*button;
    Ref<Text> IAP_Save_Show::*txt;
};

// The buy operations pick rows by number, so moving a row would make Bugat_Buy sell another car.
const IAP_Save_Show::Car IAP_Save_Show::kCars[4] = {
    {caroffer::kBugat, &IAP_Save_Show::Bugat_Button, &IAP_Save_Show::Bugat_txt},
    {caroffer::kRols, &IAP_Save_Show::Rols_Button, &IAP_Save_Show::Rols_txt},
    {caroffer::kBuggy, &IAP_Save_Show::Buggy_Button, &IAP_Save_Show::Buggy_txt},
    {caroffer::kFerar, &IAP_Save_Show::Ferar_Button, &IAP_Save_Show::Ferar_txt},
};

void IAP_Save_Show::Start() {
    for (const Car& car : kCars) {
        // Only the presence of the key decides ownership; its value is not read.
        if (!Prefs::HasKey(car.offer.key)) continue;
        (this->*car.txt)->SetText(caroffer::kUnlockedLabel);
        caroffer::LockBought(*(this->*car.button));
    }
}

void IAP_Save_Show::Buy(const Car& car) {
    // A balance equal to the price is enough and leaves 0.
    if (Point::money < car.offer.price) {
        No_Money->SetActive(true);
        Invoke("no_Money", caroffer::kNoMoneySeconds);
        return;
    }
    (this->*car.txt)->SetText(caroffer::kUnlockedLabel);
    Point::money = Point::money - car.offer.price;
    // Point::Awake reloads the balance from this key, so without this write the spent coins would
    // return at the next load.
    Prefs::SetInt(Point::MONEY_KEY, Point::money);
    caroffer::LockBought(*(this->*car.button));
    Prefs::SetString(car.offer.key, currentXP.get());
}

void IAP_Save_Show::Bugat_Buy() { Buy(kCars[0]); }
void IAP_Save_Show::Rols_Buy() { Buy(kCars[1]); }
void IAP_Save_Show::Buggy_Buy() { Buy(kCars[2]); }
void IAP_Save_Show::Ferra_Buy() { Buy(kCars[3]); }
void IAP_Save_Show::no_Money() { No_Money->SetActive(false); }

void RegisterIAP_Save_Show() {
    using PS = IAP_Save_Show;
    TypeRegistry::Get()
        .RegisterComponent<PS>("IAP_Save_Show")
        .ClassField("currentXP", PS::currentXP)
        .Field("Bugat_Button", &PS::Bugat_Button)
        .Field("Rols_Button", &PS::Rols_Button)
        .Field("Buggy_Button", &PS::Buggy_Button)
        .Field("Ferar_Button", &PS::Ferar_Button)
        .Field("Bugat_txt", &PS::Bugat_txt)
        .Field("Rols_txt", &PS::Rols_txt)
        .Field("Buggy_txt", &PS::Buggy_txt)
        .Field("Ferar_txt", &PS::Ferar_txt)
        .Field("No_Money", &PS::No_Money)
        .Operation("Bugat_Buy", &PS::Bugat_Buy)
        .Operation("Rols_Buy", &PS::Rols_Buy)
        .Operation("Buggy_Buy", &PS::Buggy_Buy)
        .Operation("Ferra_Buy", &PS::Ferra_Buy)
        .Operation("no_Money", &PS::no_Money);
}
