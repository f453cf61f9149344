/*
 * Marks one task row as done and updates its widgets to match.
 */
#include "game/framework/GameUITask.h"

#include "platform/core/TypeRegistry.h"

namespace Game::Scripts::Gameplay::UI {

namespace {
constexpr engine::Color kCompleteColor{1, 235.f / 255, 4.f / 255, 1};  // yellow
}

// The three references must be set. Calling it again writes the same values, so a finished task
// stays finished.
void GameUITask::Complete() {
    // Set first, so GameTaskManager already skips this task while the widgets change.
    IsComplete = true;
    toggle->SetIsOn(true);
    textLabel->color = kCompleteColor;
    textCompleteLabel->SetActive(true);
}

}  // namespace Game::Scripts::Gameplay::UI

void RegisterGameUITask() {
    using Game::Scripts::Gameplay::UI::GameUITask;
    engine::TypeRegistry::Get()
        .RegisterComponent<GameUITask>("GameUITask")
        .Field("toggle", &GameUITask::toggle)
        .Field("textLabel", &GameUITask::textLabel)
        .Field("textCompleteLabel", &GameUITask::textCompleteLabel)
        .Field("IsComplete", &GameUITask::IsComplete)
        .Operation("Complete", &GameUITask::Complete);
}
