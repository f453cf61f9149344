#pragma once
// Selectable: the base of UI controls the player taps (buttons, toggles, input fields).
//
// Click() is what a tap does. It is ignored, with the reason, when the control's object is not
// active in the hierarchy, the component is disabled, `interactable` is false, a canvas group on
// the object or above it is not interactable, or a canvas above it is disabled; otherwise the
// control reacts (Press).
#include "platform/core/Component.h"

#include <string>

namespace engine {

struct ClickResult {
    bool accepted = false;
    std::string reason;  // why it was ignored; empty when accepted

    explicit operator bool() const { return accepted; }
    std::string Describe() const { return accepted ? "accepted" : "ignored: " + reason; }
};

class Selectable : public Component {
public:
    bool interactable = true;

    // interactable, and no canvas group above says otherwise
    bool IsInteractable() const;
    ClickResult Click();

protected:
    Selectable() = default;
    virtual void Press() = 0;
};

}  // namespace engine
