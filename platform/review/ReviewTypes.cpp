/*
 * Registers the core types, then installs the review service, on the first call only.
 */
#include "platform/review/ReviewTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/review/Review.h"

namespace engine {

void RegisterReviewTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    ReviewService::Install();
}

}  // namespace engine
