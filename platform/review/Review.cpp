#include "platform/review/Review.h"

#include "platform/core/Debug.h"
#include "platform/core/EnumNames.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr NameTable<ReviewErrorCode, 7> kCodeNames{{
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::NotAvailable, "NotAvailable"},
    {ReviewErrorCode::NetworkError, "NetworkError"},
    {ReviewErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
    {ReviewErrorCode::QuotaExceeded, "QuotaExceeded"},
    {ReviewErrorCode::InternalError, "InternalError"},
}};

class ReviewSystem final : public EngineSystem {
public:
    // Simulator settings and the count, kept across application runs like the device's.
    ReviewErrorCode request = ReviewErrorCode::NoError;
    ReviewErrorCode launch = ReviewErrorCode::NoError;
    int requests = 0;
    int flows = 0;
    // Steps of the current run: answered at the start of the next frame; a delivered answer resumes
    // its task at the end of that frame, so it can still be canceled until the frame after.
    struct Step {
        std::function<void()> answer;
        std::function<void()> cancel;
    };
    std::vector<Step> requested;
    std::vector<Step> delivered;

    void RunStarted() override { CancelAll(); }
    void BeginFrame() override {
        delivered = std::move(requested);
        requested.clear();
        for (Step& step : delivered) step.answer();
    }
    void RunEnded() override { CancelAll(); }

    // The tasks waiting on steps unwind now; nothing of the ended run resumes later.
    void CancelAll() {
        auto all = std::move(requested);
        requested.clear();
        for (Step& step : delivered) all.push_back(std::move(step));
        delivered.clear();
        for (Step& step : all) step.cancel();
    }

    // Queues the answer of a step for the next frame.
    template <class T>
    TaskCompletion<T> Queue(std::function<T()> answer) {
        TaskCompletion<T> done;
        requested.push_back({[done, answer = std::move(answer)]() mutable { done.SetResult(answer()); },
                             [done]() mutable { done.Cancel(); }});
        return done;
    }
};

ReviewSystem& System() {
    static ReviewSystem system;
    return system;
}

}  // namespace

std::string_view ReviewErrorCodeName(ReviewErrorCode code) { return NameOf(kCodeNames, code, "InternalError"); }

std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name) { return ParseName(kCodeNames, name); }

std::string ReviewErrorCodeNames() { return NamesOf(kCodeNames); }

void ReviewService::Install() { World::Current().AddSystem(System()); }

std::shared_ptr<ReviewManager> ReviewService::CreateManager() {
    Install();
    return std::make_shared<ReviewManager>();
}

// The steps queue their answers outside the coroutine frames, which hold only the completions.
namespace {
TaskCompletion<ReviewRequestResult> QueueRequest() {
    ReviewSystem& system = System();
    ++system.requests;
    Trace::Emit(TraceKind::Review, "review flow requested");
    return system.Queue<ReviewRequestResult>([error = system.request] {
        Trace::Emit(TraceKind::Review, "review flow request: " + std::string(ReviewErrorCodeName(error)));
        ReviewRequestResult result{error, std::nullopt};
        if (error == ReviewErrorCode::NoError) result.info = ReviewInfo{++System().flows};
        return result;
    });
}

TaskCompletion<ReviewErrorCode> QueueLaunch() {
    ReviewSystem& system = System();
    Trace::Emit(TraceKind::Review, "review flow launched");
    return system.Queue<ReviewErrorCode>([error = system.launch] {
        Trace::Emit(TraceKind::Review, "review flow launch: " + std::string(ReviewErrorCodeName(error)));
        return error;
    });
}
}  // namespace

Task<ReviewRequestResult> ReviewManager::RequestReviewFlow() { co_return co_await QueueRequest(); }

Task<ReviewErrorCode> ReviewManager::LaunchReviewFlow(ReviewInfo) { co_return co_await QueueLaunch(); }

void ReviewService::SetOutcome(ReviewErrorCode request, ReviewErrorCode launch) {
    System().request = request;
    System().launch = launch;
}
ReviewErrorCode ReviewService::requestOutcome() { return System().request; }
ReviewErrorCode ReviewService::launchOutcome() { return System().launch; }
int ReviewService::requests() { return System().requests; }

void ReviewService::Reset() {
    ReviewSystem& system = System();
    system.CancelAll();
    system.request = system.launch = ReviewErrorCode::NoError;
    system.requests = 0;
    system.flows = 0;
}

}  // namespace engine
