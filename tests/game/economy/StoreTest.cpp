// The car store and the purchase points: purchases against the class-wide balance with their
// buttons, sounds and stored keys, the owned state restored at start, the three kinds of selection,
// the purchase point's panel and notice, and the panel variant.
#include "game/economy/IAP_Buy.h"
#include "game/economy/IAP_Save_Show.h"
#include "game/economy/Point.h"
#include "game/economy/StoreSystem.h"
#include "tests/game/GameTestSupport.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace gametest;
using testsupport::ExpectNear;

// The preference keys that mark a car as owned. Keys, prices, operations and the store's two
// button lists share one index, so their order must stay the same: 4 is Bugat, 5 is Rols, 7 is
// Ferr.
const char* const kKeys[8] = {"Car0", "Car1", "Car2", "Car3", "Bugat", "Rols", "Buggy", "Ferr"};
const int kPrices[8] = {5000, 7000, 10000, 20000, 1500000, 1000000, 800000, 1500000};
// The operation names match the keys today but are a separate list, since one is looked up in the
// type registry and the other in the preferences.
const char* const kBuyOps[8] = {"Car0", "Car1", "Car2", "Car3", "Bugat", "Rols", "Buggy", "Ferr"};
// The tint of an unlocked buy button, compared exactly and without a tolerance.
const Color kUnlocked{0.5509758f, 0.7924528f, 0, 1};

// Fixture for the store tests. It traces preference writes besides audio, so the tests can check
// which keys are written and in what order.
class StoreTest : public GameTest {
protected:
    StoreTest()
        : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Audio, TraceKind::Prefs}, .frameTime = kStepTime}) {}

    // A content folder with the three car templates, each turned 90° about y.
    void BeforeRun() override {
        content.Write("build.json", R"({"scenes": ["Empty"]})");
        content.Write("scenes/Empty.json", R"({"objects": []})");
        // The 90° turn tells the template's own rotation apart from an unrotated spawn point, and
        // the tag lets a test count the instances.
        for (std::string car : {"Lambargini", "NewCar", "FreeCar"})
            content.Write("resources/" + car + ".json",
                           R"({"name": ")" + car + R"(", "tag": "Vehicle", "rotation": [0, 90, 0], "components": []})");
        OpenContent();
    }

    static Ref<GameObject> Object(const std::string& name, bool active) { return Ref<GameObject>(Make(name, active)); }
    // The store as a scene sets it up: buy buttons shown, select buttons hidden, the scene-object
    // cars parked away from the spawn point at (5, 0, 7).
    static StoreSystem& Store() {
        GameObject& go = NewObject("Store");
        StoreSystem& store = *go.AddComponent<StoreSystem>();
        // Buttons are added in the order of kKeys, because the store finds a car's pair by its
        // index.
        for (int i = 0; i < 8; ++i) {
            store.BuyButton.push_back(Object("Buy" + std::to_string(i), true));
            store.SelectButton.push_back(Object("Select" + std::to_string(i), false));
        }
        // The order matters: the first speaker sounds for a purchase, the second for a balance
        // that is too low.
        store.Sounds = {Speaker(go, 0.5f, "Bought"), Speaker(go, 0.5f, "Short")};
        store.CarTransMoti = Ref<Transform>(NewObject("Spawn", Vector3(5, 0, 7)).transform());
        // Pointers to the fields let one loop fill all six. The cars share a name, so tests tell
        // them apart by field.
        for (auto* car : {&store.FlyingCar, &store.Vertalyot, &store.Bugat_trans, &store.Rols_trans,
                          &store.Ferr_trans, &store.Buggy_trans}) {
            *car = Object("Car", false);
            (*car)->transform().SetPosition(Vector3(-40, 0, 0));
        }
        return store;
    }
    // Runs a registered operation of the given component type by name. The name must exist for
    // that type, as the lookup result is dereferenced at once.
    template <class C>
    static void Call(C& component, const std::string& operation) {
        TypeRegistry::Get().Of<C>().FindOperation(operation)->call(component);
    }
    // Sets memory and store together, without going through a coin operation. The store write
    // lands in the trace as well, so tests that check writes clear the trace after calling this.
    static void SetBalance(int coins) {
        Point::money = coins;
        Prefs::SetInt("player_money", coins);
    }

    std::vector<std::string>& sounds = Traced(TraceKind::Audio);
    std::vector<std::string>& writes = Traced(TraceKind::Prefs);
};

