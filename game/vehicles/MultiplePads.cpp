/*
 * Maps each touch index to the object it took hold of and turns its movement into pad values.
 * Update runs the phases in order: Grab fills the slot in `grabbed`, MovePad writes the values
 * through the Side that SideOf picks, and ReleasePad resets them and empties the slot. Held
 * objects without a pad tag keep their slot but move nothing.
 */
#include "game/vehicles/MultiplePads.h"

#include "platform/core/Format.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"

#include <cmath>
#include <string>

using namespace engine;

// Update indexes `grabbed` directly, so all slots must exist before it runs. Both assignments
// replace any values set earlier.
void MultiplePads::Start() {
    distCam = transform().localPosition().z;
    grabbed.assign(kTouches, {});
    Input::SetSimulateMouseWithTouches(true);
}

// The result points into this component's own members, so MovePad and ReleasePad serve both pads
// without knowing which one they have.
std::optional<MultiplePads::Side> MultiplePads::SideOf(const GameObject& held) {
    if (held.CompareTag("leftPad")) return Side{&leftPad, &leftPad_Static, &X_L, &Y_L, "L: "};
    if (held.CompareTag("rightPad")) return Side{&rightPad, &rightPad_Static, &X_R, &Y_R, "R: "};
    return std::nullopt;
}

void MultiplePads::Update() {
    const int count = Input::touchCount();
    txt->SetText(std::to_string(count));
    if (count == 0) return;
    // Touches past the last slot are ignored, which keeps the index inside `grabbed`.
    for (int i = 0; i < count && i < kTouches; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began) Grab(i, touch.position);
        if (touch.phase == TouchPhase::Moved && grabbed[i]) {
            if (const auto side = SideOf(*grabbed[i])) MovePad(*side, touch.position);
        }
        if (touch.phase == TouchPhase::Ended && grabbed[i]) ReleasePad(i);
        // The platform renumbers touches when an earlier one ends: the finger keeps its pad.
        if (i > 0 && !grabbed[i - 1] && grabbed[i]) {
            // Ascending order moves a whole row down in one pass: when touch 0 ends, slot 1 goes
            // to 0, then slot 2 to the emptied 1.
            grabbed[i - 1] = grabbed[i];
            grabbed[i] = {};
        }
    }
}

void MultiplePads::Grab(int index, const Vector2& screenPoint) {
    RaycastHit hit;
    // A miss leaves the slot unchanged.
    if (!Physics::Raycast(Camera::main()->ScreenPointToRay(screenPoint), hit)) return;
    grabbed[index] = &hit.collider->gameObject();
    txtS->SetText(grabbed[index]->tag());
}

// The touch point at the pad's depth; the depth difference is left out of the distance.
void MultiplePads::MovePad(const Side& side, const Vector2& screenPoint) {
    const Vector3 p = Camera::main()->ScreenToWorldPoint(Vector3(screenPoint, distCam));
    const Vector3 c = (*side.centre)->position();
    const Vector3 delta = p - c;
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    float scale;
    if (d != 0 && d < Radi) {
        (*side.knob)->SetPosition(p);
        // Inside the rim the values grow with distance: radius 2 and offset (1, 0) give x = 0.5.
        scale = Radi;
    } else if (d > Radi) {
        (*side.knob)->SetPosition(c + Radi * (delta / d));
        // Beyond it only direction counts: offset (3, 4) has d = 5 and gives (0.6, 0.8).
        scale = d;
    } else {
        // Reached with d exactly 0 or exactly Radi; knob and values keep their last state.
        return;
    }
    *side.x = delta.x / scale;
    *side.y = delta.y / scale;
    txtG->SetText(std::string(side.prefix) + "x=" + FormatNumber(*side.x) + " y=" + FormatNumber(*side.y) +
                  " z=" + FormatNumber(delta.z / scale));
}

void MultiplePads::ReleasePad(int index) {
    txtE->SetText("ended+" + grabbed[index]->tag());
    if (const auto side = SideOf(*grabbed[index])) {
        (*side->knob)->SetPosition((*side->centre)->position());
        *side->x = 0;
        *side->y = 0;
    }
    // Cleared last, because the label and SideOf still read the held object.
    grabbed[index] = {};
}

void RegisterMultiplePads() {
    TypeRegistry::Get()
        .RegisterComponent<MultiplePads>("MultiplePads")
        .Field("X_L", &MultiplePads::X_L)
        .Field("Y_L", &MultiplePads::Y_L)
        .Field("X_R", &MultiplePads::X_R)
        .Field("Y_R", &MultiplePads::Y_R)
        .Field("leftPad", &MultiplePads::leftPad)
        .Field("rightPad", &MultiplePads::rightPad)
        .Field("leftPad_Static", &MultiplePads::leftPad_Static)
        .Field("rightPad_Static", &MultiplePads::rightPad_Static)
        .Field("Radi", &MultiplePads::Radi)
        .Field("distCam", &MultiplePads::distCam)
        .Field("txt", &MultiplePads::txt)
        .Field("txtS", &MultiplePads::txtS)
        .Field("txtG", &MultiplePads::txtG)
        .Field("txtE", &MultiplePads::txtE)
        .Field("grabbed", &MultiplePads::grabbed);
}
