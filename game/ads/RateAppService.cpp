/*
 * Runs the review prompt as a coroutine in two awaited steps, request and then launch.
 * RequestReview checks and sets the stored mark, creates the manager and starts the flow without
 * waiting for it.
 */
#include "game/ads/RateAppService.h"

#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"

#include <string>

namespace Game::Scripts {

using engine::ReviewErrorCode;
using engine::ReviewErrorCodeName;

void RateAppService::RequestReview() {
    if (engine::Prefs::HasKey(ReviewShownKey)) return;
    engine::Prefs::SetInt(ReviewShownKey, 1);
    engine::Debug::Log("<b><color=red>Open google rate app panel!</color></b>");
    _reviewManager = engine::ReviewService::CreateManager();
    RunReviewFlow();
}

engine::Task<> RateAppService::RunReviewFlow() {
    // The local shared pointer keeps the manager alive across both awaits, even if _reviewManager
    // is replaced or cleared meanwhile.
    const std::shared_ptr<engine::ReviewManager> manager = _reviewManager.get();
    const engine::ReviewRequestResult request = co_await manager->RequestReviewFlow();
    if (request.error != ReviewErrorCode::NoError) {
        engine::Debug::LogError("Request review flow error: " + std::string(ReviewErrorCodeName(request.error)));
        co_return;
    }
    // info is dereferenced only here, after the error check has ruled out a failed request.
    const ReviewErrorCode launch = co_await manager->LaunchReviewFlow(*request.info);
    if (launch == ReviewErrorCode::NoError)
        engine::Debug::Log("Review flow completed successfully.");
    else
        engine::Debug::LogError("Review flow error: " + std::string(ReviewErrorCodeName(launch)));
}

}  // namespace Game::Scripts
