/*
 * Guards each one-off event with its stored flag and sets up the timer that reports the play-time
 * milestones. The timer calls back into SendTimeSpend and SavePlayingTime, so storage and sending
 * stay behind this class.
 */
#include "game/analytics/CustomAnalyticsService.h"

#include "game/analytics/CustomAnalyticsSaveBuffer.h"
#include "game/analytics/CustomAnalyticsSender.h"
#include "platform/core/GameObject.h"

namespace CustomAnalytics {
namespace {

// The send runs on by itself; the flag is stored at once, whatever becomes of it.
template <NamedEnum E>
void SendOnce(E e) {
    if (CustomAnalyticsSaveBuffer::IsHasSendEvent(e)) return;
    CustomAnalyticsSender::SendAnalytics(e);
    CustomAnalyticsSaveBuffer::SaveSendEvent(e);
}

}  // namespace

// The order matters: the timer waits for entries one after another, and the last entry decides
// whether a timer is made at all.
const std::vector<CustomAnalyticsSpendTimer::TimeSpends> CustomAnalyticsService::TimeSpendsList{
    {300, AnalyticTimeSpendEvent::Timespend_5_min},
    {600, AnalyticTimeSpendEvent::Timespend_10_min},
    {1800, AnalyticTimeSpendEvent::Timespend_30_min},
};

void CustomAnalyticsService::InitializeAnalytics() {
    // The final flag can stand for the whole list because the timer reaches the milestones in
    // order.
    if (CustomAnalyticsSaveBuffer::IsHasSendEvent(TimeSpendsList.back().AnalyticTimeSpendEvent)) return;
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("CustomAnalyticsSpendTimer");
    engine::DontDestroyOnLoad(*holder);
    engine::Ref<CustomAnalyticsSpendTimer> timer = holder->AddComponent<CustomAnalyticsSpendTimer>();
    // Until this call the new timer has no milestones and its Update does nothing.
    timer->SetTimeSpends(TimeSpendsList, CustomAnalyticsSaveBuffer::GetPlayingTime());
}

void CustomAnalyticsService::SendTimeSpend(AnalyticTimeSpendEvent e) { SendOnce(e); }

void CustomAnalyticsService::SendCompleteEscapeFromHomeStep(EscapeFromHomeAnalyticEvent e) { SendOnce(e); }

void CustomAnalyticsService::SavePlayingTime(float playingTime) { CustomAnalyticsSaveBuffer::SavePlayingTime(playingTime); }

}  // namespace CustomAnalytics
