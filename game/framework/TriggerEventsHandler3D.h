#pragma once
// TriggerEventsHandler3D: the event source for a 3D trigger volume. Every enter, stay and exit report
// is passed on, about the entering collider's rigid body's object when checkAttachRigidbody is set
// and the collider has one (a character whose colliders sit on children is reported as the object
// carrying its body), else about the collider's own object.
#include "game/framework/TriggerEventsHandler.h"

#include "platform/physics/Collider.h"

namespace Game::Scripts::Components::Triggers {

class TriggerEventsHandler3D : public TriggerEventsHandler {
public:
    engine::Ref<engine::Collider> _collider;  // only for drawing the volume in a debug view
    bool checkAttachRigidbody = true;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::GameObject& ReportedObject(engine::Collider& other) const;
};

}  // namespace Game::Scripts::Components::Triggers
