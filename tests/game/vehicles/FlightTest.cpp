#include "VehiclesTestSupport.h"

#include "game/vehicles/HeliMovementScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Screen.h"
#include "platform/rendering/Texture.h"
#include "platform/ui/GUI.h"

#include <cmath>

namespace vehicletest {
namespace {

// A flying object: a heavy body without gravity (so the pushes barely move it and each rule's effect
// on the velocity reads cleanly), a child "heli_sound" with its source, a visual body and an animator.
struct Heli {
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    HeliMovementScript* flight = nullptr;
    AudioSource* sound = nullptr;
    Transform* visual = nullptr;
    Animator* animator = nullptr;
};

class FlightTest : public VehiclesTest {
protected:
    Heli MakeHeli(bool withSound = true) {
        Heli h;
        h.object = &NewObject("Helic");
        h.body = h.object->AddComponent<Rigidbody>().get();
        h.body->mass = 10000;
        h.body->useGravity = false;
        if (withSound) h.sound = NewObject("heli_sound", h.object).AddComponent<AudioSource>().get();
        GameObject& visual = NewObject("Body", h.object);
        h.visual = &visual.transform();
        h.animator = visual.AddComponent<Animator>().get();
        h.flight = h.object->AddComponent<HeliMovementScript>().get();
        h.flight->heliObject = h.visual;
        h.flight->animatedGameObject = h.animator;
        return h;
    }
};

float Speed(const Rigidbody& b) { return std::sqrt(glm::dot(b.velocity, b.velocity)); }

TEST_F(FlightTest, CreationTakesOwnBodyAndSoundChild) {
    Heli h = MakeHeli();
    EXPECT_EQ(h.flight->ourHeli.get(), h.body);
    EXPECT_EQ(h.flight->heliSound.get(), h.sound);
    Step(3);
    EXPECT_FLOAT_EQ(h.sound->pitch, 1.2f);
    EXPECT_TRUE(h.animator->GetBool("idle"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FlightTest, MissingSoundChildIsLoggedAndFlightGoesOn) {
    Heli h = MakeHeli(/*withSound=*/false);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("\"heli_sound\""), std::string::npos);
    Hold({KeyCode::W});
    Step(5);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(h.flight->upForce, 98.001f);
}

// Keys held -> lift after a step. Rules apply in order, later ones override; up/down win last.
TEST_F(FlightTest, LiftRulesOverrideInOrder) {
    struct Case {
        std::vector<KeyCode> keys;
        float lift;
    };
    using enum KeyCode;
    const Case cases[] = {
        {{}, 98.f},
        {{J}, 98.f},                   // turning alone is not moving
        {{W}, 98.001f},
        {{S, L}, 98.005f},
        {{A}, 98.002f},
        {{D, J}, 98.002f},             // sideways overrides the turning lift
        {{W, S, A}, 98.001f},          // both forward and back: the sideways rule is skipped
        {{W, A, L}, 98.003f},
        {{I}, 450.f},
        {{A, I}, 450.f},               // up wins over sideways
        {{W, D, J, K}, -200.f},
        {{I, K}, 450.f},               // up before down
    };
    for (const Case& c : cases) {
        World::Current().BeginRun();
        Heli h = MakeHeli();
        for (KeyCode k : c.keys) InputFeed::KeyDown(k);
        Step(2);  // the first frame's Update latches the keys for the second step
        EXPECT_FLOAT_EQ(h.flight->upForce, c.lift) << "case with " << c.keys.size() << " keys, lift " << c.lift;
    }
}

TEST_F(FlightTest, SpeedCapsApproachTheirLimit) {
    struct Case {
        std::vector<KeyCode> keys;
        float cap;
    };
    using enum KeyCode;
    const Case cases[] = {{{D}, 5.f}, {{A}, 5.f}, {{W, D}, 10.f}, {{S}, 10.f}};
    for (const Case& c : cases) {
        World::Current().BeginRun();
        Heli h = MakeHeli();
        for (KeyCode k : c.keys) InputFeed::KeyDown(k);
        Step(1);
        h.body->velocity = Vector3(30, 0, 0);
        Step(1);
        // One step closes a tenth of the gap (t = 5 x 0.02); the pushes add well under 0.01.
        EXPECT_NEAR(Speed(*h.body), 30 + (c.cap - 30) * 0.1f, 0.01f) << c.cap;
        Step(150);
        EXPECT_NEAR(Speed(*h.body), c.cap, 0.05f) << c.cap;
    }
}

TEST_F(FlightTest, WithoutInputVelocitySpringsToRest) {
    Heli h = MakeHeli();
    Step(1);
    h.body->velocity = Vector3(3, 0, 4);
    Step(1);
    const float afterOne = Speed(*h.body);
    EXPECT_LT(afterOne, 5.f);
    EXPECT_GT(afterOne, 4.f) << "smoothing time 0.95 s: a step removes only a little";
    EXPECT_GT(glm::length(h.flight->velocityToSmoothDampToZero), 0.f);
    Step(500);
    EXPECT_LT(std::hypot(h.body->velocity.x, h.body->velocity.z), 0.01f);
    EXPECT_FLOAT_EQ(h.flight->upForce, 98.f);
}

TEST_F(FlightTest, MovingLevelsOutVerticalSpeedUnlessClimbingOrSinking) {
    Heli h = MakeHeli();
    Hold({KeyCode::W});
    Step(1);
    h.body->velocity = Vector3(0, 5, 0);
    Step(1);
    EXPECT_NEAR(h.body->velocity.y, 4.5f, 0.01f);

    Hold({KeyCode::I});
    Step(1);
    h.body->velocity = Vector3(0, 5, 0);
    Step(1);
    EXPECT_NEAR(h.body->velocity.y, 5.f, 0.01f);
}

TEST_F(FlightTest, HeadingAndTiltsFollowThroughSprings) {
    Heli h = MakeHeli();
    Hold({KeyCode::W, KeyCode::A, KeyCode::L});
    Step(1);
    Step(1);
    // Input strengths move a fifth of the way per step; the strengths used by a step are the last one's.
    EXPECT_NEAR(h.flight->Vertical_W, 0.2f, 1e-5f);
    EXPECT_NEAR(h.flight->Horizontal_A, -0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(h.flight->Vertical_S, 0.f);
    EXPECT_FLOAT_EQ(h.flight->wantedYRotation, 2.5f);
    EXPECT_GT(h.flight->currentYRotation, 0.f);
    EXPECT_LT(h.flight->currentYRotation, 2.5f);

    Step(59);
    EXPECT_FLOAT_EQ(h.flight->wantedYRotation, 150.f);
    EXPECT_NEAR(h.flight->tiltAmountForward, 20.f, 0.2f);
    EXPECT_NEAR(h.flight->tiltAmountSideways, 20.f, 0.2f);
    const float heading = h.flight->currentYRotation;
    EXPECT_GT(heading, 100.f);
    EXPECT_LT(heading, 150.f);
    // The body only turns; the visual body tilts into the motion.
    EXPECT_NEAR(std::abs(glm::dot(h.body->rotation(), Euler(0, heading, 0))), 1.f, 1e-6f);
    const Quaternion expectedVisual = Euler(h.flight->tiltAmountForward, heading, h.flight->tiltAmountSideways);
    EXPECT_NEAR(std::abs(glm::dot(h.visual->rotation(), expectedVisual)), 1.f, 1e-5f);

    Release({KeyCode::W, KeyCode::A, KeyCode::L});
    Step(150);
    EXPECT_NEAR(h.flight->tiltAmountForward, 0.f, 0.05f);
    EXPECT_NEAR(h.flight->tiltAmountSideways, 0.f, 0.05f);
    // The step right after the release still turns once on the controls latched before it.
    EXPECT_NEAR(h.flight->currentYRotation, 152.5f, 0.05f);
    EXPECT_NEAR(h.flight->Vertical_W, 0.f, 1e-4f);
}

TEST_F(FlightTest, RightAndBackTiltTheOtherWay) {
    Heli h = MakeHeli();
    Hold({KeyCode::S, KeyCode::D, KeyCode::J});
    Step(80);
    EXPECT_NEAR(h.flight->tiltAmountForward, -20.f, 0.2f);
    EXPECT_NEAR(h.flight->tiltAmountSideways, -20.f, 0.2f);
    EXPECT_LT(h.flight->wantedYRotation, 0.f);
}

TEST_F(FlightTest, PitchAndIdleFollowSpeed) {
    Heli h = MakeHeli();
    Hold({KeyCode::W});
    Step(1);
    h.body->velocity = Vector3(0, 0, 50);
    Step(1);
    EXPECT_NEAR(h.flight->velocity, 46.f, 0.01f);  // capped a tenth of the way to 10
    EXPECT_NEAR(h.sound->pitch, 1.2f + h.flight->velocity / 1000, 1e-6f);
    EXPECT_FALSE(h.animator->GetBool("idle"));
}

TEST_F(FlightTest, GamePadModeReadsAxesAndPadButtons) {
    Heli h = MakeHeli();
    h.flight->joystick_turned_on = true;
    h.flight->J = true;  // keeps its value: the pad never writes the turn controls
    InputFeed::SetAxis("Vertical", 1);
    InputFeed::SetAxis("Horizontal", -0.5f);
    InputFeed::SetAxis("Horizontal_Right", 1);
    Hold({KeyCode::JoystickButton14, KeyCode::L});
    Step(2);
    EXPECT_TRUE(h.flight->W);
    EXPECT_FALSE(h.flight->S);
    EXPECT_TRUE(h.flight->A);
    EXPECT_TRUE(h.flight->I);
    EXPECT_TRUE(h.flight->J);
    EXPECT_FALSE(h.flight->L) << "the keyboard is not read in game-pad mode";
    EXPECT_FLOAT_EQ(h.flight->upForce, 450.f);
    EXPECT_FLOAT_EQ(h.flight->Vertical_W, 1.f);
    EXPECT_FLOAT_EQ(h.flight->Vertical_S, 1.f);
    EXPECT_FLOAT_EQ(h.flight->Horizontal_A, -0.5f);
    EXPECT_FLOAT_EQ(h.flight->Horizontal_D, -0.5f);
    // Heading from the right stick only, although J is on.
    EXPECT_FLOAT_EQ(h.flight->wantedYRotation, 5.f);

    Release({KeyCode::JoystickButton14});
    Hold({KeyCode::JoystickButton13});
    Step(2);
    EXPECT_FALSE(h.flight->I);
    EXPECT_TRUE(h.flight->K);
    EXPECT_FLOAT_EQ(h.flight->upForce, -200.f);
}

// Screen pixels (from the bottom left) of the centre of an area given in percent from the top left.
Vector2 CentreOf(const Rect& area) {
    const float w = static_cast<float>(Screen::width()), hgt = static_cast<float>(Screen::height());
    return {(area.x + area.width / 2) / 100 * w, hgt - (area.y + area.height / 2) / 100 * hgt};
}

TEST_F(FlightTest, TouchAreasSetControlsFromTheFirstTwoFingers) {
    Heli h = MakeHeli();
    h.flight->mobile_turned_on = true;
    Hold({KeyCode::S});  // the keyboard is not read in touch mode
    const Vector2 w = CentreOf(h.flight->wRect), l = CentreOf(h.flight->lRect), i = CentreOf(h.flight->iRect);
    InputFeed::Touch(TouchPhase::Began, 1, w.x, w.y);
    Step(1);
    EXPECT_TRUE(h.flight->W);
    EXPECT_FALSE(h.flight->S);
    EXPECT_NEAR(h.flight->PositionMoja[0].x, 17.f, 1e-3f);
    EXPECT_NEAR(h.flight->PositionMoja[0].y, 65.f, 1e-3f);
    EXPECT_EQ(h.flight->PositionMoja[1], Vector2(0));

    InputFeed::Touch(TouchPhase::Began, 2, l.x, l.y);
    InputFeed::Touch(TouchPhase::Began, 3, i.x, i.y);  // a third finger changes nothing
    Step(1);
    EXPECT_TRUE(h.flight->W);
    EXPECT_TRUE(h.flight->L);
    EXPECT_FALSE(h.flight->I);

    InputFeed::Touch(TouchPhase::Ended, 1, w.x, w.y);
    InputFeed::Touch(TouchPhase::Ended, 2, l.x, l.y);
    Step(2);  // the ended touches leave the list; the third moves up to be the first
    EXPECT_FALSE(h.flight->W);
    EXPECT_FALSE(h.flight->L);
    EXPECT_TRUE(h.flight->I);

}

TEST_F(FlightTest, TouchModeDrawsTheEightTexturesOnTheirAreas) {
    Heli h = MakeHeli();
    std::vector<Texture> textures(8);
    const char* names[] = {"Up", "Down", "Left", "Right", "UpCam", "DownCam", "LeftCam", "RightCam"};
    Ref<Texture>* slots[] = {&h.flight->Up,     &h.flight->Down,    &h.flight->Left,    &h.flight->Right,
                             &h.flight->UpCam,  &h.flight->DownCam, &h.flight->LeftCam, &h.flight->RightCam};
    for (int i = 0; i < 8; ++i) {
        textures[i].name = names[i];
        *slots[i] = &textures[i];
    }
    Step(1);
    EXPECT_TRUE(GUI::calls().empty()) << "nothing drawn outside touch mode";

    h.flight->mobile_turned_on = true;
    Step(1);
    const auto& drawn = GUI::calls();
    ASSERT_EQ(drawn.size(), 8u);
    const Rect areas[] = {h.flight->wRect, h.flight->sRect, h.flight->aRect, h.flight->dRect,
                          h.flight->iRect, h.flight->jRect, h.flight->kRect, h.flight->lRect};
    const float sw = static_cast<float>(Screen::width()) / 100, sh = static_cast<float>(Screen::height()) / 100;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(drawn[i].kind, GuiCall::Kind::Texture);
        EXPECT_EQ(drawn[i].text, names[i]);
        EXPECT_NEAR(drawn[i].rect.x, areas[i].x * sw, 1e-3f) << names[i];
        EXPECT_NEAR(drawn[i].rect.y, areas[i].y * sh, 1e-3f) << names[i];
        EXPECT_NEAR(drawn[i].rect.width, areas[i].width * sw, 1e-3f) << names[i];
        EXPECT_NEAR(drawn[i].rect.height, areas[i].height * sh, 1e-3f) << names[i];
    }
}

TEST_F(FlightTest, StateSurvivesDisableAndEnable) {
    Heli h = MakeHeli();
    Hold({KeyCode::L, KeyCode::I});
    Step(20);
    const float heading = h.flight->currentYRotation;
    h.flight->SetEnabled(false);
    Release({KeyCode::L, KeyCode::I});
    Step(10);
    EXPECT_FLOAT_EQ(h.flight->currentYRotation, heading);
    EXPECT_FLOAT_EQ(h.flight->upForce, 450.f);
    h.flight->SetEnabled(true);
    Step(1);  // the step still uses the controls latched before the disable
    EXPECT_FLOAT_EQ(h.flight->upForce, 450.f);
    EXPECT_GE(h.flight->currentYRotation, heading);
}

}  // namespace
}  // namespace vehicletest
