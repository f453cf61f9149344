#pragma once
// TriggerEventsHandler2D: the event source for a 2D trigger volume. As the 3D variant, except that
// stay reports are passed on only when _raiseOnStayEvent is set.
#include "game/framework/TriggerEventsHandler.h"

#include "platform/physics/Collider2D.h"

namespace Game::Scripts::Components::Triggers {

class TriggerEventsHandler2D : public TriggerEventsHandler {
public:
    engine::Ref<engine::Collider2D> _collider;  // only for drawing the volume in a debug view
    bool checkAttachRigidbody = true;
    bool _raiseOnStayEvent = false;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::GameObject& ReportedObject(engine::Collider2D& other) const;
};

}  // namespace Game::Scripts::Components::Triggers
