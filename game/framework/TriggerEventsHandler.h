#pragma once
// TriggerEventsHandler: the event source of the trigger layer. It sits on the object that owns a
// trigger volume and turns the physics reports of that volume into three events, each delivering
// (this handler, the scene object the report is about). The 3D and 2D variants decide which object
// a report is about; only they raise the events.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Components::Triggers {

class TriggerEventsHandler : public engine::Component {
public:
    engine::Event<TriggerEventsHandler&, engine::GameObject&> OnEnterTrigger;
    engine::Event<TriggerEventsHandler&, engine::GameObject&> OnExitTrigger;
    engine::Event<TriggerEventsHandler&, engine::GameObject&> OnStayInTrigger;

protected:
    TriggerEventsHandler() = default;

    void EnterTrigger(engine::GameObject& object);
    void ExitTrigger(engine::GameObject& object);
    void StayInTrigger(engine::GameObject& object);
};

}  // namespace Game::Scripts::Components::Triggers
