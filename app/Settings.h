#pragma once
// content/settings.json: the simulated device and SDKs a run starts from. Every section and key is
// optional; a key of the wrong kind is an error naming it.
//
//   "device":    {"language": "English", "memoryMB": 4096, "touch": true, "screen": [1920, 1080]}
//   "ads":       {"interstitialReady": true, "initializeAtStart": true, "consentRequired": false,
//                 "userConsent": "Unknown", "interstitialSeconds": 0}
//   "analytics": {"status": "Available"}
//   "review":    {"requestError": "NoError", "launchError": "NoError"}
//   "storePages": {"RateUs": "https://...", ...}   the address each store button opens
#include "platform/ads/AdsSimulator.h"
#include "platform/analytics/Analytics.h"
#include "platform/app/Device.h"
#include "platform/review/Review.h"

#include <string>
#include <vector>

namespace samcity {

struct Settings {
    engine::DeviceSettings device;
    engine::AdsSettings ads;
    engine::DependencyStatus analyticsStatus = engine::DependencyStatus::Available;
    engine::ReviewErrorCode reviewRequest = engine::ReviewErrorCode::NoError;
    engine::ReviewErrorCode reviewLaunch = engine::ReviewErrorCode::NoError;
};

// What a run starts from in the open content: settings.json over the defaults, and a build order that
// names the scene a launch loads. `run` and `check` both read it, so check passes only what run takes.
bool ReadSettings(Settings& settings, std::string& error);
// Every problem (`check`): "FILE: section.key: expected ...", each bad key of settings.json.
std::vector<std::string> ReadSettings(Settings& settings);
// The sections of settings.json the runner does not read (`check` warns of them).
std::vector<std::string> UnknownSettingsSections();

}  // namespace samcity
