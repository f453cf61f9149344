/*
 * Checks what the immediate-mode GUI records for a frame and which button a tap reaches. Overlay
 * makes the same four GUI calls in each OnGUI and logs presses with its own frame number. The
 * tests run frames and then read GUI::calls() or that log.
 */
#include "UiFixture.h"

#include "platform/ui/GUI.h"
#include "platform/ui/Sprite.h"

namespace uitest {
namespace {

// Draws a label with the frame count, a texture and two overlapping buttons each OnGUI.
class Overlay : public Component {
public:
    Ref<Sprite> up;
    // Counts runs of OnGUI, so the first one is 1 and a press entry tells which run answered the
    // tap.
    int frame = 0;
    std::vector<std::string> pressed;

protected:
    void OnGUI() override {
        ++frame;
        GUIStyle style;
        style.fontSize = 12;
        style.normal.textColor = {0, 0, 0.5f, 1};
        GUI::Label({0, 0, 200, 12}, "frame " + std::to_string(frame), style);
        GUI::DrawTexture({10, 55, 14, 20}, up);
        // First spans x 0 to 50 and Second x 0 to 80 at the same height, so x 60 is in Second
        // alone and x 10 is in both.
        if (GUI::Button({0, 100, 50, 50}, "First")) pressed.push_back("First " + std::to_string(frame));
        if (GUI::Button({0, 100, 80, 50}, "Second")) pressed.push_back("Second " + std::to_string(frame));
    }
};

TEST_F(UiTest, GuiCallsAreRecordedPerFrame) {
    Sprite arrow;
    arrow.name = "Up";
    Overlay& overlay = *NewObject("Overlay").AddComponent<Overlay>();
    overlay.up = &arrow;
    Frames();
    Frames();
    const auto& drawn = GUI::calls();
    ASSERT_EQ(drawn.size(), 4u) << "only the last frame's calls";
    EXPECT_EQ(drawn[0].kind, GuiCall::Kind::Label);
    EXPECT_EQ(drawn[0].text, "frame 2");
    EXPECT_EQ(drawn[0].style.fontSize, 12);
    EXPECT_EQ(drawn[0].style.normal.textColor, (Color{0, 0, 0.5f, 1}));
    EXPECT_EQ(drawn[1].kind, GuiCall::Kind::Texture);
    EXPECT_EQ(drawn[1].text, "Up");
    EXPECT_EQ(drawn[1].rect, (Rect{10, 55, 14, 20}));
    EXPECT_EQ(GUI::KindName(drawn[2].kind), std::string("button"));

    // OnGUI no longer runs, so the next frame must replace the old record with an empty one.
    overlay.SetEnabled(false);
    Frames();
    EXPECT_TRUE(GUI::calls().empty());
}

TEST_F(UiTest, GuiButtonAnswersATapInTheNextFrameOnly) {
    Overlay& overlay = *NewObject("Overlay").AddComponent<Overlay>();
    Frames();
    GUI::TapAt({60, 120});  // only inside Second
    Frames();
    GUI::TapAt({10, 120});  // inside both: the first drawn takes it
    Frames();
    // No new tap comes before this frame. A tap that was not used up would add "First 4" to the
    // log.
    Frames();
    GUI::TapAt({300, 300});  // inside neither
    Frames();
    EXPECT_EQ(overlay.pressed, (std::vector<std::string>{"Second 2", "First 3"}));
}

}  // namespace
}  // namespace uitest
