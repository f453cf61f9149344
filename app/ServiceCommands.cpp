// The commands that play the simulated car controller and SDKs: driving, the ad SDK, the
// analytics back-end and the review service.
#include "app/Addressing.h"
#include "app/CommandArgs.h"
#include "app/Runner.h"
#include "platform/ads/AdsSimulator.h"
#include "platform/analytics/Analytics.h"
#include "platform/cars/Driving.h"
#include "platform/review/Review.h"

namespace samcity {
using namespace engine;

// Board's false result becomes a ScriptError naming the address as the script wrote it.
void Runner::CmdDrive(const ScriptLine& line) {
    Arity(line, 1, 1);
    if (!Driving::Board(RequireObject(line.words[1]))) throw ScriptError(line.words[1] + " is not a car (it has no Vehicle)");
}

void Runner::CmdUnboard(const ScriptLine& line) {
    Arity(line, 0, 0);
    Driving::Unboard();
}

void Runner::CmdSpeed(const ScriptLine& line) {
    Arity(line, 2, 2);
    // The range runs on both sides of zero, so negative speeds are accepted too. The speed is read
    // before the object is looked up.
    const float speed = static_cast<float>(Number(line.words[2], "a speed", -kMaxSpeed, kMaxSpeed));
    if (!Driving::SetSpeed(RequireObject(line.words[1]), speed))
        throw ScriptError(line.words[1] + " is not a car (it has no Vehicle)");
}

// Each form is matched by its word count and its words together, so `ads ready maybe` or a surplus
// word matches none and ends at UsageError.
void Runner::CmdAds(const ScriptLine& line) {
    const auto& w = line.words;
    if (w.size() == 3 && w[1] == "ready" && (w[2] == "on" || w[2] == "off"))
        return AdsSimulator::SetInterstitialReady(w[2] == "on");
    if (w.size() == 2 && w[1] == "close") {
        // Closing when nothing is shown is noted in the transcript instead of thrown, so the
        // script goes on. A repeated `ads init` is handled the same way.
        if (!AdsSimulator::CloseInterstitial()) transcript_.Note("ads close: no interstitial is on screen");
        return;
    }
    if (w.size() == 2 && w[1] == "init") {
        if (!AdsSimulator::ReportInitialization()) transcript_.Note("ads init: the SDK reported its initialisation already");
        return;
    }
    UsageError("ads");
}

void Runner::CmdAnalytics(const ScriptLine& line) {
    const auto& w = line.words;
    if (w.size() == 2 && w[1] == "available") return Analytics::SetAvailable();
    if (w.size() == 3 && w[1] == "status") {
        // Unquote lets the status be written bare or in quotes. A refused name is answered with
        // the list of valid ones.
        if (!Analytics::SetStatus(Unquote(w[2])))
            throw ScriptError("unknown status " + Unquote(w[2]) + " (" + DependencyStatusNames() + ")");
        return;
    }
    UsageError("analytics");
}

void Runner::CmdReview(const ScriptLine& line) {
    const auto& w = line.words;
    // Turns a word into an error code or throws, so SetOutcome is not reached with an unknown
    // name.
    auto code = [](const std::string& word) {
        const auto parsed = ParseReviewErrorCode(Unquote(word));
        if (!parsed) throw ScriptError("unknown review error " + Unquote(word) + " (" + ReviewErrorCodeNames() + ")");
        return *parsed;
    };
    if (w.size() == 2 && w[1] == "ok") return ReviewService::SetOutcome(ReviewErrorCode::NoError, ReviewErrorCode::NoError);
    if (w.size() == 3 && w[1] == "error") {
        // `review error X` makes both steps end with X. The word is parsed once, before anything
        // is set.
        const ReviewErrorCode error = code(w[2]);
        return ReviewService::SetOutcome(error, error);
    }
    // Here the first outcome stays NoError and only the second, the launch, gets the code.
    if (w.size() == 4 && w[1] == "launch" && w[2] == "error")
        return ReviewService::SetOutcome(ReviewErrorCode::NoError, code(w[3]));
    UsageError("review");
}

}  // namespace samcity
