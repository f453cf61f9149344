/*
 * Feeds touches and mouse events into InputFeed and checks what the event system makes of them:
 * button taps, EventTrigger callbacks and the test for a pointer over the UI. SetUp builds an
 * event system and a canvas with one captioned button, and counts that button's clicks. Events are
 * fed first and take effect in the frames run after them, so the checks follow a call to Frames().
 */
#include "UiFixture.h"

#include "platform/input/InputFeed.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using TP = TouchPhase;

class PointerTest : public UiTest {
protected:
    GameObject* events = nullptr;
    Button* button = nullptr;
    GameObject* label = nullptr;
    int clicks = 0;

    void SetUp() override {
        UiTest::SetUp();
        events = &NewObject("EventSystem");
        events->AddComponent<EventSystem>();
        GameObject& canvas = MakeCanvas("Canvas");
        GameObject& go = Panel("Go", canvas, {100, 100}, {100, 100});
        button = go.AddComponent<Button>().get();
        button->onClick.AddListener([this] { ++clicks; });
        label = &NewObject("Label", &go);  // the button's caption, hit first
        auto rect = label->AddComponent<RectTransform>();
        // The same point as the button's position, not an offset from it, so a touch at (100, 100)
        // lands on the caption.
        rect->anchoredPosition = {100, 100};
        rect->sizeDelta = {80, 20};
        label->AddComponent<Text>();
    }
};

TEST_F(PointerTest, TouchThatLiftsOverTheButtonTapsIt) {
    InputFeed::Touch(TP::Began, 0, 100, 100);  // on the caption: the button above it takes it
    Frames();
    EXPECT_EQ(clicks, 0) << "a tap happens when the finger lifts";
    // Still inside the button, which reaches from 50 to 150 both ways, so a small move before
    // lifting keeps the tap.
    InputFeed::Touch(TP::Moved, 0, 120, 80);
    InputFeed::Touch(TP::Ended, 0, 120, 80);
    Frames();
    // A further frame would show a tap that is wrongly counted twice.
    Frames();
    EXPECT_EQ(clicks, 1);

    // Lifting outside the button, or a canceled touch, taps nothing.
    InputFeed::Touch(TP::Began, 1, 100, 100);
    Frames();
    InputFeed::Touch(TP::Ended, 1, 400, 400);
    Frames();
    InputFeed::Touch(TP::Began, 2, 100, 100);
    Frames();
    // The same point where a normal lift would tap, so the phase alone makes the difference.
    InputFeed::Touch(TP::Canceled, 2, 100, 100);
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, MouseButtonZeroTapsAndTheButtonsOwnRulesStillApply) {
    InputFeed::MousePosition(60, 60);
    // Down and up arrive before the same frame and must still make one tap.
    InputFeed::MouseDown(0);
    InputFeed::MouseUp(0);
    Frames();
    EXPECT_EQ(clicks, 1);
    // The mouse has not moved, so it is still over the button and the button's own flag is what
    // stops the tap.
    button->interactable = false;
    InputFeed::MouseDown(0);
    Frames();
    InputFeed::MouseUp(0);
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, NothingReactsWithoutAnEventSystem) {
    events->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    InputFeed::Touch(TP::Began, 0, 100, 100);
    Frames();
    InputFeed::Touch(TP::Ended, 0, 100, 100);
    Frames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, EventTriggerGetsDownDragAndUpWithThePointerPosition) {
    // Covers x 300 to 500 and y 0 to 200, clear of the button, so the two fingers below have
    // separate targets.
    GameObject& pad = Panel("Pad", *GameObject::Find("Canvas"), {400, 100}, {200, 200});
    EventTrigger& trigger = *pad.AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // Makes a listener that logs its event's name and the pointer position at the time of the
    // call. It copies what, since that parameter ends when note returns, and refers to seen, which
    // lives as long as the test.
    auto note = [&](const char* what) {
        return [&seen, what] {
            const Vector2 p = EventSystem::pointerPosition();
            seen.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        };
    };
    trigger.onPointerDown.AddListener(note("down"));
    trigger.onDrag.AddListener(note("drag"));
    trigger.onPointerUp.AddListener(note("up"));
    trigger.onPointerClick.AddListener(note("click"));

    // Finger 0 comes first, yet the log must show the position of finger 5, whose events the pad
    // receives.
    InputFeed::Touch(TP::Began, 0, 100, 100);  // another finger on the button meanwhile
    InputFeed::Touch(TP::Began, 5, 400, 100);
    Frames();
    Frames();  // stationary: no drag
    InputFeed::Touch(TP::Moved, 5, 450, 120);
    Frames();
    InputFeed::Touch(TP::Moved, 5, 800, 800);  // dragged off the pad: still its pointer
    Frames();
    InputFeed::Touch(TP::Ended, 5, 800, 800);
    Frames();
    // The up goes to the pad even at (800, 800), but there is no "click" entry because the finger
    // lifted outside it.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 400,100", "drag 450,120", "drag 800,800", "up 800,800"}));
}

TEST_F(PointerTest, PointerOverUiFollowsTheFirstTouchOrTheMouse) {
    EventSystem& system = *EventSystem::current();
    InputFeed::MousePosition(500, 500);
    Frames();
    EXPECT_FALSE(system.IsPointerOverGameObject());
    // The mouse stays at (500, 500) over nothing, so the answer can only turn true if the touch
    // takes precedence.
    InputFeed::Touch(TP::Began, 0, 90, 90);
    Frames();
    EXPECT_TRUE(system.IsPointerOverGameObject());
    // From the objects under the point, TapTarget picks the one that takes the tap: the button,
    // not its caption.
    GameObject* target = EventSystem::TapTarget(system.RaycastAll({90, 90}));
    EXPECT_EQ(target, &button->gameObject());
}

}  // namespace
}  // namespace uitest
