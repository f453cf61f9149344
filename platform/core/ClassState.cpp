/*
 * Collects the reset callback of each ClassState and runs them in the order they were added.
 */
#include "platform/core/ClassState.h"

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first use, so globals in other sources can register during static initialisation,
    // whatever their order.
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void ClassStateRegistry::Add(std::function<void()> reset) { resets().push_back(std::move(reset)); }
void ClassStateRegistry::ResetAll() {
    for (auto& r : resets()) r();
}

}  // namespace engine