TEST_F(StoreTest, EachCarBuysAtExactlyItsPriceAndNotOneCoinBelow) {
    StoreSystem& store = Store();
    // Lets the store start with no car owned before the first purchase.
    Step();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kKeys[i]);
        // One coin short: the failure sound, and buttons, balance and store stay as they were.
        SetBalance(kPrices[i] - 1);
        sounds.clear();
        writes.clear();
        Call(store, kBuyOps[i]);
        EXPECT_EQ(sounds, std::vector<std::string>{"Store plays Short"});
        // A refused purchase must not write at all, not even the unchanged balance.
        EXPECT_TRUE(writes.empty());
        EXPECT_EQ(Point::money, kPrices[i] - 1);
        EXPECT_TRUE(store.BuyButton[i]->activeSelf());
        EXPECT_FALSE(store.SelectButton[i]->activeSelf());

        // Exactly the price: bought, 0 left; the key (empty text) is stored before the balance.
        SetBalance(kPrices[i]);
        sounds.clear();
        writes.clear();
        Call(store, kBuyOps[i]);
        EXPECT_EQ(sounds, std::vector<std::string>{"Store plays Bought"});
        EXPECT_EQ(writes, (std::vector<std::string>{"set string \"" + std::string(kKeys[i]) + "\" = \"\"",
                                                    "set int \"player_money\" = 0"}));
        EXPECT_EQ(Point::money, 0);
        EXPECT_FALSE(store.BuyButton[i]->activeSelf());
        EXPECT_TRUE(store.SelectButton[i]->activeSelf());
        // Cars later in the list have not been bought yet, so a purchase that hid the wrong button
        // would show up here.
        for (int j = i + 1; j < 8; ++j) EXPECT_TRUE(store.BuyButton[j]->activeSelf());
    }
    // Nothing checks ownership: called again with the coins, the same car is paid for again.
    SetBalance(6000);
    // 6000 - 5000 leaves 1000.
    Call(store, "Car0");
    EXPECT_EQ(Point::money, 1000);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, OwnedCarsShowTheirSelectButtonBeforeTheFirstFrameOthersKeepTheScenesState) {
    // Ownership depends on the key being present. An empty text counts as owned, so a check for a
    // non-empty value would lose these cars.
    Prefs::SetString("Rols", "");
    Prefs::SetString("Car0", "");
    Prefs::SetString("currentXP", "level 3");
    // Created after the keys are stored, because the store reads them when it starts during the
    // step below.
    StoreSystem& store = Store();
    store.BuyButton[2]->SetActive(false);  // the scene's own state of an unowned car
    store.SelectButton[3]->SetActive(true);
    Step();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kKeys[i]);
        // Index 0 is Car0 and index 5 is Rols, the two keys stored above. Cars 2 and 3 are not
        // owned and must keep the unusual button states set by hand.
        const bool owned = i == 0 || i == 5;
        EXPECT_EQ(store.BuyButton[i]->activeSelf(), !owned && i != 2);
        EXPECT_EQ(store.SelectButton[i]->activeSelf(), owned || i == 3);
    }
    // The stored "currentXP" becomes the value of the next car key.
    EXPECT_EQ(StoreSystem::currentXP.get(), "level 3");
    // Exactly the price of Car1, so the purchase succeeds and writes its key.
    SetBalance(7000);
    Call(store, "Car1");
    EXPECT_EQ(Prefs::GetString("Car1"), "level 3");
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, SelectionBringsANewTemplateInstanceOrTheSceneObjectToTheSpawnPoint) {
    StoreSystem& store = Store();
    Step();
    // Templates: one more instance per press, at the spawn point in the template's own rotation.
    struct TemplateCase {
        const char* operation;
        const char* name;
    };
    for (const TemplateCase& c : {TemplateCase{"SelectCar0", "Lambargini"}, TemplateCase{"SelectCar1", "NewCar"},
                                  TemplateCase{"SelectCarFree", "FreeCar"}}) {
        SCOPED_TRACE(c.operation);
        Call(store, c.operation);
        // Cars refers to the newest instance, so the first has to be remembered before the second
        // press replaces the reference.
        Ref<GameObject> first = store.Cars;
        Call(store, c.operation);
        Step();
        // The earlier instance must outlive the second press: selecting a template car adds one
        // and does not swap the old one out.
        ASSERT_TRUE(first);
        ASSERT_TRUE(store.Cars);
        EXPECT_NE(first.get(), store.Cars.get());
        EXPECT_EQ(store.Cars->name, c.name);
        EXPECT_TRUE(first->activeInHierarchy());
        ExpectNear(store.Cars->transform().position(), Vector3(5, 0, 7));
        ExpectNear(store.Cars->transform().eulerAngles(), Vector3(0, 90, 0));
    }
    // Three templates pressed twice each give 6. The scene-object cars are not given this tag by
    // Store(), so they do not add to the count.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Vehicle").size(), 6u);

    // Scene objects: activated and moved there with their rotation kept; one already out in the
    // world comes back.
    struct ObjectCase {
        const char* operation;
        // A pointer to the store's field, so one loop can check all six operations against the car
        // each should move.
        Ref<GameObject> StoreSystem::*car;
    };
    for (const ObjectCase& c : {ObjectCase{"SelectCar2", &StoreSystem::FlyingCar}, ObjectCase{"SelectCar3", &StoreSystem::Vertalyot},
                                ObjectCase{"SelectBugat", &StoreSystem::Bugat_trans}, ObjectCase{"SelectRols", &StoreSystem::Rols_trans},
                                ObjectCase{"SelectBuggy", &StoreSystem::Buggy_trans}, ObjectCase{"SelectFerr", &StoreSystem::Ferr_trans}}) {
        SCOPED_TRACE(c.operation);
        GameObject& car = *(store.*c.car);
        // 30° differs from the templates' 90°, so a rotation taken from anywhere but the car
        // itself would be noticed.
        car.transform().SetEulerAngles(Vector3(0, 30, 0));
        Call(store, c.operation);
        EXPECT_TRUE(car.activeSelf());
        ExpectNear(car.transform().position(), Vector3(5, 0, 7));
        ExpectNear(car.transform().eulerAngles(), Vector3(0, 30, 0));
        // The car is active and far away now, so the second press covers the move without the
        // activation.
        car.transform().SetPosition(Vector3(100, 0, 100));
        Call(store, c.operation);
        ExpectNear(car.transform().position(), Vector3(5, 0, 7));
    }
    EXPECT_TRUE(errors.empty());
}

