/*
 * Update keeps a running average of the frame time, which Label turns into text for OnGUI to draw.
 * The average climbs from 0, so early readings are low: with 0.02 s frames it goes 0.002, then
 * 0.0038.
 */
#include "game/world/fps.h"

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rendering/Screen.h"
#include "platform/ui/GUI.h"

// The real duration of the frame, which the time scale does not stretch.
void fps::Update() { deltaTime += (engine::Time::unscaledDeltaTime - deltaTime) * 0.1f; }

std::string fps::Label() const {
    // An average of 0.02 s reads "20.0 ms (50 fps)".
    return engine::FormatFixed(deltaTime * 1000.0, 1) + " ms (" + engine::FormatFixed(1.0 / deltaTime, 0) + " fps)";
}

void fps::OnGUI() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::GUIStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    // Whole-number division: a height of 1080 gives a font size of 21, while the rectangle below
    // is 21.6 high.
    style.fontSize = h * 2 / 100;
    style.normal.textColor = engine::Color{0, 0, 0.5f, 1};
    const engine::Rect rect{0, 0, static_cast<float>(w), h * 2 / 100.f};
    engine::GUI::Label(rect, Label(), style);
}

void Registerfps() { engine::TypeRegistry::Get().RegisterComponent<fps>("fps").Field("deltaTime", &fps::deltaTime); }
