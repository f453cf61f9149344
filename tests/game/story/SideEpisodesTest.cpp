// Side episodes: the police chase (who sets it off, the steering, giving up), the button tutorial
// with its coin and restart spots, both cats, the show trigger's two forms and the name dialog. The
// scene reload and the scene-loading trigger play in scenario scripts.
#include "game/economy/Point.h"
#include "game/story/Cat.h"
#include "game/story/CatCall.h"
#include "game/story/CopVsCar.h"
#include "game/story/CterActivate.h"
#include "game/story/Cucadrich_button.h"
#include "game/story/Player_Name.h"
#include "game/world/RandomMusic.h"
#include "tests/game/GameTestSupport.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/cars/Driving.h"
#include "platform/cars/TrafficSelfRemoval.h"
#include "platform/cars/Vehicle.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace sidetest {
namespace {

using namespace gametest;

// Shared base of the fixtures and the cat, trigger and dialog tests. Prefs live in memory, so
// money and names stored by a test stay out of real storage, and animation traces are kept because
// Plays() counts them. One frame lasts one physics step, 0.02 s, so Step(10) is 0.2 s and 30 * 50
// steps are half a minute.
class SideEpisodesTest : public GameTest {
protected:
    SideEpisodesTest() : GameTest({.inMemoryPrefs = true, .keep = {TraceKind::Animation}, .frameTime = kStepTime}) {}

    // Hides the base class's Volume, so the four-unit cube is the default here. The call inside
    // must stay qualified with GameTest::, because an unqualified name would find just this
    // two-argument form.
    static GameObject& Volume(const std::string& name, const Vector3& position) {
        return GameTest::Volume(name, position, Vector3(4, 4, 4));
    }
};

// The police car with its lights, siren and the music objects the chase finds by tag; the chased
// object ("MardPolice") waits 50 units ahead of the car.
class PoliceTest : public SideEpisodesTest {
protected:
    // Builds the whole scene before the single Step at the end, so the components start with their
    // fields already filled in. The base SetUp has to run first because Make and the other helpers
    // work in the world it prepares.
    void SetUp() override {
        SideEpisodesTest::SetUp();
        GameObject& music = Make("City Music");
        music.SetTag("CarMusic");
        cityMusic = Speaker(music, 100);
        random = music.AddComponent<RandomMusic>();
        // With one clip in the list, whichever one is picked is the clip the speaker already has,
        // so the outcome doesn't depend on chance.
        random->clips = {cityMusic->clip};
        // The city music is set going by hand, so that the later check that the chase silences it
        // has something to silence.
        random->music();
        GameObject& action = Make("Action Music");
        action.SetTag("ActionMusic");
        chaseMusic = Speaker(action, 60);
        chaseAnimator = action.AddComponent<Animator>();
        sam = &Make("Sam");
        sam->SetTag("MardPolice");
        sam->transform().SetPosition(Vector3(0, 0, 50));

        police = &Volume("Police Car", Vector3(0));
        // The height is frozen only once the chase starts; with gravity on, the car would sink
        // during the two seconds before that.
        police->AddComponent<Rigidbody>()->useGravity = false;
        police->AddComponent<TrafficSelfRemoval>()->removeDistance = 1e6f;  // the cars tried come from far away
        cop = police->AddComponent<CopVsCar>();
        // The chase component begins switched off and is switched on by its own delayed start. Its
        // trigger must work while it is off, so enabled() tells whether the chase itself is
        // running, not whether it was set off.
        cop->SetEnabled(false);
        cop->migalkeq = &Make("Lights", false);
        cop->PoliceSound = Speaker(Make("Siren"), 60);
        Step();
    }
    // Makes a body with a Vehicle on it and, if asked, puts the player at the wheel. Boarding is
    // recorded in Driving rather than in the car, so a test that makes several cars has to call
    // Unboard between them.
    GameObject& Car(const std::string& name, const std::string& tag, bool driven) {
        GameObject& car = Body(name, tag);
        Ref<Vehicle> vehicle = car.AddComponent<Vehicle>();
        if (driven) Driving::Board(*vehicle);
        return car;
    }
    float Distance() const { return glm::distance(police->transform().position(), sam->transform().position()); }

