/*
 * Schedules both ends of a text's life at once at start, so it is enabled for the last 8 of its 10
 * seconds.
 */
#include "game/missions/TextTimer.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace {

// Has to stay below kRemoveAfterSeconds, since Txttrue reads Txt, which is gone by then.
constexpr float kShowAfterSeconds = 2;
constexpr float kRemoveAfterSeconds = 10;

}  // namespace

void TextTimer::Start() {
    Invoke("Txttrue", kShowAfterSeconds);
    DestroiTXT();
}

void TextTimer::DestroiTXT() { engine::Destroy(Txt, kRemoveAfterSeconds); }

void TextTimer::Txttrue() { Txt->GetComponent<engine::Text>()->SetEnabled(true); }

void RegisterTextTimer() {
    engine::TypeRegistry::Get()
        .RegisterComponent<TextTimer>("TextTimer")
        .Field("Txt", &TextTimer::Txt)
        .Operation("DestroiTXT", &TextTimer::DestroiTXT)
        .Operation("Txttrue", &TextTimer::Txttrue);
}
