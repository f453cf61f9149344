/*
 * Keeps a material's emission colour in step with a stored choice from 1 to 4. The colour
 * operations go through Pick, which colours the material and then stores the number; Start reads
 * it back under the same key. The trigger handlers stand apart from this and only show or hide
 * dzer.
 */
#include "game/world/home_color.h"

#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/Renderer.h"

#include <array>

using namespace engine;

namespace {
// Start and Pick share this key; under another name, picks already stored would no longer be
// found.
constexpr const char* kKey = "Tiv_Color";
constexpr const char* kProperty = "_EmissionColor";

// By stored value 1 to 4. "Blue" is cyan, as the game has always shown it.
const std::array<Color, 4> kColors = {
    Color(1, 0, 0, 1),
    Color(1, 0.92156863f, 0.015686275f, 1),
    Color(0, 1, 1, 1),
    Color(0, 1, 0, 1),
};
}  // namespace

void home_color::Start() {
    const int stored = Prefs::GetInt(kKey);
    // A number outside 1 to 4 leaves the material's own colour, while 3 takes kColors[2], cyan.
    // tiv_color is not updated here, only by a pick.
    if (stored >= 1 && stored <= 4) GetComponent<Renderer>()->material()->SetColor(kProperty, kColors[stored - 1]);
}

void home_color::Pick(int value) {
    // The value is not checked before it is used as an index, so callers must pass 1 to 4.
    GetComponent<Renderer>()->material()->SetColor(kProperty, kColors[value - 1]);
    tiv_color = value;
    Prefs::SetInt(kKey, value);
}

// Only red checks for a material; the other three assume the object has one.
void home_color::red() {
    if (GetComponent<Renderer>()->material()) Pick(1);
}
void home_color::Yellow() { Pick(2); }
void home_color::Blue() { Pick(3); }
void home_color::Green() { Pick(4); }

void home_color::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("dambul")) dzer->SetActive(true);
}

void home_color::OnTriggerExit(Collider& other) {
    if (other.CompareTag("dambul")) dzer->SetActive(false);
}

void Registerhome_color() {
    TypeRegistry::Get()
        .RegisterComponent<home_color>("home_color")
        .Field("dzer", &home_color::dzer)
        .Field("tiv_color", &home_color::tiv_color)
        .Operation("red", &home_color::red)
        .Operation("Yellow", &home_color::Yellow)
        .Operation("Blue", &home_color::Blue)
        .Operation("Green", &home_color::Green);
}
