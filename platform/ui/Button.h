#pragma once
// Button: a tap that is accepted (Selectable::Click) invokes onClick: first the calls bound in the
// scene, in order, then the listeners added by code.
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    SceneEvent onClick;

protected:
    void Press() override { onClick.Invoke(); }
};

}  // namespace engine
