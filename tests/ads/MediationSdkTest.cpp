/*
 * Tests the simulated mediation SDK: managers, notices, readiness, banners and request counts.
 * Calls such as ShowAd change the simulator's state at once, while the notices to listeners wait
 * in a queue until a frame runs. The tests therefore check the state straight after a call and the
 * notices after Frames(). The settings, the readiness switch and the counters belong to the
 * simulator and outlast a manager.
 */
#include "AdsTestSupport.h"

#include "platform/ads/MediationSdk.h"

#include <thread>

namespace adstest {
namespace {

using Lines = std::vector<std::string>;

// Records the notices in the order they arrive, so a test can compare the whole sequence with one
// list.
class MediationSdkTest : public AdsTest {
protected:
    // A manager whose notices are written to `heard`, each checked to arrive on the main thread.
    std::shared_ptr<MediationManager> Manager() {
        // The listeners capture this fixture and write to its `heard`. A required consent changes
        // the recorded word, so a test can tell which configuration was delivered.
        auto manager = MediationManager::Build(MediationManager::InitializedListener::FromFunction(
            [this](const SdkConfiguration& c) { Hear(c.isConsentRequired ? "init consent" : "init"); }));
        manager->interstitialShown.Subscribe(Event<>::Listener::FromFunction([this] { Hear("shown"); }));
        manager->interstitialClosed.Subscribe(Event<>::Listener::FromFunction([this] { Hear("closed"); }));
        return manager;
    }
    void Hear(const std::string& what) {
        // An EXPECT does not stop the function, so a notice on the wrong thread is reported and
        // still recorded.
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << what;
        heard.push_back(what);
    }
    // The fixture is constructed on the thread that runs the test body, so its id serves as the
    // main thread's.
    const std::thread::id mainThread = std::this_thread::get_id();
    Lines heard;
};

TEST_F(MediationSdkTest, NoticesReachTheListenersOnTheMainThreadAtTheEndOfTheFrame) {
    auto manager = Manager();
    EXPECT_TRUE(heard.empty()) << "the initialisation notice waits for the main-thread queue";
    Frames();
    EXPECT_EQ(heard, Lines{"init"});

    ASSERT_TRUE(manager->IsAdReady(AdType::Interstitial));
    manager->ShowAd(AdType::Interstitial);
    // The advert is on screen at once, but "shown" is still queued, so the list has not grown yet.
    EXPECT_EQ(heard, Lines{"init"});
    EXPECT_TRUE(AdsSimulator::interstitialOnScreen());
    EXPECT_FALSE(manager->IsAdReady(AdType::Interstitial)) << "the loaded one is on screen";
    Frames();
    EXPECT_EQ(heard, (Lines{"init", "shown"}));

    EXPECT_TRUE(AdsSimulator::CloseInterstitial());
    EXPECT_FALSE(AdsSimulator::CloseInterstitial()) << "nothing is on screen any more";
    Frames();
    EXPECT_EQ(heard, (Lines{"init", "shown", "closed"}));
    // Closing the advert makes another one available without any further call.
    EXPECT_TRUE(manager->IsAdReady(AdType::Interstitial));
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 1);
    // A further frame with nothing new queued would reveal a notice that is delivered twice.
    Frames();
    EXPECT_EQ(heard.size(), 3u) << "each notice arrives once";
}

TEST_F(MediationSdkTest, AListenerUnsubscribedBeforeDeliveryIsNotCalled) {
    auto manager = MediationManager::Build({});
    Frames();
    int shown = 0;
    // Kept in a variable because Unsubscribe needs the same listener that was subscribed.
    const auto listener = Event<>::Listener::FromFunction([&] { ++shown; });
    manager->interstitialShown.Subscribe(listener);
    manager->ShowAd(AdType::Interstitial);
    // Falls between ShowAd, which queues the notice, and the frame that would deliver it.
    manager->interstitialShown.Unsubscribe(listener);
    Frames();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(errors.empty()) << "an empty initialisation listener is not called";
}

TEST_F(MediationSdkTest, InitialisationIsReportedAtStartOrOnlyWhenAsked) {
    AdsSettings settings;
    settings.initializeAtStart = false;
    settings.consentRequired = true;
    // Replaces the default settings from BeforeRun, and must come before the manager is built for
    // start-up initialisation to be held back.
    AdsSimulator::Configure(settings);

    auto manager = Manager();
    Frames();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(manager->IsAdReady(AdType::Interstitial)) << "nothing loads before initialisation";
    // A show request before initialisation is dropped, not kept for later: the count stays 0.
    manager->ShowAd(AdType::Interstitial);
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 0);

    EXPECT_TRUE(AdsSimulator::ReportInitialization());
    EXPECT_FALSE(AdsSimulator::ReportInitialization()) << "reported once per run";
    Frames();
    EXPECT_EQ(heard, Lines{"init consent"});
    EXPECT_TRUE(manager->IsAdReady(AdType::Interstitial));

    // Asked before the next run's manager exists: reported as soon as it is built.
    World::Current().BeginRun();
    // The list belongs to the fixture and is not emptied by a run start, so the old notice has to
    // be removed by hand.
    heard.clear();
    // True again, because the limit of one report holds per run. The "init consent" expected below
    // also shows that the configured settings outlast the run start.
    EXPECT_TRUE(AdsSimulator::ReportInitialization());
    auto next = Manager();
    Frames();
    EXPECT_EQ(heard, Lines{"init consent"});
}

