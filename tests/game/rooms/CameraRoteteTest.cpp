// Room interactions: the two-way buttons on one shared toggle, the walking character, sitting down
// and getting up with the follow camera's offsets, the girl's call button, and the trigger roles.
#include "game/rooms/CameraRotete.h"
#include "tests/game/GameTestSupport.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/cars/FollowCamera.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace roomstest {
namespace {

using namespace gametest;

// A room with the sound objects found by name, a character (MyPivot) with its body, capsule and
// agent, the camera pivot with its follow camera, and one interaction whose volume is at the origin.
class CameraRoteteTest : public GameTest {
protected:
    // The audio trace has to be kept, because the button test counts recorded lines to see how
    // often a clip was played.
    CameraRoteteTest() : GameTest({.keep = {TraceKind::Audio}, .frameTime = kStepTime}) {}

    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"OpenDoor", "Par", "NstelTrig", "Triggaxjik", "Triggaxjik1", "DogTrigger"}) {
            Ref<AudioSource> source = Speaker(NewObject(name), 5);
            // rfind with position 0 tests for a prefix, so both Triggaxjik sources and DogTrigger
            // start disabled while the three button sounds start enabled.
            const bool enabledAtStart = std::string(name).rfind("Trigg", 0) != 0 && std::string(name) != "DogTrigger";
            source->SetEnabled(enabledAtStart);
        }
        GameObject::Find("OpenDoor")->GetComponent<AudioSource>()->playOnAwake = true;
        // The door sound is already playing before the room's first frame, so the first test can
        // see that frame stop it.
        GameObject::Find("OpenDoor")->GetComponent<AudioSource>()->Play();

        character = &NewObject("Girl");
        character->AddComponent<Rigidbody>()->useGravity = false;  // holds still where the operations put it
        character->AddComponent<CapsuleCollider>();
        // The agent starts disabled, so that func7 can be seen to enable it.
        character->AddComponent<NavMeshAgent>()->SetEnabled(false);
        pose = character->AddComponent<Animator>();
        cameraPivot = &NewObject("Camera Pivot");
        cameraPose = cameraPivot->AddComponent<Animator>();
        follow = cameraPivot->AddComponent<FollowCamera>();
        sam = &NewObject("Sam");

        volume = &Volume("Interaction", Vector3(0), Vector3(4));
        room = volume->AddComponent<CameraRotete>();
        room->state = false;  // the first frame sets it true
        room->MyPivot = character;
        room->MyPivot2 = cameraPivot;
        room->Door = &NewObject("Prompt");
        room->Mard = sam;
        room->GirlButtonCul = &NewObject("Call Button");
        room->GirlButtonCul->SetActive(false);
        player = &Body("Player Car", "Player");
        // This step runs the room's first frame, so each test starts with the prompt hidden, state
        // true and both animators looked up.
        Step();
    }
    static Ref<AudioSource> Sound(const char* name) { return GameObject::Find(name)->GetComponent<AudioSource>(); }
    // From far away into the interaction's volume.
    void Enter(GameObject& who) { GameTest::Enter(who, *volume); }
    static void ExpectPose(const GameObject& go, const Vector3& position, const Vector3& euler) {
        testsupport::ExpectNear(go.transform().position(), position, 1e-3f);
        const Quaternion expected = Euler(euler);
        // The absolute value accepts both signs of the same rotation. A limit of 0.99999 allows an
        // error of about half a degree.
        EXPECT_GT(std::abs(glm::dot(go.transform().rotation(), expected)), 0.99999f) << go.name;
    }

    GameObject* character = nullptr;
    GameObject* cameraPivot = nullptr;
    GameObject* sam = nullptr;
    GameObject* volume = nullptr;
    GameObject* player = nullptr;
    Ref<Animator> pose, cameraPose;
    Ref<FollowCamera> follow;
    Ref<CameraRotete> room;
    // A reference to the recorded lines themselves, not a copy: it shows new lines as they come,
    // and clearing it empties the trace.
    std::vector<std::string>& sounds = Traced(TraceKind::Audio);
};

TEST_F(CameraRoteteTest, TheFirstFrameHidesThePromptStopsTheDoorSoundAndLooksUpThePivots) {
    EXPECT_FALSE(room->Door->activeSelf());
    EXPECT_FALSE(Sound("OpenDoor")->isPlaying());
    EXPECT_TRUE(room->state);
    EXPECT_EQ(room->animPivot.get(), pose.get());
    EXPECT_EQ(room->animPivot2.get(), cameraPose.get());
}

