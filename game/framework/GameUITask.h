#pragma once
// GameUITask: one row of the on-screen task list. Completing it checks its toggle, turns its label
// yellow and shows its "done" object. Not stored: every launch starts with all tasks not done.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Game::Scripts::Gameplay::UI {

class GameUITask : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> textLabel;
    engine::Ref<engine::GameObject> textCompleteLabel;
    bool IsComplete = false;  // written only by Complete

    void Complete();
};

}  // namespace Game::Scripts::Gameplay::UI
