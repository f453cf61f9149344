#pragma once
// TriggerDelegate: the listener of a Trigger. It receives the dispatching Trigger and the component
// found on the reported object (already of the listened type). Listeners are bound operations, equal
// when target and operation are equal; a chain of them (TriggerDelegateChain) calls them in the order
// they were added.
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"

namespace Game::Scripts::Components::Triggers {

class Trigger;

using TriggerDelegate = engine::Delegate<void(Trigger&, engine::Component&)>;
using TriggerDelegateChain = engine::MulticastDelegate<void(Trigger&, engine::Component&)>;

}  // namespace Game::Scripts::Components::Triggers
