// Coins: the class-wide balance loaded from and stored to "player_money", the HUD display, the coin
// operations, the coin pickup and the button zones with their tag filter.
#include "game/economy/Point.h"
#include "tests/game/GameTestSupport.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace gametest;

// Fixture for Point components. The preferences live in memory and audio is traced, so a test can
// compare the balance in memory, the stored one, the displayed one and the sounds played.
class CoinsTest : public GameTest {
protected:
    CoinsTest() : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Audio}, .frameTime = kStepTime}) {}

    // An object with a unit box collider at `position`.
    static GameObject& Body(const std::string& name, const std::string& tag, const Vector3& position,
                            bool trigger = false) {
        GameObject& go = NewObject(name, position);
        go.SetTag(tag);
        go.AddComponent<BoxCollider>()->isTrigger = trigger;
        return go;
    }
    // Text and Point share one object, and the role is left at its default. Adding the Point
    // already makes it Point::instance, before any step runs.
    static Point& Hud() {
        GameObject& go = *GameObject::Create("MoneyText");
        Point& hud = *go.AddComponent<Point>();
        hud.moneyText = go.AddComponent<Text>();
        return hud;
    }
    static std::string Shown(const Point& hud) { return hud.moneyText->text(); }
    // A trigger volume at (10, 0, 0) with a Point of the given role and a sound that has a clip.
    Point& Zone(int role) {
        // Roles 1 to 3 are the button zones and role 4 is the coin pickup. The object stays
        // untagged so that it does not count as a visitor to another zone.
        GameObject& go = Body("Zone" + std::to_string(role), "Untagged", Vector3(10, 0, 0), true);
        Point& zone = *go.AddComponent<Point>();
        zone.trigerNumber = role;
        zone.sound = Speaker(go, 0.5f, "Coin");
        // The loop goes over pointers to the Ref fields so that it can assign them. All buttons
        // and groups start hidden, so whichever is active later was shown by the zone.
        for (auto* button : {&zone.Buttongo1, &zone.Buttongo2, &zone.Buttongo3}) {
            GameObject& b = *GameObject::Create("Button");
            b.SetActive(false);
            *button = Ref<GameObject>(b);
        }
        for (auto* group : {&zone.pointGroup1, &zone.pointGroup2, &zone.pointGroup3}) {
            GameObject& g = *GameObject::Create("Group");
            g.SetActive(false);
            *group = Ref<GameObject>(g);
        }
        return zone;
    }
    // Runs an operation by its registered name, which also proves that the name is registered. The
    // lookup result is dereferenced at once, so a name unknown to the registry must not be passed.
    static void Call(Point& point, const std::string& operation) {
        TypeRegistry::Get().Of<Point>().FindOperation(operation)->call(point);
    }

    // A reference to the live trace, not a copy: clearing it in a test discards the sounds
    // recorded so far.
    std::vector<std::string>& sounds = Traced(TraceKind::Audio);  // "<path> plays <clip>"
};

