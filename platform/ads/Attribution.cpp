/*
 * Keeps one per-run counter that Start raises and traces and that ResetRun sets back to zero.
 */
#include "platform/ads/Attribution.h"

#include "platform/core/Debug.h"

namespace engine {
namespace {
int runStarts = 0;
}

void Attribution::Start() {
    ++runStarts;
    Trace::Emit(TraceKind::Ads, "attribution SDK started");
}
int Attribution::starts() { return runStarts; }
void Attribution::ResetRun() { runStarts = 0; }

}  // namespace engine
