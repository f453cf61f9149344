/*
 * Checks the trace of text changes and the limits of an image's fill amount. The trace fixture
 * turns on TraceKind::Text, and its tests change a text and compare the traced lines, each made of
 * the object's path and the new text in quotes.
 */
#include "UiFixture.h"

#include "platform/core/FieldPath.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

#include <functional>

namespace uitest {
namespace {

class TextTraceTest : public UiTest {
protected:
    TextTraceTest() : UiTest({TraceKind::Text}) {}
    // Refers to the live list, so later traces show up here and clear() empties the list itself.
    std::vector<std::string>& lines = Traced(TraceKind::Text);
};

TEST_F(TextTraceTest, EveryRealChangeOfAShownTextIsOneLine) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& label = NewObject("Label", &NewObject("Dialog", &canvas));
    Text& text = *label.AddComponent<Text>();
    text.SetText("Go to the Target");
    text.SetText("Go to the Target");  // the same text: no change
    // The quotes and the line break must come out escaped, or one change would spread over two
    // lines.
    text.SetText("Say \"hi\"\nИди");
    text.SetText("");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"(Canvas/Dialog/Label: "Go to the Target")",
                         R"(Canvas/Dialog/Label: "Say \"hi\"\nИди")",
                         R"(Canvas/Dialog/Label: "")",
                     }));
}

TEST_F(TextTraceTest, EveryTextKindTracesAlsoThroughItsRegisteredSetter) {
    // The runner's `set` goes through the registered setter, so it is traced like the game's change.
    const struct {
        const char* type;
        // Returns the common base type, so the loop can treat the three kinds alike.
        std::function<Component&(GameObject&)> add;
    } kinds[] = {
        {"Text", [](GameObject& go) -> Component& { return *go.AddComponent<Text>(); }},
        {"TextMesh", [](GameObject& go) -> Component& { return *go.AddComponent<TextMesh>(); }},
        {"InputField", [](GameObject& go) -> Component& { return *go.AddComponent<InputField>(); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type);
        lines.clear();
        GameObject& go = NewObject(std::string(k.type) + "Holder");
        Component& c = k.add(go);
        WriteFieldPath(c, "text", std::string("5/5"));
        EXPECT_EQ(FormatFieldPath(c, "text"), "5/5");
        // The holder has no parent, so its path is just its name.
        EXPECT_EQ(lines, (std::vector<std::string>{go.name + ": \"5/5\""}));
    }
}

TEST_F(UiTest, FillAmountStaysWithinZeroAndOne) {
    Image& image = *NewObject("Bar").AddComponent<Image>();
    // Five steps take off 1.25 in all, more than the whole range, so the value has to be stopped
    // at 0.
    for (int i = 0; i < 5; ++i) image.SetFillAmount(image.fillAmount() - 0.25f);
    EXPECT_EQ(image.fillAmount(), 0.f);
    image.SetFillAmount(3);
    EXPECT_EQ(image.fillAmount(), 1.f);
}

}  // namespace
}  // namespace uitest
