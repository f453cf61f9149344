#pragma once
namespace engine {
// Takes the simulated analytics back-end into the frame (it has no component types). Safe to call
// more than once.
void RegisterAnalyticsTypes();
}  // namespace engine