TEST_F(MediationSdkTest, ReadinessSwitchDecidesWhetherAnythingIsShown) {
    auto manager = MediationManager::Build({});
    Frames();
    // Initialisation is already done, so the switch alone accounts for the refusals that follow.
    AdsSimulator::SetInterstitialReady(false);
    EXPECT_FALSE(manager->IsAdReady(AdType::Interstitial));
    manager->ShowAd(AdType::Interstitial);
    EXPECT_FALSE(AdsSimulator::interstitialOnScreen());
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 0);

    AdsSimulator::SetInterstitialReady(true);
    manager->ShowAd(AdType::Interstitial);
    // One and not two: the request refused above is not made up for once an advert is ready.
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 1);
}

TEST_F(MediationSdkTest, BannerViewsShowWhileActiveUntilReleased) {
    auto manager = MediationManager::Build({});
    auto first = manager->GetBannerView(BannerSize::Standard());
    EXPECT_FALSE(AdsSimulator::bannerShown()) << "a new view is inactive";
    first->SetPosition(BannerPosition::TopCenter);
    first->SetActive(true);
    EXPECT_EQ(AdsSimulator::bannerPosition(), BannerPosition::TopCenter);

    // The SDK keeps a view until it is released, even one the game no longer holds.
    manager->GetBannerView(BannerSize::Standard())->SetActive(true);
    // Counts the view kept in `first` and the one whose returned handle was dropped at once.
    EXPECT_EQ(AdsSimulator::bannersOnScreen(), 2);

    first->Release();
    EXPECT_EQ(AdsSimulator::bannersOnScreen(), 1);
    first->SetActive(true);
    EXPECT_FALSE(first->onScreen()) << "a released view is not used again";
    // The second view is given no position here and is traced at TopCenter as well. Nothing
    // follows "banner hidden", so activating the released view leaves no trace line. No frame has
    // run either, which shows that the initialisation line is written without waiting for the
    // queue.
    EXPECT_EQ(ads, (Lines{"mediation manager built", "SDK initialised (consent required: false)",
                          "banner shown at TopCenter", "banner shown at TopCenter", "banner hidden"}));
}

TEST_F(MediationSdkTest, ARunStartForgetsTheSdkStateButNotTheCountersOrReadiness) {
    auto manager = MediationManager::Build({});
    Frames();
    // Gives the request counter a value other than zero, so that keeping it across the run start
    // can be told from resetting it.
    RecordAdRequest(AdType::Interstitial);
    manager->ShowAd(AdType::Interstitial);
    manager->GetBannerView(BannerSize::Standard())->SetActive(true);
    AdsSimulator::SetInterstitialReady(false);

    World::Current().BeginRun();
    EXPECT_FALSE(AdsSimulator::bannerShown());
    EXPECT_FALSE(AdsSimulator::interstitialOnScreen());
    // Still false because the switch was turned off before the run start, which leaves it alone.
    EXPECT_FALSE(AdsSimulator::interstitialReady());
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 1);
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 1);

    // With the switch on again, readiness can no longer explain the refusal; what remains is that
    // the manager belongs to the ended run.
    AdsSimulator::SetInterstitialReady(true);
    EXPECT_FALSE(manager->IsAdReady(AdType::Interstitial)) << "a manager of an ended run is dead";
    manager->ShowAd(AdType::Interstitial);
    EXPECT_EQ(AdsSimulator::interstitialsShown(), 1);
}

TEST_F(MediationSdkTest, AnInterstitialClosesByItselfAfterItsTimeOnScreen) {
    AdsSettings settings;
    settings.interstitialSeconds = 2;
    AdsSimulator::Configure(settings);
    auto manager = Manager();
    // Delivers the initialisation notice before the advert is shown, so this half second is not
    // part of its time on screen.
    World::Current().Frame(0.5f);
    manager->ShowAd(AdType::Interstitial);
    // Three frames of 0.5 s make 1.5 s, short of the 2 s set above; the fourth frame reaches 2 s
    // and closes the advert.
    for (int i = 0; i < 3; ++i) World::Current().Frame(0.5f);
    EXPECT_TRUE(AdsSimulator::interstitialOnScreen()) << "1.5 s on screen";
    World::Current().Frame(0.5f);
    EXPECT_FALSE(AdsSimulator::interstitialOnScreen());
    // "closed" is already in the list, so the notice went out in the same frame that closed the
    // advert.
    EXPECT_EQ(heard, (Lines{"init", "shown", "closed"}));
}

TEST_F(MediationSdkTest, RequestsAreCountedAndTracedWithWhatTheSdkCouldDo) {
    // Made before any manager exists, so it is traced as "SDK not started" and still counts as the
    // first of the three requests.
    RecordAdRequest(AdType::Interstitial);
    auto manager = MediationManager::Build({});
    // Each of the three requests meets a different state: no SDK, none ready, and ready. The trace
    // wording differs, but the counter rises each time.
    AdsSimulator::SetInterstitialReady(false);
    RecordAdRequest(AdType::Interstitial);
    AdsSimulator::SetInterstitialReady(true);
    RecordAdRequest(AdType::Interstitial);
    EXPECT_EQ(AdsSimulator::interstitialRequests(), 3);
    EXPECT_EQ(ads, (Lines{"interstitial requested (SDK not started)", "mediation manager built",
                          "SDK initialised (consent required: false)", "interstitial requested (none ready)",
                          "interstitial requested"}));
}

// Parsing needs no application run, so this is a plain TEST without the fixture. The lower-case
// "accepted" yields no value instead of falling back to Unknown.
TEST(ConsentStatusNames, ParseByExactName) {
    EXPECT_EQ(ParseConsentStatus("Accepted"), ConsentStatus::Accepted);
    EXPECT_EQ(ParseConsentStatus("Declined"), ConsentStatus::Declined);
    EXPECT_EQ(ParseConsentStatus("Unknown"), ConsentStatus::Unknown);
    EXPECT_EQ(ParseConsentStatus("accepted"), std::nullopt);
}

}  // namespace
}  // namespace adstest