    Ref<AudioSource> cityMusic, chaseMusic;
    Ref<RandomMusic> random;
    Ref<Animator> chaseAnimator;
    GameObject* sam = nullptr;
    // A plain pointer, which doesn't notice the car's removal. Tests that run on past that moment
    // take a Ref from it beforehand and ask the Ref.
    GameObject* police = nullptr;
    Ref<CopVsCar> cop;
};

// One police car serves every row, so each round first clears the marks of a chase and afterwards
// undoes what a firing row left behind.
TEST_F(PoliceTest, OnlyThePlayersDrivenCarOrARacingCarSetsTheChaseOff) {
    struct Case {
        const char* who;
        const char* tag;
        bool controller, driven, fires;
    };
    // The quiet rows each break the rule in their own way: no driver, the wrong tag, no Vehicle
    // component, or a person instead of a car. The AI racing car fires with nobody boarded, so the
    // driver matters for the Player tag and not for RacingCar.
    const Case cases[] = {
        {"a parked car tagged Player", "Player", true, false, false},
        {"a car tagged Vehicle, driven", "Vehicle", true, true, false},
        {"a racing car without its controller", "RacingCar", false, false, false},
        {"Sam on foot", "dambul", false, false, false},
        {"an AI racing car", "RacingCar", true, false, true},
        {"the player's car", "Player", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // activ2 latches once the chase is set off and blocks another start, so a row that fired
        // would otherwise keep the next one from firing.
        cop->activ2 = false;
        cop->migalkeq->SetActive(false);
        cop->PoliceSound->Stop();
        GameObject& who = c.controller ? Car(c.who, c.tag, c.driven) : Body(c.who, c.tag);
        Enter(who, *police);
        EXPECT_EQ(cop->activ2, c.fires);
        EXPECT_EQ(cop->migalkeq->activeSelf(), c.fires);
        EXPECT_EQ(cop->PoliceSound->isPlaying(), c.fires);
        // Setting off the chase also stops the car from removing itself as ordinary traffic, or it
        // could vanish in the middle of the pursuit.
        EXPECT_EQ(police->GetComponent<TrafficSelfRemoval>()->enabled(), !c.fires);
        // False even for the rows that fire, as the chase proper begins two seconds after the
        // contact.
        EXPECT_FALSE(cop->enabled());
        Leave(who);
        police->GetComponent<TrafficSelfRemoval>()->SetEnabled(true);
        // Drops the delayed chase start that a firing row leaves pending; it could otherwise
        // switch the component on during a later row.
        cop->CancelInvoke();
        Driving::Unboard();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PoliceTest, TheChaseStartsTwoSecondsLaterWithTheChaseMusicAndSteersToTheTarget) {
    // Sam 20 units to the car's left (neither near enough to arrest nor far enough to give up);
    // facing +x, the car must turn left toward +z as it drives.
    sam->transform().SetPosition(Vector3(0, 0, 20));
    // At yaw 90 the car faces +x, and Sam's direction, +z, is yaw 0. The turn therefore lowers the
    // yaw, which is why a negative angular velocity is expected below.
    police->transform().SetEulerAngles(Vector3(0, 90, 0));
    Enter(Car("Player Car", "Player", true), *police);
    Seconds(1.9f);
    EXPECT_FALSE(cop->enabled());
    // Puts the car back at the origin just before the start at 2.0 s, so the distance of 20 and
    // the left turn hold whatever the contact did to it.
    police->transform().SetPosition(Vector3(0));
    Seconds(0.1f);
    ASSERT_TRUE(cop->enabled());
    // The component has only just been enabled; this step lets it look up its target and music and
    // set its first velocity, which the checks below read.
    Step();
    EXPECT_FALSE(cop->activ2);  // cleared at the chase's start
    EXPECT_EQ(cop->target.get(), sam);
    EXPECT_EQ(cop->Music.get(), &cityMusic->gameObject());
    EXPECT_EQ(cop->PoliceActionMusic.get(), chaseMusic.get());
    EXPECT_FALSE(random->playing);
    EXPECT_FALSE(cityMusic->isPlaying());
    EXPECT_TRUE(chaseMusic->isPlaying());
    // The start and the give-up play differently named states on the same animator: this one with
    // the trailing 0, and the one without it when the chase ends.
    EXPECT_EQ(chaseAnimator->state(), "Bg Volume Minus 0");
    Ref<Rigidbody> body = police->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->IsFrozen(RigidbodyConstraints::FreezeRotationX));
    EXPECT_TRUE(body->IsFrozen(RigidbodyConstraints::FreezeRotationZ));
    EXPECT_TRUE(body->IsFrozen(RigidbodyConstraints::FreezePositionY));
    // Yaw is the one rotation left free. Freezing it too would keep the car from steering.
    EXPECT_FALSE(body->IsFrozen(RigidbodyConstraints::FreezeRotationY));
    EXPECT_NEAR(glm::length(body->velocity), 30, 1e-3);
    EXPECT_LT(body->angularVelocity.y, -1);  // turning from +x toward +z
    EXPECT_EQ(body->angularVelocity.x, 0);
    EXPECT_EQ(body->angularVelocity.z, 0);
    Step(10);
    // A forward z above 0.5 means the car has turned more than 30 degrees from +x within 0.2 s.
    EXPECT_GT(police->transform().forward().z, 0.5f);

    // Held within 14 units for half a minute, nothing happens: the police never arrest.
    for (int i = 0; i < 30 * 50; ++i) {
        // Sam is moved again on every step because the car drives on at 30 units a second. Staying
        // 5 units ahead keeps the distance well under 30, so no give-up is asked for either.
        sam->transform().SetPosition(police->transform().position() + police->transform().forward() * 5.f);
        Step();
    }
    EXPECT_TRUE(cop->enabled());
    EXPECT_TRUE(cop->migalkeq->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PoliceTest, PastThirtyUnitsTheChaseGivesUpTwentySecondsLaterAndTheCarGoes) {
    Enter(Car("Racer", "RacingCar", false), *police);
    // Sam stands 50 units off here, already past 30, so the first give-up is asked for as soon as
    // the chase runs, about 2.0 s after the contact, and falls due at about 22.0 s.
    Seconds(2.1f);
    ASSERT_TRUE(cop->enabled());
    // At 30 units a second the car covers about 600 units in the 20 s wait, so it would have
    // reached Sam at his usual 50.
    sam->transform().SetPosition(Vector3(0, 0, 5000));  // far ahead: the distance stays above 30
    // 2.1 + 19.8 = 21.9 s, just short of the give-up; the 0.4 s that follow carry the test over
    // it.
    Seconds(19.8f);
    EXPECT_TRUE(cop->enabled());
    Seconds(0.4f);
    EXPECT_FALSE(cop->enabled());
    EXPECT_FALSE(cop->migalkeq->activeSelf());
    EXPECT_FALSE(cop->PoliceSound->isPlaying());
    EXPECT_TRUE(random->playing);
    EXPECT_EQ(chaseAnimator->state(), "Bg Volume Minus");
    // The give-up lifts the freezes set at the start of the chase and leaves the body
    // unconstrained.
    EXPECT_TRUE(police->GetComponent<Rigidbody>()->constraints.empty());
    Ref<GameObject> car(police);
    // The clock reads about 22.3 s here and the car is due to go at about 32.0 s: 9.5 s more ends
    // at 31.8, with the car still there, and one further second passes the mark.
    Seconds(9.5f);
    EXPECT_TRUE(car);
    Seconds(1);
    EXPECT_FALSE(car);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every step spent past 30 units asked for its own give-up: they all run, one a step, with the same
// effects, and the car still goes 10 s after the first.
TEST_F(PoliceTest, EachRequestedGiveUpRunsInItsTurnAndTheFirstRemovesTheCar) {
    // Within 30 units from the start, so that no give-up is asked for before the five counted
    // steps.
    sam->transform().SetPosition(Vector3(0, 0, 20));
    Enter(Car("Racer", "RacingCar", false), *police);
    Seconds(2.1f);
    ASSERT_TRUE(cop->enabled());
    sam->transform().SetPosition(Vector3(0, 0, 5000));
    Step(5);  // five steps past 30 units, five give-ups asked for
    // Ends the requests by bringing the distance to zero. The car drives on, but covers just 6
    // units in the next 0.2 s, so no new request can fall due inside the 20 steps counted below.
    sam->transform().SetPosition(police->transform().position());
    Seconds(19.8f);
    ASSERT_TRUE(cop->enabled());
    int giveUps = 0;
    float first = 0;
    for (int i = 0; i < 20; ++i) {
        // Lights and siren are switched back on before each step, so that every give-up leaves its
        // own mark. A step that ends with the lights still on ran none and isn't counted.
        cop->migalkeq->SetActive(true);
        cop->PoliceSound->Play();
        Step();
        if (cop->migalkeq->activeSelf()) continue;
        // Keeps the moment of the first give-up, since the removal counts from that one and the
        // later four must not postpone it.
        if (giveUps++ == 0) first = Time::time;
        EXPECT_FALSE(cop->PoliceSound->isPlaying());
        EXPECT_FALSE(cop->enabled());
    }
    EXPECT_EQ(giveUps, 5);
    Ref<GameObject> car(police);
    // Waits until 9.9 s after the first give-up, less the time the loop has already used. If that
    // was 0.3 s ago, this is 9.6 s; the 0.2 s further on then cross the 10 s mark.
    Seconds(first + 9.9f - Time::time);
    EXPECT_TRUE(car);
    Seconds(0.2f);
    EXPECT_FALSE(car);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PoliceTest, DuringTheChaseTheFirstCarToTouchThePoliceSetsItOffOnceMore) {
    sam->transform().SetPosition(Vector3(0, 0, 20));
    GameObject& racer = Car("Racer", "RacingCar", false);
    Enter(racer, *police);
    Seconds(2.1f);
    ASSERT_TRUE(cop->enabled());
    ASSERT_FALSE(cop->activ2);
    // Silenced by hand, so that a siren heard after the next contact can only have been started by
    // that contact. The start of the chase had cleared activ2, which is what lets the contact
    // count again.
    cop->PoliceSound->Stop();
    Enter(racer, *police);  // the siren starts again; the chase is already on
    EXPECT_TRUE(cop->activ2);
    EXPECT_TRUE(cop->PoliceSound->isPlaying());
    cop->PoliceSound->Stop();
    Enter(racer, *police);  // and then no more
    EXPECT_FALSE(cop->PoliceSound->isPlaying());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The tutorial spot with the controls it locks, the pointer hand and its three buttons.
class TutorialTest : public SideEpisodesTest {
protected:
    // Sam's "dambul" tag is the one the spots answer to. The Point component is started by the
    // Step, before any coin spot adds to the money.
    void SetUp() override {
        SideEpisodesTest::SetUp();
        sam = &Body("Sam", "dambul");
        Make("Money").AddComponent<Point>();
        Step();
    }
    // Builds a spot with everything it may touch, whatever its kind. coin_tiv chooses what
    // entering does: 0 runs the tutorial, 1 pays the coin, 2 offers the restart.
    Cucadrich_button& Spot(int kind, const Vector3& at) {
        GameObject& volume = Volume("Spot " + std::to_string(kind), at);
        Cucadrich_button& spot = *volume.AddComponent<Cucadrich_button>();
        spot.coin_tiv = kind;
        // The pointer and the selector start hidden, so finding them active later shows that the
        // spot revealed them. The buttons stand at different places, so the pointer's position
        // tells which step it has reached.
        spot.cuyctvox = UiButton("Pointer", Vector3(0), false);
        spot.Selector_button = UiButton("Selector", Vector3(100, 200, 0), false);
        spot.Robot_Sard_Button = UiButton("Robot Button", Vector3(300, 100, 0));
        spot.Fire_Sard_Button = UiButton("Fire Button", Vector3(500, 100, 0));
        spot.Mard = UiButton("Mard Button", Vector3(0));
        spot.Jet = UiButton("Jet Button", Vector3(0));
        spot.Black_Bg = &Make("Black Bg", false);
        // The speaker's object starts switched off, so the spot has to activate the object as well
        // as play the music.
        spot.Action_Music = Speaker(Make("Action Music", false), 60);
        spot.Coin_SFX = Speaker(Make("Coin Sfx"), 1);
        spot.Reload_Button = &Make("Reload Button", false);
        return spot;
    }
    static Ref<Button> UiButton(const std::string& name, const Vector3& at, bool active = true) {
        GameObject& go = Make(name, active);
        go.transform().SetPosition(at);
        return go.AddComponent<Button>();
    }
    GameObject* sam = nullptr;
};

TEST_F(TutorialTest, TheTutorialSlowsTheGameAndThePointerWalksThroughTheButtonsInOrder) {
    Cucadrich_button& spot = Spot(0, Vector3(0));
    Enter(*sam, spot.gameObject());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    EXPECT_TRUE(spot.Black_Bg->activeSelf());
    EXPECT_FALSE(spot.Mard->interactable);
    EXPECT_FALSE(spot.Jet->interactable);
    EXPECT_TRUE(spot.Selector_button->gameObject().activeSelf());
    EXPECT_TRUE(spot.cuyctvox->gameObject().activeSelf());
    testsupport::ExpectNear(spot.cuyctvox->transform().position(), Vector3(100, 200, 0));

    spot.Fire_Sard_func();  // before the robot button: nothing
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    EXPECT_TRUE(spot.Black_Bg->activeSelf());

    spot.Robot_Sard_func();
    // The pointer takes the robot button's x of 300 but stands at y 200, 100 above the button. At
    // the fire step it lands exactly on its button.
    testsupport::ExpectNear(spot.cuyctvox->transform().position(), Vector3(300, 200, 0));
    spot.Fire_Sard_func();  // still within the 0.01 s before the fire step is allowed
    EXPECT_EQ(spot.sardtiv, 0);
    Step();
    // sardtiv is the gate between the two buttons: the robot button opens it after a short delay,
    // and the fire button does nothing while it is 0.
    EXPECT_EQ(spot.sardtiv, 1);
    spot.Fire_Sard_func();
    // The tutorial leaves the game faster than normal, at 1.3, and doesn't return to 1.
    EXPECT_FLOAT_EQ(Time::timeScale, 1.3f);
    // With its collider off, the spot can't start the tutorial a second time.
    EXPECT_FALSE(spot.GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(spot.Action_Music->gameObject().activeSelf());
    EXPECT_TRUE(spot.Action_Music->isPlaying());
    testsupport::ExpectNear(spot.cuyctvox->transform().position(), Vector3(500, 100, 0));
    EXPECT_FALSE(spot.Black_Bg->activeSelf());
    EXPECT_TRUE(spot.Mard->interactable);
    // Of the two controls locked on entry only Mard is released here; Jet stays locked when the
    // tutorial ends.
    EXPECT_FALSE(spot.Jet->interactable);
}

TEST_F(TutorialTest, TheCoinSpotPays5000OnceAndTheRestartSpotSlowsTheGameFurther) {
    Cucadrich_button& coin = Spot(1, Vector3(0));
    const int before = Point::money.get();
    Enter(*sam, coin.gameObject());
    EXPECT_EQ(Point::money.get(), before + 5000);
    // The new sum is also written to the prefs on the spot, not just held in memory.
    EXPECT_EQ(Prefs::GetInt("player_money"), before + 5000);
    EXPECT_TRUE(coin.Coin_SFX->isPlaying());
    // The coin spot removes itself shortly after paying, which is what makes it pay once. The Ref
    // is taken while it still exists, because the reference coin is no longer usable afterwards.
    Ref<GameObject> spot(&coin.gameObject());
    Seconds(0.3f);
    EXPECT_FALSE(spot);

    Cucadrich_button& restart = Spot(2, Vector3(100, 0, 0));
    Enter(*sam, restart.gameObject());
    EXPECT_TRUE(restart.Reload_Button->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    // Other tags do nothing at any spot.
    Cucadrich_button& other = Spot(0, Vector3(200, 0, 0));
    Enter(Body("Car", "Player"), other.gameObject());
    EXPECT_FALSE(other.Black_Bg->activeSelf());
}

TEST_F(SideEpisodesTest, CatCallRunsToTheGirlOnceCalledAndTheCharacterFallsOnEveryFrameThere) {
    GameObject& girl = Make("Girl");
    girl.SetTag("GirlTarget");
    girl.transform().SetPosition(Vector3(20, 0, 0));
    GameObject& catObject = Volume("Cat", Vector3(0));
    Ref<NavMeshAgent> agent = catObject.AddComponent<NavMeshAgent>();
    agent->speed = 10;
    // The cat switches its own agent on when called, so an enabled agent means that it is running.
    agent->SetEnabled(false);
    Ref<CatCall> cat = catObject.AddComponent<CatCall>();
    // The animated character is a separate object, so the jump to a fixed place further down moves
    // it and not the cat.
    GameObject& fallerObject = Make("Faller");
    fallerObject.AddComponent<CapsuleCollider>();
    cat->anim = fallerObject.AddComponent<Animator>();
    cat->but = &Make("Call Button");
    // On starting, the cat finds the girl by her tag and the agent on its own object, and hides
    // the call button until Sam comes near.
    Step();
    EXPECT_EQ(cat->Player.get(), &girl);
    EXPECT_EQ(cat->_agent.get(), agent.get());
    EXPECT_FALSE(cat->but->activeSelf());

    GameObject& sam = Body("Sam", "dambul");
    Enter(sam, catObject);
    EXPECT_TRUE(cat->but->activeSelf());
    Leave(sam);
    EXPECT_FALSE(cat->but->activeSelf());

    Seconds(1);
    EXPECT_FALSE(agent->enabled());  // not armed: the cat waits
    cat->func1();
    Step();
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(cat->isClicked);
    EXPECT_EQ(Plays("Faller plays RunFwdStart_R135"), 1);
    testsupport::ExpectNear(agent->destination(), Vector3(20, 0, 0));

    // The cat has to cover 18 of the 20 units to come within 2 of the girl, which takes 1.8 s; the
    // rest is margin.
    Seconds(2.5f);  // 20 units at 10 per second: within 2 of the girl
    EXPECT_FALSE(agent->enabled());
    // A fixed place in the world, unrelated to where the girl or the cat stands in this test.
    testsupport::ExpectNear(fallerObject.transform().position(), Vector3(1051.777f, 17.61744f, 446.9494f), 1e-3f);
    testsupport::ExpectNear(fallerObject.GetComponent<CapsuleCollider>()->center, Vector3(0, 1.29f, 0));
    const int falls = Plays("Faller plays Falling");
    // Moved away on purpose: its return to the fixed place, with three more plays in three steps,
    // shows that the arrival branch repeats each frame instead of running once.
    fallerObject.transform().SetPosition(Vector3(0));
    Step(3);
    EXPECT_EQ(Plays("Faller plays Falling"), falls + 3);
    testsupport::ExpectNear(fallerObject.transform().position(), Vector3(1051.777f, 17.61744f, 446.9494f), 1e-3f);

    cat->GirlTalk();
    EXPECT_TRUE(cat->anim->GetBool("Talk"));
    cat->MardTransform();
    // It is the girl, held in the cat's Player field, who is moved here, again to a fixed place.
    testsupport::ExpectNear(girl.transform().position(), Vector3(-5.394f, -1.36954f, -2.585f));
}

TEST_F(SideEpisodesTest, TheRunningCatStartsForTheAnimalAndMovesToItsTargetOnceSetGoing) {
    GameObject& trigger = Volume("Cat Trigger", Vector3(0));
    Speaker(trigger, 1);
    Ref<Cat> cat = trigger.AddComponent<Cat>();
    GameObject& catBody = Make("Cat Body");
    catBody.transform().SetPosition(Vector3(0, 0, 0));
    cat->AnimObject = catBody.AddComponent<Animator>();
    cat->target = &Make("Bowl");
    // Exactly 5 units from the cat's body, since 3, 4 and 5 make a right triangle, so the
    // positions along the way are easy to work out.
    cat->target->transform().SetPosition(Vector3(3, 0, 4));
    Step();

    Enter(Body("Sam", "dambul"), trigger);
    EXPECT_FALSE(cat->AnimObject->GetBool("CatRun"));
    GameObject& player = Body("Player", "Animal");
    Enter(player, trigger);
    EXPECT_TRUE(cat->AnimObject->GetBool("CatRun"));
    EXPECT_TRUE(trigger.GetComponent<AudioSource>()->isPlaying());
    // The collider goes off with the first entry, so the same animal can't set off the run again.
    EXPECT_FALSE(trigger.GetComponent<BoxCollider>()->enabled());
    Step(5);
    testsupport::ExpectNear(catBody.transform().position(), Vector3(0));  // not going yet

    // catTrue is what starts the movement. It clears the run flag and moves the trigger volume,
    // not the cat's body, to a fixed place with a new box size.
    cat->catTrue();
    EXPECT_FALSE(cat->AnimObject->GetBool("CatRun"));
    testsupport::ExpectNear(trigger.transform().position(), Vector3(82.26f, 13.397f, -21.54f));
    testsupport::ExpectNear(trigger.GetComponent<BoxCollider>()->size, Vector3(0, 136.311f, 0));
    Step(10);  // 5 units a second: 1 unit of the 5 to the bowl
    // One fifth of the way to (3, 0, 4) is (0.6, 0, 0.8).
    testsupport::ExpectNear(catBody.transform().position(), Vector3(0.6f, 0, 0.8f), 1e-3f);
    // The remaining 4 units take 0.8 s, so the cat has long arrived and must have stopped on the
    // bowl without overshooting.
    Seconds(2);
    testsupport::ExpectNear(catBody.transform().position(), Vector3(3, 0, 4));  // and no further
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each physics step of the run asks for catTrue 5 s later, so from then on it runs on every step.
TEST_F(SideEpisodesTest, TheRunningCatRunsCatTrueAgainOnEveryStepFiveSecondsOn) {
    GameObject& trigger = Volume("Cat Trigger", Vector3(0));
    Ref<Cat> cat = trigger.AddComponent<Cat>();
    cat->AnimObject = Make("Cat Body").AddComponent<Animator>();
    cat->target = &Make("Bowl");
    // At 5 units a second the bowl is 20 s away, so the cat is still on its way throughout the
    // test.
    cat->target->transform().SetPosition(Vector3(100, 0, 0));
    Step();
    cat->catTrue();
    const Vector3 spot(82.26f, 13.397f, -21.54f);
    Seconds(4.9f);
    // Away from the fixed place, so that a catTrue run in the next step would show by bringing the
    // trigger back. That step ends at about 4.92 s, before the first request falls due.
    trigger.transform().SetPosition(Vector3(0));
    Step();
    testsupport::ExpectNear(trigger.transform().position(), Vector3(0));  // none due yet
    Seconds(0.2f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Both effects of catTrue are undone before each step. A single step restoring them three
        // times in a row shows that the calls really come on every step.
        trigger.transform().SetPosition(Vector3(0));
        cat->AnimObject->SetBool("CatRun", true);
        Step();
        testsupport::ExpectNear(trigger.transform().position(), spot);
        EXPECT_FALSE(cat->AnimObject->GetBool("CatRun"));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SideEpisodesTest, TheShowTriggerShowsItsObjectThenItsTextForThreeSeconds) {
    GameObject& volume = Volume("Show Trigger", Vector3(0));
    Ref<CterActivate> show = volume.AddComponent<CterActivate>();
    show->Cter = &Make("Cter", false);
    show->KacinText = &Make("Kacin Text", false);
    GameObject& player = Body("Player", "Animal");
    Enter(Body("Sam", "dambul"), volume);
    EXPECT_FALSE(show->Cter->activeSelf());

    Enter(player, volume);
    EXPECT_TRUE(show->Cter->activeSelf());
    // After its first showing the volume switches itself off, and ctertiv at 1 makes the next
    // entry show the text instead. The field keeps its value while the volume is off.
    Seconds(0.4f);
    EXPECT_EQ(show->ctertiv, 1);
    EXPECT_FALSE(volume.activeSelf());

    volume.SetActive(true);  // the second form, as the scene brings it back
    Enter(player, volume);
    EXPECT_TRUE(show->KacinText->activeSelf());
    // 2.9 s and then 0.2 s more bracket the three seconds for which the text stays up.
    Seconds(2.9f);
    EXPECT_TRUE(show->KacinText->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(show->KacinText->activeSelf());
    EXPECT_FALSE(volume.activeSelf());
    // ctertiv stays at 1 after the text, so a further entry would not go back to the first form.
    EXPECT_EQ(show->ctertiv, 1);
}

TEST_F(SideEpisodesTest, TheNameIsAskedOnceAndAnyTextIncludingTheEmptyOneIsStored) {
    for (const std::string& typed : {std::string(""), std::string("Sam")}) {
        SCOPED_TRACE("typed \"" + typed + "\"");
        // The second round needs prefs without a name, or the one stored by the first round would
        // keep the dialog shut.
        Prefs::DeleteAll();
        // Builds a new dialog over the same prefs, as a later visit would, so the second call in
        // each round sees what the first one stored.
        auto dialog = [&] {
            GameObject& go = Make("Name Dialog");
            Ref<Player_Name> name = go.AddComponent<Player_Name>();
            name->input = Make("Input").AddComponent<InputField>();
            name->playerName = Make("Name Text").AddComponent<Text>();
            // The dialog starts hidden and the city button shown, the reverse of what the first
            // visit should give, so the component has to set both itself.
            name->Dialog_TXT = &Make("Dialog", false);
            GameObject& blur = Make("Blur");
            blur.AddComponent<Animator>();
            name->Camera_Blure = &blur;
            name->In_City_Button = &Make("In City", true);
            name->Cars_Buy_Dialog = &Make("Cars Buy", false);
            Step();
            return name;
        };
        Ref<Player_Name> first = dialog();
        EXPECT_TRUE(first->Dialog_TXT->activeSelf());
        EXPECT_FALSE(first->In_City_Button->activeSelf());
        EXPECT_FALSE(first->Cars_Buy_Dialog->activeSelf());
        EXPECT_EQ(first->Camera_Blure->GetComponent<Animator>()->state(), "Anim_Blure");
        first->input->SetText(typed);
        first->SetText();
        EXPECT_EQ(first->playerName->text(), typed);
        // It is the presence of the key that marks the name as already asked, so that an empty
        // name counts as an answer too.
        EXPECT_TRUE(Prefs::HasKey("NAME"));
        EXPECT_EQ(Prefs::GetString("NAME"), typed);
        EXPECT_TRUE(first->Dialog_TXT->activeSelf());  // closing is the button's own business

        // With the key stored, the dialog stays shut, the city button and the car purchase dialog
        // appear, and the saved name is put into the text without any call to SetText.
        Ref<Player_Name> again = dialog();
        EXPECT_FALSE(again->Dialog_TXT->activeSelf());
        EXPECT_TRUE(again->In_City_Button->activeSelf());
        EXPECT_TRUE(again->Cars_Buy_Dialog->activeSelf());
        EXPECT_EQ(again->playerName->text(), typed);
        EXPECT_EQ(again->Camera_Blure->GetComponent<Animator>()->state(), "Anim_Blure minus");
    }
}

}  // namespace
}  // namespace sidetest
