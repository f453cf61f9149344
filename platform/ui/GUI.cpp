/*
 * Records each GUI call in one shared State and feeds a queued tap to the buttons. TapAt stores
 * the point, BeginFrame makes it the current tap and clears the recorded calls, and the first
 * Button containing it consumes it. BeginFrame must therefore run before the frame's drawing.
 */
#include "platform/ui/GUI.h"

#include <optional>

namespace engine {
namespace {

struct State {
    std::vector<GuiCall> calls;
    std::optional<Vector2> queuedTap;  // for the next frame
    std::optional<Vector2> tap;        // this frame's, until a button takes it
};

State& S() {
    static State state;
    return state;
}

void Record(GuiCall::Kind kind, const Rect& rect, std::string_view text, const GUIStyle& style = {}) {
    S().calls.push_back({kind, rect, std::string(text), style});
}

}  // namespace

void GUI::Label(const Rect& position, std::string_view text) { Record(GuiCall::Kind::Label, position, text); }

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    Record(GuiCall::Kind::Label, position, text, style);
}

void GUI::Box(const Rect& position, std::string_view text) { Record(GuiCall::Kind::Box, position, text); }

bool GUI::Button(const Rect& position, std::string_view text) {
    Record(GuiCall::Kind::Button, position, text);
    auto& tap = S().tap;
    // The button is already recorded by now, tapped or not. Clearing the tap keeps an overlapping
    // button drawn later from answering true as well.
    if (!tap || !position.Contains(*tap)) return false;
    tap.reset();
    return true;
}

void GUI::DrawTexture(const Rect& position, const Object* texture) {
    const auto* asset = dynamic_cast<const Asset*>(texture);
    // An asset gives its own name, another object its display name, and null "none".
    Record(GuiCall::Kind::Texture, position, asset ? asset->name : texture ? texture->DisplayName() : "none");
}

const std::vector<GuiCall>& GUI::calls() { return S().calls; }

void GUI::TapAt(const Vector2& point) { S().queuedTap = point; }

const char* GUI::KindName(GuiCall::Kind kind) {
    switch (kind) {
    case GuiCall::Kind::Label: return "label";
    case GuiCall::Kind::Box: return "box";
    case GuiCall::Kind::Button: return "button";
    case GuiCall::Kind::Texture: return "texture";
    }
    return "?";
}

void GUI::BeginFrame() {
    State& s = S();
    s.calls.clear();
    // Overwrites a tap that no button took, so it lasts one frame only.
    s.tap = s.queuedTap;
    s.queuedTap.reset();
}

void GUI::Reset() { S() = State(); }

}  // namespace engine
