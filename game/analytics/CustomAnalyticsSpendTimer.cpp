/*
 * Compares total play time, stored plus current run, with one milestone at a time and hands each
 * one reached to the service. The index moves forward until the last milestone, when the component
 * destroys itself and OnDestroy stores the total. The index starts at 0 on a new timer, so
 * milestones from earlier launches are passed again and the service's sent flags stop repeats.
 */
#include "game/analytics/CustomAnalyticsSpendTimer.h"

#include "game/analytics/CustomAnalyticsService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace CustomAnalytics {

void CustomAnalyticsSpendTimer::SetTimeSpends(const std::vector<TimeSpends>& list, float savedTime) {
    // A list already present is kept, but the saved time is replaced on every call.
    if (_checkTimeSpends.empty()) _checkTimeSpends = list;
    _currentTime = savedTime;
}

// One milestone per frame: a launch that starts past several of them reaches each in its own frame.
void CustomAnalyticsSpendTimer::Update() {
    if (_checkTimeSpends.empty()) return;
    // Assigned, not added up: the clock already counts from application start, so summing it each
    // frame would count time repeatedly.
    _currentUnscaledTime = engine::Time::realtimeSinceStartup;
    const TimeSpends& milestone = _checkTimeSpends.at(static_cast<size_t>(_currentCheckTimeSpendIndex));
    // With 250 s stored, the 300 s milestone is reached once this run has lasted 50 s, as equality
    // passes.
    if (_currentUnscaledTime + _currentTime < milestone.Seconds) return;
    CustomAnalyticsService::SendTimeSpend(milestone.AnalyticTimeSpendEvent);
    if (static_cast<size_t>(_currentCheckTimeSpendIndex) + 1 >= _checkTimeSpends.size())
        engine::Destroy(*this);
    else
        ++_currentCheckTimeSpendIndex;
}

void CustomAnalyticsSpendTimer::OnDestroy() {
    // If no frame has run with a milestone list, the second term is 0 and the stored time is
    // written back unchanged.
    CustomAnalyticsService::SavePlayingTime(_currentTime + _currentUnscaledTime);
}

}  // namespace CustomAnalytics

// The milestone list is set by the service in code; its enumeration registers first.
void RegisterCustomAnalyticsSpendTimer() {
    using CustomAnalytics::CustomAnalyticsSpendTimer;
    using TimeSpends = CustomAnalyticsSpendTimer::TimeSpends;
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    r.RegisterRecord<TimeSpends>("TimeSpends")
        .Field("Seconds", &TimeSpends::Seconds)
        .Field("AnalyticTimeSpendEvent", &TimeSpends::AnalyticTimeSpendEvent);
    r.RegisterComponent<CustomAnalyticsSpendTimer>("CustomAnalyticsSpendTimer")
        .Field("_checkTimeSpends", &CustomAnalyticsSpendTimer::_checkTimeSpends)
        .Field("_currentCheckTimeSpendIndex", &CustomAnalyticsSpendTimer::_currentCheckTimeSpendIndex)
        .Field("_currentTime", &CustomAnalyticsSpendTimer::_currentTime)
        .Field("_currentUnscaledTime", &CustomAnalyticsSpendTimer::_currentUnscaledTime);
}
