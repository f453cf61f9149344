/*
 * Checks how buttons, toggles and input fields answer a click or a submit, and which listeners
 * hear of it. The button tests build their scene through Make and read the shared calls list,
 * where each scene call that ran leaves its object's name. Click and Submit return a result that
 * says whether the input was accepted; a refused button click also carries the reason. The toggle
 * and input field tests keep their events in locals instead.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

#include <functional>

namespace uitest {
namespace {

// Plain pointers to each level that Make built, so a case can switch off the canvas, the panel or
// the button by itself.
struct ButtonScene {
    GameObject* canvas;
    GameObject* panel;  // between the canvas and the button
    GameObject* button;
    Button* control;
};

class ButtonTest : public UiTest {
protected:
    // Puts one scene call on the button, made for an object named Story, so an accepted click
    // leaves "Story" as the first entry of calls.
    ButtonScene Make() {
        GameObject& canvas = MakeCanvas("Canvas");
        GameObject& panel = Panel("Panel", canvas);
        GameObject& button = Panel("Go", panel);
        Button& b = *button.AddComponent<Button>();
        b.onClick.calls.push_back(CallOf(NewObject("Story")));
        return {&canvas, &panel, &button, &b};
    }
};

TEST_F(ButtonTest, ClickIsIgnoredWithItsReason) {
    const struct {
        const char* name;
        // Puts a single obstacle in the way, after the scene is built and before the click.
        std::function<void(ButtonScene&)> setup;
        const char* reason;
    } cases[] = {
        {"object inactive", [](ButtonScene& s) { s.button->SetActive(false); }, "its object is inactive"},
        {"parent inactive", [](ButtonScene& s) { s.panel->SetActive(false); }, "its object is inactive"},
        {"component disabled", [](ButtonScene& s) { s.control->SetEnabled(false); }, "the component is disabled"},
        {"not interactable", [](ButtonScene& s) { s.control->interactable = false; }, "it is not interactable"},
        {"group above", [](ButtonScene& s) { s.panel->AddComponent<CanvasGroup>()->interactable = false; },
         "a canvas group above it is not interactable"},
        {"canvas disabled", [](ButtonScene& s) { s.canvas->GetComponent<Canvas>()->SetEnabled(false); },
         "its canvas is disabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Current().BeginRun();
        // Emptied for each case, so that one case whose click wrongly runs its scene call can't
        // make the later ones fail too.
        calls.clear();
        ButtonScene s = Make();
        c.setup(s);
        int listened = 0;
        // Stands beside the scene call from Make, because an ignored click must reach neither kind
        // of listener.
        s.control->onClick.AddListener([&] { ++listened; });
        const ClickResult r = s.control->Click();
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(r.Describe(), std::string("ignored: ") + c.reason);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(listened, 0);
    }
}

TEST_F(ButtonTest, GroupsCombineUpToOneThatIgnoresItsParents) {
    ButtonScene s = Make();
    s.canvas->AddComponent<CanvasGroup>()->interactable = false;
    auto inner = s.panel->AddComponent<CanvasGroup>();
    // The canvas's group says no and the panel's says yes. This flag ends the search at the panel,
    // so the canvas's group is not asked and the click goes through.
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(s.control->IsInteractable());
    EXPECT_TRUE(s.control->Click().accepted);
    // The canvas's group counts again, and a single group that says no is enough to block the
    // button.
    inner->ignoreParentGroups = false;
    EXPECT_FALSE(s.control->IsInteractable());
    inner->SetEnabled(false);  // a disabled group has no say, the one above still does
    EXPECT_FALSE(s.control->IsInteractable());
}

TEST_F(ButtonTest, AcceptedClickRunsSceneCallsThenCodeListeners) {
    ButtonScene s = Make();
    // Goes behind the call that Make added, so Story runs before Hub.
    s.control->onClick.calls.push_back(CallOf(NewObject("Hub")));
    s.control->onClick.AddListener([] { calls.push_back("listener 1"); });
    s.control->onClick.AddListener([] { calls.push_back("listener 2"); });
    const ClickResult r = s.control->Click();
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.Describe(), "accepted");
    EXPECT_EQ(calls, (std::vector<std::string>{"Story", "Hub", "listener 1", "listener 2"}));

    // Without this the list would still hold the four entries of the first click.
    calls.clear();
    s.control->onClick.RemoveAllListeners();
    s.control->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"Story", "Hub"})) << "the scene calls stay";
}

// The toggle starts off, so the first tap turns it on and changes becomes 1. Setting true again
// leaves it at 1, setting false makes it 2, the refused tap adds nothing, and the last set makes
// it 3.
TEST_F(UiTest, ToggleFlipsOnTapAndNotifiesOnlyRealChanges) {
    GameObject& go = Panel("Check", MakeCanvas("Canvas"));
    Toggle& t = *go.AddComponent<Toggle>();
    int changes = 0;
    t.onValueChanged.AddListener([&] { ++changes; });
    EXPECT_TRUE(t.Click().accepted);
    EXPECT_TRUE(t.isOn());
    t.SetIsOn(true);
    EXPECT_EQ(changes, 1) << "setting the value it has is no change";
    t.SetIsOn(false);
    EXPECT_EQ(changes, 2);
    t.interactable = false;
    EXPECT_FALSE(t.Click().accepted);
    EXPECT_FALSE(t.isOn());
    t.SetIsOn(true);  // code still sets it
    EXPECT_EQ(changes, 3);
}

// Submit puts in the whole text, reports the change and then ends the edit. Both listeners read
// the field when they are called, so "end Sam" shows that the new text was in place by then.
TEST_F(UiTest, InputFieldSubmitTypesAndEndsTheEdit) {
    GameObject& go = Panel("Name", MakeCanvas("Canvas"));
    InputField& f = *go.AddComponent<InputField>();
    std::vector<std::string> seen;
    f.onValueChanged.AddListener([&] { seen.push_back("changed " + f.text()); });
    f.onEndEdit.AddListener([&] { seen.push_back("end " + f.text()); });
    EXPECT_TRUE(f.Submit("Sam").accepted);
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(seen, (std::vector<std::string>{"changed Sam", "end Sam"}));
    f.interactable = false;
    EXPECT_FALSE(f.Submit("Bob").accepted);
    EXPECT_EQ(f.text(), "Sam");
}

}  // namespace
}  // namespace uitest