// A purchase point's panel, buttons and notice, with the store it buys through.
class PurchasePointTest : public StoreTest {
protected:
    struct Point_ {
        IAP_Buy* iap;
        StoreSystem* store;
    };
    // The Image is added because unlocking tints it, and Unlocked() reads its colour.
    static Ref<Button> BuyButton(const std::string& name) {
        GameObject& go = NewObject(name);
        go.AddComponent<Image>();
        return go.AddComponent<Button>();
    }
    // A volume at (10, 0, 0) for the car named `cars`.
    static IAP_Buy& Iap(StoreSystem& store, const std::string& cars) {
        // Builds a point with all four cars wired up, whatever `cars` says. The name decides
        // whether the panel opens, while purchases and the owned state work for all four.
        GameObject& go = NewObject("Point", Vector3(10, 0, 0));
        go.AddComponent<BoxCollider>()->isTrigger = true;
        IAP_Buy& iap = *go.AddComponent<IAP_Buy>();
        iap.Stor = Ref<StoreSystem>(store);
        iap.Cars = cars;
        iap.Buy_Items = Object("Panel", false);
        iap.No_Money = Object("NoMoney", false);
        // Before a purchase the display objects are visible and the drive triggers hidden. Buying
        // a car swaps its pair.
        iap.Bugat = Object("BugatShow", true);
        iap.Rols = Object("RolsShow", true);
        iap.Buggy = Object("BuggyShow", true);
        iap.Ferar = Object("FerarShow", true);
        iap.Bugat_Trigger = Object("BugatDrive", false);
        iap.Rols_Trigger = Object("RolsDrive", false);
        iap.Buggy_Trigger = Object("BuggyDrive", false);
        iap.Ferar_Trigger = Object("FerarDrive", false);
        iap.Bugat_Button = BuyButton("BugatBuy");
        iap.Rols_Button = BuyButton("RolsBuy");
        iap.Buggy_Button = BuyButton("BuggyBuy");
        iap.Ferar_Button = BuyButton("FerarBuy");
        // Pairs each label with its button by field, so the text sits on the button's own object.
        // The starting "BUY" makes a change to "UNLOCKED" visible.
        for (auto [txt, button] : {std::pair{&IAP_Buy::Bugat_txt, &IAP_Buy::Bugat_Button}, std::pair{&IAP_Buy::Rols_txt, &IAP_Buy::Rols_Button},
                                   std::pair{&IAP_Buy::Buggy_txt, &IAP_Buy::Buggy_Button}, std::pair{&IAP_Buy::Ferar_txt, &IAP_Buy::Ferar_Button}}) {
            iap.*txt = (iap.*button)->gameObject().AddComponent<Text>();
            (iap.*txt)->SetText("BUY");
        }
        return iap;
    }
    // All three signs must hold together: the button disabled, its image tinted and the label
    // changed. One alone would be a half-finished unlock.
    static bool Unlocked(const Ref<Button>& button, const Ref<Text>& txt) {
        return !button->enabled() && button->GetComponent<Image>()->color == kUnlocked && txt->text() == "UNLOCKED";
    }
    // The tag and the collider are both needed: the point reacts to a collider inside its volume
    // and checks the tag.
    static GameObject& Sam(const Vector3& at) {
        GameObject& sam = NewObject("Sam", at);
        sam.SetTag("dambul");
        sam.AddComponent<BoxCollider>();
        return sam;
    }
};

