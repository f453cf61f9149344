#pragma once
// The simulated in-app review service: a review manager whose two steps, requesting the review flow
// and launching it, are asynchronous operations that complete once with an error code (NoError on
// success), and the controls the runner and tests set it up with.
//
// A step started during frame N is answered at the start of frame N + 1 with the outcome set for
// that step when it was started (SetOutcome); the task waiting on it resumes on the main thread at
// the end of that frame (World::Post). Steps still waiting when an application run ends are
// canceled. Every requested flow counts towards requests() (from process start, across runs).
//
// Trace lines of kind Review: `review flow requested`, `review flow request: NoError`,
// `review flow launched`, `review flow launch: NetworkError`. Main thread only.
#include "platform/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The outcome of a step: 0 is success, any other value a named failure.
enum class ReviewErrorCode {
    NoError = 0,
    NotAvailable,
    NetworkError,
    ServiceUnavailable,
    InvalidRequest,
    QuotaExceeded,
    InternalError,
};

std::string_view ReviewErrorCodeName(ReviewErrorCode code);
std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name);  // by exact name
std::string ReviewErrorCodeNames();  // "NoError, NotAvailable, ..." for messages

// What a successful request hands to the launch step.
struct ReviewInfo {
    int flow = 0;  // the number of the requested flow
};

struct ReviewRequestResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;  // set exactly when error is NoError
};

class ReviewManager {
public:
    Task<ReviewRequestResult> RequestReviewFlow();
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info);
};

class ReviewService {
public:
    // ---- what the game uses
    static std::shared_ptr<ReviewManager> CreateManager();

    // ---- the runner and tests
    // The outcome of the steps started from now on (the runner's `review ok`, `review error NAME`,
    // `review launch error NAME`).
    static void SetOutcome(ReviewErrorCode request, ReviewErrorCode launch);
    static ReviewErrorCode requestOutcome();
    static ReviewErrorCode launchOutcome();
    // The runner's `review.requests`: flows requested since the process started.
    static int requests();
    // Tests: both steps succeed, no count, nothing waiting.
    static void Reset();

    // Takes the service into the frame. Done by RegisterReviewTypes; safe to call more than once.
    static void Install();
};

}  // namespace engine
