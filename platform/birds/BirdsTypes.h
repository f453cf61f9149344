#pragma once
namespace engine {
// Registers the bird-flock package (LandingSpot, LandingSpotController). Safe to call more than once.
void RegisterBirdsTypes();
}  // namespace engine