TEST_F(PurchasePointTest, ThePanelShowsWhileSamIsInsideAndHidesOnLeavingEvenWithTheNoticeUp) {
    StoreSystem& store = Store();
    IAP_Buy& iap = Iap(store, "Buggy");
    IAP_Buy& elsewhere = Iap(store, "Lambargini");  // not one of the four: never shows its panel
    elsewhere.transform().SetPosition(Vector3(30, 0, 0));
    // A car inside the volume must not open the panel. Coin zones do react to this tag, purchase
    // points do not.
    GameObject& car = NewObject("Car", Vector3(10, 0, 0));
    car.SetTag("Vehicle");
    car.AddComponent<BoxCollider>();
    Step();
    EXPECT_FALSE(iap.Buy_Items->activeSelf());

    GameObject& sam = Sam(Vector3(10, 0, 0));
    Step();
    EXPECT_TRUE(iap.Buy_Items->activeSelf());

    // One coin short of the Buggy: the notice for 2 s, nothing else.
    SetBalance(799999);
    // Drops the write made by SetBalance, so the check at the end sees writes from the refused
    // purchase alone.
    writes.clear();
    Call(iap, "Buggy_Buy");
    EXPECT_TRUE(iap.No_Money->activeSelf());
    sam.transform().SetPosition(Vector3(30, 0, 0));  // into the other point, out of this one
    Step();
    EXPECT_FALSE(iap.Buy_Items->activeSelf());
    EXPECT_FALSE(elsewhere.Buy_Items->activeSelf());
    // Leaving closes the panel but not the notice, which runs on its own time.
    EXPECT_TRUE(iap.No_Money->activeSelf());
    // One step has already passed since the press, so 1.9 s more stays just below 2 s as long as a
    // step is shorter than 0.1 s. The next 0.1 s then carries it past the limit.
    Seconds(1.9f);
    EXPECT_TRUE(iap.No_Money->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(iap.No_Money->activeSelf());
    EXPECT_TRUE(writes.empty());
    // The store would have played its failure sound. Silence shows that the point compares the
    // balance with the price itself and does not pass the refused purchase on.
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(Point::money, 799999);
    EXPECT_TRUE(iap.Buggy->activeSelf());
    EXPECT_TRUE(iap.Buggy_Button->enabled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PurchasePointTest, APurchaseGoesThroughTheStoreAndUnlocksTheCarHereAndAtTheNextStart) {
    StoreSystem& store = Store();
    IAP_Buy& iap = Iap(store, "Ferar");
    Step();
    // Exactly the Ferar's price: 0 left; the store's buttons and sound follow; the key is "Ferr",
    // stored by the store and once more here.
    SetBalance(1500000);
    writes.clear();
    // Three spellings belong to one car: the operation is "Ferra_Buy", the point's car name
    // "Ferar" and the key "Ferr". The key must match the store's, or the car would not be owned
    // there at the next start.
    Call(iap, "Ferra_Buy");
    EXPECT_EQ(Point::money, 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"Store plays Bought"});
    EXPECT_FALSE(store.BuyButton[7]->activeSelf());
    EXPECT_TRUE(store.SelectButton[7]->activeSelf());
    // The first two writes come from the store and the last from the point. The repeat stores the
    // same value under the same key, so it changes nothing.
    EXPECT_EQ(writes, (std::vector<std::string>{"set string \"Ferr\" = \"\"", "set int \"player_money\" = 0",
                                                "set string \"Ferr\" = \"\""}));
    EXPECT_FALSE(iap.Ferar->activeSelf());
    EXPECT_TRUE(iap.Ferar_Trigger->activeSelf());
    EXPECT_TRUE(Unlocked(iap.Ferar_Button, iap.Ferar_txt));
    EXPECT_TRUE(iap.Bugat_Button->enabled());
    EXPECT_FALSE(iap.No_Money->activeSelf());

    // A new point, panel and store started later show the Ferar as owned, the rest as they were.
    Prefs::SetString("Bugat", "");
    // Built after both keys are stored, because the store, the point and the panel restore owned
    // cars when they start in the step below.
    StoreSystem& later = Store();
    IAP_Buy& next = Iap(later, "Rols");
    GameObject& panelObject = NewObject("Panel");
    IAP_Save_Show& panel = *panelObject.AddComponent<IAP_Save_Show>();
    // Point and panel both unlock these buttons at start, so unlocking an already unlocked button
    // must leave the same result.
    panel.Bugat_Button = next.Bugat_Button;  // shares the buy buttons of the point, as the city does
    panel.Rols_Button = next.Rols_Button;
    panel.Buggy_Button = next.Buggy_Button;
    panel.Ferar_Button = next.Ferar_Button;
    panel.Bugat_txt = next.Bugat_txt;
    panel.Rols_txt = next.Rols_txt;
    panel.Buggy_txt = next.Buggy_txt;
    panel.Ferar_txt = next.Ferar_txt;
    Step();
    // Index 7 is Ferr and 4 is Bugat, both owned; 5 is Rols, which is not and must stay for sale.
    EXPECT_FALSE(later.BuyButton[7]->activeSelf());
    EXPECT_FALSE(later.BuyButton[4]->activeSelf());
    EXPECT_TRUE(later.BuyButton[5]->activeSelf());
    // The point was made for "Rols", yet it restores the Ferar and the Bugat too: the owned state
    // does not depend on its car name.
    EXPECT_TRUE(Unlocked(next.Ferar_Button, next.Ferar_txt));
    EXPECT_TRUE(Unlocked(next.Bugat_Button, next.Bugat_txt));
    EXPECT_FALSE(next.Ferar->activeSelf());
    EXPECT_TRUE(next.Ferar_Trigger->activeSelf());
    EXPECT_TRUE(next.Rols->activeSelf());
    EXPECT_FALSE(next.Rols_Trigger->activeSelf());
    EXPECT_TRUE(next.Rols_Button->enabled());
    EXPECT_EQ(next.Rols_txt->text(), "BUY");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PurchasePointTest, ThePanelVariantSpendsStoresAndUnlocksWithoutAStore) {
    GameObject& panelObject = NewObject("Panel");
    IAP_Save_Show& panel = *panelObject.AddComponent<IAP_Save_Show>();
    panel.No_Money = Object("NoMoney", false);
    // Each button is paired with its label through pointers to the fields. No StoreSystem exists
    // in this test, so the panel has to check and spend the balance by itself.
    for (auto [button, txt, name] : {std::tuple{&IAP_Save_Show::Bugat_Button, &IAP_Save_Show::Bugat_txt, "Bugat"},
                                     std::tuple{&IAP_Save_Show::Rols_Button, &IAP_Save_Show::Rols_txt, "Rols"},
                                     std::tuple{&IAP_Save_Show::Buggy_Button, &IAP_Save_Show::Buggy_txt, "Buggy"},
                                     std::tuple{&IAP_Save_Show::Ferar_Button, &IAP_Save_Show::Ferar_txt, "Ferar"}}) {
        panel.*button = BuyButton(name);
        panel.*txt = (panel.*button)->gameObject().AddComponent<Text>();
    }
    Step();
    // One coin below the 1000000 that Rols costs.
    SetBalance(999999);
    writes.clear();
    Call(panel, "Rols_Buy");
    EXPECT_TRUE(panel.No_Money->activeSelf());
    EXPECT_TRUE(writes.empty());
    // No step has run since the press, so the full 2 s of the notice pass here.
    Seconds(2);
    EXPECT_FALSE(panel.No_Money->activeSelf());

    // One coin above the price, so the remainder of 1 shows that the price was subtracted and the
    // balance not simply cleared.
    SetBalance(1000001);
    writes.clear();
    Call(panel, "Rols_Buy");
    EXPECT_EQ(Point::money, 1);
    // The balance is written before the key here, the reverse of the store's order.
    EXPECT_EQ(writes, (std::vector<std::string>{"set int \"player_money\" = 1", "set string \"Rols\" = \"\""}));
    EXPECT_TRUE(Unlocked(panel.Rols_Button, panel.Rols_txt));
    EXPECT_TRUE(panel.Buggy_Button->enabled());
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(panel.No_Money->activeSelf());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
