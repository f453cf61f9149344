#include "game/register.h"

#include "platform/app/PlatformTypes.h"

// Each game class has one registration function at the end of its source file (its scene-facing
// surface). They are listed here by subsystem; a class registers after the classes it derives from.
// -- registration functions --
// missions
void RegisterTimeing();
void RegisterTime_Mission();
void RegisterMission_Start_Trigger();
void RegisterRacing_Mission();
void RegisterTextTimer();
// ads
void RegisterGadsmeAdsManager();
void RegisterGadsmeHolder();
void RegisterAdsSystem();
void RegisterShowAdsByTimerService();
void RegisterMyAdsCall();
void RegisterMyAd();
// framework
void RegisterTriggerEventsHandler();
void RegisterTriggerEventsHandler3D();
void RegisterTriggerEventsHandler2D();
void RegisterTrigger();
void RegisterGameUITask();
void RegisterGameTaskManager();
void RegisterMapRegion();
void RegisterMapRegionsController();
void RegisterLanguage();
void RegisterLanguageInitializer();
void RegisterTextByLanguage();
void RegisterLanguage_2();
// vehicles
void RegisterHeliMovementScript();
void RegisterElisaScript();
void RegisterCameraScript();
void RegisterHelicopter();
// economy
void RegisterPoint();
void RegisterSaveSystem();
// story
void RegisterMission_Script();
// flow
void RegisterLoadMianqamic();
void RegisterStartAppBackPlugin();
void RegisterLoadController();
void RegisterTapToContinue();
void RegisterAdditiveLoad();
void RegisterPizza();
// analytics
void RegisterAnalyticTimeSpendEvent();
void RegisterEscapeFromHomeAnalyticEvent();
void RegisterCustomAnalyticsSpendTimer();
void RegisterFirebaseInitializer();

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterPlatformTypes();
    // -- registration calls --
    // missions
    RegisterTimeing();
    RegisterTime_Mission();
    RegisterMission_Start_Trigger();
    RegisterRacing_Mission();
    RegisterTextTimer();
    // analytics
    RegisterAnalyticTimeSpendEvent();
    RegisterEscapeFromHomeAnalyticEvent();
    RegisterCustomAnalyticsSpendTimer();
    RegisterFirebaseInitializer();
    // ads
    RegisterGadsmeAdsManager();
    RegisterGadsmeHolder();
    RegisterAdsSystem();
    RegisterShowAdsByTimerService();
    RegisterMyAdsCall();
    RegisterMyAd();
    // framework
    RegisterTriggerEventsHandler();
    RegisterTriggerEventsHandler3D();
    RegisterTriggerEventsHandler2D();
    RegisterTrigger();
    RegisterGameUITask();
    RegisterGameTaskManager();
    RegisterMapRegion();
    RegisterMapRegionsController();
    RegisterLanguage();
    RegisterLanguageInitializer();
    RegisterTextByLanguage();
    RegisterLanguage_2();
    // vehicles
    RegisterHeliMovementScript();
    RegisterElisaScript();
    RegisterCameraScript();
    RegisterHelicopter();
    // economy
    RegisterPoint();
    RegisterSaveSystem();
    // story
    RegisterMission_Script();
    // flow
    RegisterLoadMianqamic();
    RegisterStartAppBackPlugin();
    RegisterLoadController();
    RegisterTapToContinue();
    RegisterAdditiveLoad();
    RegisterPizza();
}
