#pragma once
// GameTaskManager: the on-screen check list of the player's current objectives. Story code ticks
// off the current task when an objective is reached; the list order is the order of ticking off.
#include "game/framework/GameUITask.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Game::Scripts::Gameplay::UI {

class GameTaskManager : public engine::Component {
public:
    std::vector<engine::Ref<GameUITask>> gameTasks;

    // Completes the first task of gameTasks not yet done; does nothing when all are done.
    void CompleteCurrentTask();
    // Completes the given task wherever it stands in the list (bound in the scene).
    void CompleteTask(GameUITask& task);
};

}  // namespace Game::Scripts::Gameplay::UI