TEST_F(CameraRoteteTest, TwoWayButtonsPlayTheirSoundAndAlternateOnTheSharedToggle) {
    struct Case {
        void (CameraRotete::*op)();
        const char* sound;
        const char* first;
        const char* second;
    };
    // With state true a button plays its first animation and sets state false; with state false it
    // plays the second and sets it true again. func3, for example, gives Open Door and then Close
    // Door.
    const Case cases[] = {
        {&CameraRotete::func3, "OpenDoor", "Open Door", "Close Door"},
        {&CameraRotete::func4, "Par", "Take", "Take 0"},
        {&CameraRotete::func5, "NstelTrig", "13_03", "Grounded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        room->state = true;
        // Lines of the previous button are dropped, so the count of two belongs to this button's
        // two presses.
        sounds.clear();
        ((*room).*c.op)();
        EXPECT_EQ(pose->state(), c.first);
        EXPECT_FALSE(room->state);
        ((*room).*c.op)();
        EXPECT_EQ(pose->state(), c.second);
        EXPECT_TRUE(room->state);
        EXPECT_EQ(testsupport::CountOf(sounds, std::string(c.sound) + " plays " + c.sound + " Clip"), 2u);
    }
    // One toggle for all: a door opened, then the dance button plays its second state.
    room->func3();
    room->func4();
    EXPECT_EQ(pose->state(), "Take 0");
}

TEST_F(CameraRoteteTest, Func6SendsSamRunningFromItsPlaceThenStandsHimAgain) {
    room->func6();
    ExpectPose(*sam, Vector3(3.18f, -1.140246f, -12.82f), Vector3(6.114f, 0.363f, 0.003f));
    // Sam is the one placed, but the animation plays on the character in MyPivot, which is a
    // separate object here.
    EXPECT_EQ(pose->state(), "Running");
    EXPECT_FALSE(room->state);
    // Sam is moved away so that the second call can be seen to leave him where he is: only the
    // first press places him.
    sam->transform().SetPosition(Vector3(0));
    room->func6();
    EXPECT_EQ(pose->state(), "Grounded");
    EXPECT_TRUE(room->state);
    testsupport::ExpectNear(sam->transform().position(), Vector3(0));
}

TEST_F(CameraRoteteTest, Func7SendsTheCharacterWalkingASecondLaterWithTheCameraOnlyWhileStateIsTrue) {
    for (const bool state : {true, false}) {
        SCOPED_TRACE(state ? "state true" : "state false");
        // Everything func7 changes is put back for each round; otherwise the second round would
        // pass on what the first left behind.
        room->state = state;
        room->GirlCall = false;
        room->GetComponent<BoxCollider>()->SetEnabled(true);
        character->GetComponent<NavMeshAgent>()->SetEnabled(false);
        character->transform().SetPosition(Vector3(0));
        cameraPose->Play("idle");
        room->Door->SetActive(true);

        room->func7();
        // The camera animation depends on state and changes within the call. The rest waits a
        // second and happens for either value of state.
        EXPECT_EQ(cameraPose->state(), state ? "night" : "idle");
        // The checks at 0.9 s and 1.1 s bracket the delay of one second.
        Seconds(0.9f);
        EXPECT_FALSE(room->GirlCall);
        Seconds(0.2f);
        EXPECT_TRUE(room->GirlCall);
        EXPECT_FALSE(room->Door->activeSelf());
        EXPECT_FALSE(room->GetComponent<BoxCollider>()->enabled());
        ExpectPose(*character, Vector3(-6.91f, -1.12f, 1.97f), Vector3(2.044f, -264.27f, 1.09f));
        EXPECT_TRUE(character->GetComponent<NavMeshAgent>()->enabled());
    }
    // Its own collider off, the volume no longer shows the prompt.
    room->trgNumber = 3;
    Enter(*player);
    EXPECT_FALSE(room->Door->activeSelf());
}

TEST_F(CameraRoteteTest, SittingDownHalfASecondAfterFunc9AndGettingUpMoveTheCameraOffset) {
    room->func9();
    EXPECT_EQ(cameraPose->state(), "night");
    // The camera moves at once, while the sitting pose comes between the checks at 0.4 s and 0.6
    // s.
    Seconds(0.4f);
    EXPECT_NE(pose->state(), "Sit_Hands");
    Seconds(0.2f);
    EXPECT_EQ(pose->state(), "Sit_Hands");
    testsupport::ExpectNear(follow->targetOffset, Vector3(0.32f, 1.36f, 0));
    Ref<CapsuleCollider> capsule = character->GetComponent<CapsuleCollider>();
    // Gravity was off from SetUp on; that it is on after func11 shows getting up switching it.
    EXPECT_FALSE(character->GetComponent<Rigidbody>()->useGravity);
    EXPECT_FALSE(capsule->enabled());
    // The capsule is switched off but keeps its height of 1.6, both sitting and after getting up.
    EXPECT_FLOAT_EQ(capsule->height, 1.6f);
    ExpectPose(*character, Vector3(-0.42f, -1.092f, -2.89f), Vector3(2.044f, 95.73f, 1.09f));
    EXPECT_FALSE(room->state);

    // Getting up has no delay, so its effects are checked without advancing time. The camera
    // offset rises from 1.36 to 1.87.
    room->func11();
    EXPECT_EQ(pose->state(), "Getup");
    testsupport::ExpectNear(follow->targetOffset, Vector3(0.32f, 1.87f, 0));
    EXPECT_TRUE(character->GetComponent<Rigidbody>()->useGravity);
    EXPECT_TRUE(capsule->enabled());
    EXPECT_FLOAT_EQ(capsule->height, 1.6f);
    EXPECT_FALSE(room->state);  // getting up leaves the toggle alone
}

TEST_F(CameraRoteteTest, TheCallButtonShowsOnlyOnceTheGirlHasCalled) {
    // The button is switched on by hand so that func13 has something to hide while GirlCall is
    // still false.
    room->GirlButtonCul->SetActive(true);
    room->func13();
    EXPECT_FALSE(room->GirlButtonCul->activeSelf());
    room->func12();
    EXPECT_TRUE(room->GirlCall);
    EXPECT_TRUE(room->GirlButtonCul->activeSelf());
    // Hidden by hand again: func13 now shows it, so the button follows GirlCall each time and not
    // its own earlier state.
    room->GirlButtonCul->SetActive(false);
    room->func13();
    EXPECT_TRUE(room->GirlButtonCul->activeSelf());
}

TEST_F(CameraRoteteTest, TriggerRolesByTrgNumberForThePlayerOnly) {
    struct Case {
        int trgNumber;
        const char* state;   // played on animPivot, or "" for none
        const char* sound;   // audio source enabled, or nullptr
        bool prompt;
    };
    // Roles 2, 4, 5 and 6 play an animation, 4 to 6 also enable one sound, 3 only shows the
    // prompt, and 7 does nothing.
    const Case cases[] = {
        {2, "female_sitt-s-loop 0", nullptr, false},
        {3, "", nullptr, true},
        {4, "girl_idle1 0 1", "Triggaxjik", false},
        {5, "female_Idle wall 0", "Triggaxjik1", false},
        {6, "Rest 0", "DogTrigger", false},
        {7, "", nullptr, false},
    };
    GameObject& stranger = NewObject("Stranger");
    // The stranger has a collider but not the Player tag, so entering must change nothing.
    stranger.SetTag("dambul");
    stranger.AddComponent<BoxCollider>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trgNumber);
        room->trgNumber = c.trgNumber;
        // The animator is cleared and switched off and the sounds are disabled for each case, so
        // whatever is found afterwards comes from this entry alone.
        pose->Play("");
        pose->SetEnabled(false);
        for (const char* name : {"Triggaxjik", "Triggaxjik1", "DogTrigger"}) Sound(name)->SetEnabled(false);

        Enter(stranger);
        EXPECT_EQ(pose->state(), "");
        EXPECT_FALSE(room->Door->activeSelf());
        // The stranger leaves before the player comes, so the two entries are judged separately.
        Leave(stranger);

        Enter(*player);
        EXPECT_EQ(pose->state(), c.state);
        EXPECT_EQ(room->Door->activeSelf(), c.prompt);
        for (const char* name : {"Triggaxjik", "Triggaxjik1", "DogTrigger"})
            EXPECT_EQ(Sound(name)->enabled(), c.sound && std::string(c.sound) == name) << name;
        // Only role 6 switches the animator on. Roles 2, 4 and 5 set their animation while it
        // stays disabled.
        EXPECT_EQ(pose->enabled(), c.trgNumber == 6);
        Leave(*player);
        EXPECT_FALSE(room->Door->activeSelf());
    }
    // Any collider leaving hides the prompt.
    room->trgNumber = 3;
    Enter(*player);
    Enter(stranger);
    // The player is still inside when the stranger leaves, and the prompt goes all the same:
    // leaving is not checked for the tag, unlike entering.
    Leave(stranger);
    EXPECT_FALSE(room->Door->activeSelf());
}

}  // namespace
}  // namespace roomstest
