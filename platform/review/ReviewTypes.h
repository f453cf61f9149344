#pragma once
namespace engine {
// Takes the simulated review service into the frame (it has no component types). Safe to call more
// than once.
void RegisterReviewTypes();
}  // namespace engine