TEST_F(CoinsTest, FirstLaunchShowsAThousandAndTheStoredBalanceOtherwise) {
    Point& hud = Hud();
    Step();
    EXPECT_EQ(Shown(hud), "1000");
    EXPECT_EQ(Point::money, 1000);
    EXPECT_TRUE(Point::instance == &hud);
    EXPECT_FALSE(Prefs::HasKey("player_money"));  // read, not written

    // A stored balance wins, 0 and negative values included; the display follows every change.
    for (int stored : {0, -250, 73}) {
        // Writing the preference alone does not change Point::money. The balance is read when a
        // Point starts, which is why each round creates a new one and steps. A stored 0 must stay
        // 0 and not turn into the first-launch 1000, so the presence of the key decides, not its
        // value.
        Prefs::SetInt("player_money", stored);
        Point& next = Hud();
        Step();
        EXPECT_EQ(Point::money, stored);
        // The older display changes too, because the balance belongs to the class and not to one
        // Point.
        EXPECT_EQ(Shown(hud), std::to_string(stored));
        EXPECT_EQ(Shown(next), std::to_string(stored));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoinsTest, EveryCoinOperationComputesStoresAndShowsTheNewBalance) {
    struct Case {
        const char* operation;
        int before;
        int after;
    };
    // The AddCoin rows and AddRewardCoin add to the balance, for example 1000 + 5000 = 6000, while
    // the Coin_ rows replace it. The last row would pass the largest int by 4999990 and must stop
    // at that maximum instead of wrapping to a negative balance.
    const Case cases[] = {
        {"AddCoin", 1000, 6000},
        {"AddCoin2", 1000, 5000},
        {"AddCoin3", 1000, 11000},
        {"AddCoin4", 1000, 7000},
        {"AddRewardCoin", 1000, 11000},
        {"AddCoin_500000", 1000, 501000},
        {"AddCoin_2000000", 1000, 2001000},
        {"AddCoin_5000000", 1000, 5001000},
        {"Coin_500000", 9000000, 500000},  // overwrites, also a higher balance
        {"Coin_2000000", 9000000, 2000000},
        {"Coin_5000000", 1000, 5000000},
        {"AddCoin_5000000", std::numeric_limits<int>::max() - 10, std::numeric_limits<int>::max()},
    };
    Point& hud = Hud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Sets the starting balance anew, so no case depends on the result of the one before it.
        Point::UpdateMoney(c.before);
        Call(hud, c.operation);
        EXPECT_EQ(Point::money, c.after);
        EXPECT_EQ(Prefs::GetInt("player_money"), c.after);
        // Memory and store are already right when the operation returns; the text needs a step to
        // catch up.
        Step();
        EXPECT_EQ(Shown(hud), std::to_string(c.after));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoinsTest, APickupAddsFiveOnceStoresAndDisappearsWithoutASound) {
    Point& hud = Hud();
    Point& coin = Zone(4);
    // A Ref turns false once its object is destroyed, so the test can ask about the coin after it
    // has gone. The plain reference must not be used by then.
    Ref<GameObject> coinObject(coin.gameObject());
    EXPECT_TRUE(Point::instance == &coin);  // the pickup was created last
    Body("Robot", "Untagged", Vector3(10, 0, 0));    // not counted
    Step();
    EXPECT_EQ(Point::money, 1000);
    EXPECT_TRUE(coinObject);

    // Sam and his car reach it in the same step: one pickup pays once.
    Body("Sam", "dambul", Vector3(10, 0, 0));
    Body("Car", "Vehicle", Vector3(10, 0, 0.2f));
    Step();
    // 1000 + 5, not 1010: the second collider arriving in the same step must not be paid although
    // the coin was still there when the step began.
    EXPECT_EQ(Point::money, 1005);
    EXPECT_EQ(Prefs::GetInt("player_money"), 1005);
    EXPECT_EQ(Shown(hud), "1005");
    EXPECT_FALSE(coinObject);
    // The coin does have a speaker with a clip, so silence here comes from the role and not from a
    // missing sound.
    EXPECT_TRUE(sounds.empty());

    // The coin operations need no live instance: the one in `instance` is gone now.
    EXPECT_FALSE(Point::instance);
    Point::AddCoin2();
    // 1005 + 4000, computed and stored through the class alone.
    EXPECT_EQ(Point::money, 5005);
    EXPECT_EQ(Prefs::GetInt("player_money"), 5005);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoinsTest, ButtonZonesShowTheirButtonWhileACountedColliderIsInside) {
    for (int role : {1, 2, 3}) {
        SCOPED_TRACE(role);
        sounds.clear();
        Point& zone = Zone(role);
        Ref<GameObject> buttons[] = {zone.Buttongo1, zone.Buttongo2, zone.Buttongo3};
        Ref<GameObject> groups[] = {zone.pointGroup1, zone.pointGroup2, zone.pointGroup3};
        // Roles count from 1 and the arrays from 0.
        GameObject& button = *buttons[role - 1];

        // The "Player" tag is not among those the zone reacts to; "dambul" and "Vehicle" are.
        GameObject& stranger = Body("Stranger", "Player", Vector3(10, 0, 0));
        Step();
        EXPECT_FALSE(button.activeSelf());
        EXPECT_TRUE(sounds.empty());

        GameObject& sam = Body("Sam", "dambul", Vector3(10, 0, 0));
        GameObject& car = Body("Car", "Vehicle", Vector3(30, 0, 0));
        Step();
        EXPECT_TRUE(button.activeSelf());
        EXPECT_EQ(sounds.size(), 1u);

        car.transform().SetPosition(Vector3(10, 0, 0));  // entering while shown sounds again
        Step();
        EXPECT_EQ(sounds.size(), 2u);

        // The zone keeps no count of who is inside. The first counted collider to leave hides the
        // button, even if another remains.
        sam.transform().SetPosition(Vector3(30, 0, 0));  // the car is still inside: hidden all the same
        Step();
        EXPECT_FALSE(button.activeSelf());
        stranger.transform().SetPosition(Vector3(30, 0, 0));
        car.transform().SetPosition(Vector3(30, 0, 0));
        Step();

        // Everyone has left by now, so the states checked next come from the operation and not
        // from a visitor. It must open the group of its own role and leave the other two closed.
        Call(zone, "ButtonGo" + std::to_string(role));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(groups[i]->activeSelf(), i == role - 1);
            if (i != role - 1) {
                EXPECT_FALSE(buttons[i]->activeSelf());
            }
        }
        EXPECT_EQ(Point::money, 1000);
        // The next role's zone is built at the same place, so this one and its visitors have to be
        // gone first, or they would add sounds and contacts of their own.
        Destroy(zone.gameObject());
        Destroy(sam);
        Destroy(car);
        Destroy(stranger);
        Step();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoinsTest, ASceneLoadShowsTheStoredBalance) {
    // The files have to be written before OpenContent. The scene holds two Points, a display and a
    // pickup, so both load the same class-wide balance at start.
    content.Write("build.json", R"({"scenes": ["City"]})");
    content.Write("scenes/City.json", R"({"objects": [
      { "id": "hud", "name": "Hud", "components": [
          { "type": "Text", "text": "" }, { "type": "Point", "moneyText": "@hud" }, { "type": "SaveSystem" } ] },
      { "id": "coin", "name": "Coin", "components": [
          { "type": "BoxCollider", "isTrigger": true }, { "type": "Point", "trigerNumber": 4 } ] }
    ]})");
    OpenContent();

    Prefs::SetInt("player_money", 2500);
    ASSERT_TRUE(SceneManager::LoadNow("City"));
    Step();
    EXPECT_EQ(SceneManager::FindById("hud")->GetComponent<Text>()->text(), "2500");

    // A change in memory that was never stored does not survive the load; the stored value does.
    Point::money = 999;
    Prefs::SetInt("player_money", 3000);
    SceneManager::LoadScene("City");
    // LoadScene does not finish within the call as LoadNow does. The steps let the load happen and
    // the new Points start and refresh the text.
    Step(2);
    EXPECT_EQ(Point::money, 3000);
    EXPECT_EQ(SceneManager::FindById("hud")->GetComponent<Text>()->text(), "3000");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
