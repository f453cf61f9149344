/*
 * Simulates the mediation SDK on top of the shared AdsState. Build records the run's manager and
 * may report its initialisation straight away; after that ShowAd asks IsAdReady, marks an
 * interstitial as on screen and raises the shown notice. Notices pass through SdkThread into the
 * World queue and hold the manager only weakly on the way. Banner views stay in the shared list
 * until Release takes them out.
 */
#include "platform/ads/MediationSdk.h"

#include "platform/ads/AdsState.h"
#include "platform/ads/SdkThread.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"

#include <algorithm>
#include <string>

namespace engine {

using ads_detail::State;

std::string_view BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft: return "TopLeft";
        case BannerPosition::TopCenter: return "TopCenter";
        case BannerPosition::TopRight: return "TopRight";
        case BannerPosition::Centered: return "Centered";
        case BannerPosition::BottomLeft: return "BottomLeft";
        case BannerPosition::BottomCenter: return "BottomCenter";
        case BannerPosition::BottomRight: return "BottomRight";
    }
    return "?";
}

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Accepted: return "Accepted";
        case ConsentStatus::Declined: return "Declined";
    }
    return "?";
}

// ---- banner views -------------------------------------------------------------------------------

void BannerView::SetPosition(BannerPosition position) {
    if (!released_) position_ = position;
}

void BannerView::SetActive(bool on) {
    if (released_ || on == active_) return;
    active_ = on;
    Trace::Emit(TraceKind::Ads, on ? "banner shown at " + std::string(BannerPositionName(position_)) : "banner hidden");
}

void BannerView::Release() {
    if (released_) return;
    // Must come before released_ is set: SetActive ignores a released view, so the view would stay
    // active and the trace would miss its hiding.
    SetActive(false);
    released_ = true;
    // The list may own the last reference, so this can destroy the view; no member may be used
    // after it.
    std::erase_if(State().bannerViews, [this](const std::shared_ptr<BannerView>& v) { return v.get() == this; });
}

// ---- the mediation manager ----------------------------------------------------------------------

std::shared_ptr<MediationManager> MediationManager::Build(InitializedListener onInitialized) {
    // Shared ownership is required here, because the notices rely on weak_from_this.
    auto manager = std::make_shared<MediationManager>(std::move(onInitialized));
    // The state does not keep the manager alive. The caller must hold the returned pointer, or
    // pending notices are dropped.
    State().manager = manager;
    Trace::Emit(TraceKind::Ads, "mediation manager built");
    if (State().settings.initializeAtStart || State().initializationDue) manager->ReportInitialization();
    return manager;
}

bool MediationManager::IsAdReady(AdType) const {
    // Only the run's current manager can show anything; one of an ended run is dead.
    const bool current = State().manager.lock().get() == this;
    return current && initialized_ && State().ready && !State().interstitialOnScreen;
}

void MediationManager::ShowAd(AdType type) {
    if (!IsAdReady(type)) {
        Trace::Emit(TraceKind::Ads, "interstitial not ready, nothing shown");
        return;
    }
    // Set before the notice goes out, so a further ShowAd finds nothing ready while this advert is
    // up.
    State().interstitialOnScreen = true;
    State().interstitialShownAt = World::Current().realTime();
    ++State().interstitialsShown;
    Trace::Emit(TraceKind::Ads, "interstitial shown");
    RaiseFromSdkThread(&MediationManager::interstitialShown);
}

std::shared_ptr<BannerView> MediationManager::GetBannerView(BannerSize size) {
    auto view = std::make_shared<BannerView>(size);
    State().bannerViews.push_back(view);
    return view;
}

void MediationManager::ReportInitialization() {
    if (initialized_) return;
    // Set first, so a second report returns above and the listener cannot be called twice.
    initialized_ = true;
    State().initializationDue = false;
    // Taken now: a consent setting changed before delivery does not alter what the listener
    // receives.
    const SdkConfiguration configuration{State().settings.consentRequired};
    Trace::Emit(TraceKind::Ads, std::string("SDK initialised (consent required: ") +
                                    (configuration.isConsentRequired ? "true" : "false") + ")");
    std::weak_ptr<MediationManager> self = weak_from_this();
    // Run returns once the job has posted. The inner lambda locks the weak pointer only at
    // delivery, so a manager destroyed meanwhile is skipped.
    SdkThread::Get().Run([self, configuration] {
        World::Current().Post([self, configuration] {
            if (auto manager = self.lock(); manager && manager->onInitialized_) manager->onInitialized_(configuration);
        });
    });
}

void MediationManager::RaiseFromSdkThread(Event<> MediationManager::*notice) {
    std::weak_ptr<MediationManager> self = weak_from_this();
    SdkThread::Get().Run([self, notice] {
        World::Current().Post([self, notice] {
            if (auto manager = self.lock()) ((*manager).*notice).Raise();
        });
    });
}

ConsentStatus MediationSettings::userConsentStatus() { return State().settings.userConsent; }

void RecordAdRequest(AdType type, std::string_view droppedBecause) {
    // Counted before the drop test, so dropped requests are included.
    ++State().interstitialRequests;
    if (!droppedBecause.empty()) {
        Trace::Emit(TraceKind::Ads, "interstitial requested (" + std::string(droppedBecause) + ": dropped)");
        return;
    }
    const auto manager = State().manager.lock();
    // The manager is tested first because the readiness check needs one; no suffix means an advert
    // could be shown.
    const char* outcome = !manager ? " (SDK not started)" : manager->IsAdReady(type) ? "" : " (none ready)";
    Trace::Emit(TraceKind::Ads, std::string("interstitial requested") + outcome);
}

}  // namespace engine
