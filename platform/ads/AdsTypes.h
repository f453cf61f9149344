#pragma once
namespace engine {
// Registers the advert placement type and adds the simulated advert SDKs to the frame. Safe to call
// more than once.
void RegisterAdsTypes();
}  // namespace engine
