#pragma once
// GUI: immediate-mode drawing from OnGUI. Nothing is drawn headless; each call is recorded, so
// tools can read what the game drew in the last frame (the list is cleared at the start of every
// frame). Rectangles are in screen pixels from the top-left corner, y down.
//
// GUI::Button answers true in the one frame after the runner tapped a point inside its rectangle
// (TapAt), for the first button drawn there; otherwise false.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GUIStyleState {
    Color textColor = Colors::white;
};

struct GUIStyle {
    GUIStyleState normal;
    int fontSize = 0;  // 0: the default size
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GuiCall {
    enum class Kind { Label, Box, Button, Texture };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;  // the text, or the texture's name ("none" without one)
    GUIStyle style;
};

class GUI {
public:
    static void Label(const Rect& position, std::string_view text);
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    static void Box(const Rect& position, std::string_view text);
    static bool Button(const Rect& position, std::string_view text);
    static void DrawTexture(const Rect& position, const Object* texture);
    static void DrawTexture(const Rect& position, const RefBase& texture) { DrawTexture(position, texture.object()); }

    // What was drawn since the start of this frame: after a frame, the whole of its OnGUI.
    static const std::vector<GuiCall>& calls();
    // The runner's tap, seen by the next frame's buttons.
    static void TapAt(const Vector2& point);

    static const char* KindName(GuiCall::Kind kind);

private:
    friend class UiSystem;
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
