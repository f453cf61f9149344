#pragma once
// RateAppService: asks the platform's review service, once per installation, to show its review
// prompt. The stored "ReviewShown" marks the request as made; it is stored before the service is
// asked, so a request that fails is never repeated. The outcome of the two steps is only logged.
#include "platform/core/ClassState.h"
#include "platform/core/Task.h"
#include "platform/review/Review.h"

#include <memory>

namespace Game::Scripts {

class RateAppService {
public:
    static constexpr const char* ReviewShownKey = "ReviewShown";
    static inline engine::ClassState<std::shared_ptr<engine::ReviewManager>> _reviewManager{nullptr};

    // Returns at once; the review flow is requested, then launched, as the service completes each step.
    static void RequestReview();

private:
    static engine::Task<> RunReviewFlow();
};

}  // namespace Game::Scripts
