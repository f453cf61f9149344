#pragma once
// The simulated ad mediation SDK: one mediation manager per application run, interstitials,
// banner views and the user's consent status.
//
// The SDK raises its notices (initialisation complete, interstitial shown, interstitial closed) on
// its own thread, as real ones do. The game never sees that thread: each notice is handed to the
// engine's main-thread queue (World::Post) and its listeners run there, at the end of the frame the
// notice was raised in (or the next one, when raised while the queue is being run). Listeners are
// read when the notice is delivered, so one unsubscribed meanwhile is not called.
//
// How the simulated SDK behaves (readiness, when initialisation is reported, the consent flags, how
// long an interstitial stays on screen) is set through AdsSimulator.
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

#include <memory>
#include <string_view>

namespace engine {

enum class AdType { Interstitial };
enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
enum class ConsentStatus { Unknown, Accepted, Declined };

std::string_view BannerPositionName(BannerPosition position);
std::string_view ConsentStatusName(ConsentStatus status);

// The configuration the SDK reports with its initialisation.
struct SdkConfiguration {
    bool isConsentRequired = false;
};

// Banner sizes in density-independent pixels.
struct BannerSize {
    int width = 320;
    int height = 50;
    static BannerSize Standard() { return {320, 50}; }
};

// A banner slot on screen. It shows while active; a released view is gone for good and ignores
// further calls. The SDK keeps a view until it is released, whether or not the game holds it.
class BannerView {
public:
    explicit BannerView(BannerSize size) : size_(size) {}
    void SetPosition(BannerPosition position);
    void SetActive(bool on);
    void Release();

    BannerSize size() const { return size_; }
    BannerPosition position() const { return position_; }
    bool active() const { return active_; }
    bool released() const { return released_; }
    bool onScreen() const { return active_ && !released_; }

private:
    BannerSize size_;
    BannerPosition position_ = BannerPosition::TopCenter;
    bool active_ = false;
    bool released_ = false;
};

class MediationManager : public std::enable_shared_from_this<MediationManager> {
public:
    using InitializedListener = Delegate<void(const SdkConfiguration&)>;

    // Builds the run's manager and returns it at once. The listener is called once, on the main
    // thread, when the SDK reports its initialisation.
    static std::shared_ptr<MediationManager> Build(InitializedListener onInitialized);

    // Each arrives once per interstitial, shown before closed.
    Event<> interstitialShown;
    Event<> interstitialClosed;

    // True when an advert of the type can be shown now: the SDK has initialised, one is loaded and
    // none is on screen.
    bool IsAdReady(AdType type) const;
    // Shows an advert of the type if one is ready (the shown notice follows, the closed notice once
    // it is closed); otherwise nothing happens.
    void ShowAd(AdType type);
    std::shared_ptr<BannerView> GetBannerView(BannerSize size);

    bool initialized() const { return initialized_; }

    explicit MediationManager(InitializedListener onInitialized) : onInitialized_(std::move(onInitialized)) {}

private:
    friend class AdsSimulator;
    // Raises the initialisation notice (once) from the SDK's thread.
    void ReportInitialization();
    // Raises one of this manager's notices from the SDK's thread.
    void RaiseFromSdkThread(Event<> MediationManager::*notice);

    InitializedListener onInitialized_;
    bool initialized_ = false;
};

// The SDK's global settings.
class MediationSettings {
public:
    static ConsentStatus userConsentStatus();
};

// Notes a request of the game for an advert, whether or not one can be shown: it is counted
// (AdsSimulator::interstitialRequests) and written to the trace. `droppedBecause`, when given, says
// why the game dropped the request before it reached the SDK.
void RecordAdRequest(AdType type, std::string_view droppedBecause = {});

}  // namespace engine
