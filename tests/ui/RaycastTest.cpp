/*
 * Checks which objects RaycastAll reports for a point and in what order. SetUp adds the event
 * system that Hits casts through. Each test builds its own canvases and compares the names found
 * as a whole list, so a missing, extra or misplaced hit fails.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace uitest {
namespace {

class RaycastTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NewObject("EventSystem").AddComponent<EventSystem>();
    }
    static std::vector<std::string> Hits(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& r : EventSystem::current()->RaycastAll(point)) names.push_back(r.gameObject->name);
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RaycastTest, TopmostFirstLaterSiblingsAndDeeperChildrenAbove) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& back = Panel("Back", canvas);
    Panel("BackChild", back);
    GameObject& front = Panel("Front", canvas);
    Panel("FrontChild", front);
    Panel("Elsewhere", canvas, {500, 500});
    // In hierarchy order the panels are Back, BackChild, Front, FrontChild, and the hits are
    // exactly the reverse.
    EXPECT_EQ(Hits({50, 50}), (Names{"FrontChild", "Front", "BackChild", "Back"}));
    EXPECT_EQ(Hits({500, 500}), (Names{"Elsewhere"}));
    EXPECT_EQ(Hits({300, 300}), Names{});
}

TEST_F(RaycastTest, RectangleKeepsItsLowEdgesAndLeavesItsHighEdges) {
    Panel("Box", MakeCanvas("Canvas"), {50, 50}, {100, 40});  // x 0..100, y 30..70
    // Low edges belong to the box and high edges don't, so two boxes side by side don't both claim
    // a point on their common edge.
    EXPECT_EQ(Hits({0, 30}), Names{"Box"});
    EXPECT_EQ(Hits({99.9f, 69.9f}), Names{"Box"});
    EXPECT_EQ(Hits({100, 50}), Names{});
    EXPECT_EQ(Hits({50, 70}), Names{});
    EXPECT_EQ(Hits({50, 29.9f}), Names{});
}

TEST_F(RaycastTest, RootCanvasesStackBySortingOrder) {
    // Made first but still on top, as order 5 beats 0. The two canvases with equal order fall back
    // on creation, the later one above.
    Panel("OnTop", MakeCanvas("Overlay", 5));
    Panel("Middle", MakeCanvas("Hud", 0));
    Panel("Later", MakeCanvas("Hud2", 0));
    EXPECT_EQ(Hits({10, 10}), (Names{"OnTop", "Later", "Middle"}));
}

TEST_F(RaycastTest, OnlyShownTargetsAreHit) {
    // The panels share the default place, so each name missing from the result has its own cause
    // and not its position.
    GameObject& canvas = MakeCanvas("Canvas");
    Panel("Shown", canvas);
    Panel("Inactive", canvas).SetActive(false);
    Panel("ImageDisabled", canvas).GetComponent<Image>()->SetEnabled(false);
    Panel("NoTarget", canvas).GetComponent<Image>()->raycastTarget = false;
    GameObject& glass = Panel("Glass", canvas);
    // Holds for Glass and for what lies below it, so UnderGlass is passed over too.
    glass.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Panel("UnderGlass", glass);
    GameObject& own = Panel("OwnGroup", glass);
    auto ownGroup = own.AddComponent<CanvasGroup>();
    // Cuts this panel off from the setting of Glass, so its own group decides and it is hit.
    ownGroup->ignoreParentGroups = true;
    GameObject& noGraphic = NewObject("NoGraphic", &canvas);
    // Has a place on the canvas but no graphic, and a rectangle alone is not a target.
    noGraphic.AddComponent<RectTransform>()->anchoredPosition = {50, 50};
    Panel("NoCanvas", NewObject("Loose"));
    GameObject& hidden = MakeCanvas("Hidden");
    Panel("InHiddenCanvas", hidden);
    hidden.GetComponent<Canvas>()->SetEnabled(false);
    GameObject& holder = NewObject("Holder");  // a plain parent whose group lets casts through
    holder.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject& inner = NewObject("InnerCanvas", &holder);
    // The group sits above this canvas, not inside it, and must still reach the panel within.
    inner.AddComponent<Canvas>();
    Panel("UnderHolder", inner);

    // OwnGroup comes first because its parent Glass is a later sibling than Shown.
    EXPECT_EQ(Hits({50, 50}), (Names{"OwnGroup", "Shown"}));
}

}  // namespace
}  // namespace uitest
