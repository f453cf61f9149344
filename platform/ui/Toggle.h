#pragma once
// Toggle: a check box. An accepted tap flips it. Every change of isOn, by a tap or by code, invokes
// onValueChanged (scene calls, then code listeners); setting the value it has is no change.
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    SceneEvent onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

protected:
    void Press() override { SetIsOn(!isOn_); }

private:
    friend void RegisterUiTypes();
    bool isOn_ = false;
};

}  // namespace engine
