#include "game/framework/GameTaskManager.h"

#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::Gameplay::UI {

// With every task done (or an empty list) there is nothing to tick off, which is what the callers
// expect never to happen; doing nothing serves them.
void GameTaskManager::CompleteCurrentTask() {
    for (const engine::Ref<GameUITask>& task : gameTasks)
        if (!task->IsComplete) {
            task->Complete();
            return;
        }
}

void GameTaskManager::CompleteTask(GameUITask& task) { task.Complete(); }

}  // namespace Game::Scripts::Gameplay::UI

// CompleteTask takes a task argument, so it is a code operation, not a registered one.
void RegisterGameTaskManager() {
    using Game::Scripts::Gameplay::UI::GameTaskManager;
    engine::TypeRegistry::Get()
        .RegisterComponent<GameTaskManager>("GameTaskManager")
        .Field("gameTasks", &GameTaskManager::gameTasks)
        .Operation("CompleteCurrentTask", &GameTaskManager::CompleteCurrentTask)
        .Operation("CompleteTask", &GameTaskManager::CompleteTask);
}
