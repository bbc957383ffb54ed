/*
 * Drives the renewal of refreshables from the date each one has in the save. Update and the two
 * Register methods lead to CheckAll, which compares each next refresh point with the clock, ticks
 * the listeners and calls Refresh on what is overdue. Refresh and Increment both end in Renew,
 * which deals with the patrols, market or quests concerned, updates the save and then tells the
 * listeners. Apart from the check timer, no timing state is held here.
 */
#include "progress/refreshables/refreshables_service.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "events/conditional_events_collection.h"
#include "events/event_validator.h"
#include "events/references/reference_holder.h"
#include "meta/market/market_screen_manager.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/quests_screen.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/player_save.h"
#include "progress/services/strings.h"
#include "utils/localization/rosetta_stone.h"

namespace {

constexpr float CHECK_INTERVAL = 5;
constexpr int FIRST_REFRESH_HOUR = 6;

}  // namespace

REGISTER_TYPE(RefreshablesService) {
    BASE(SingletonResourceComponent<RefreshablesService>);
    FIELD(_patrolsId);
    FIELD(_marketId);
    FIELD(_dailyQuestsId);
}

// With 5 refreshes a day the step is 24 / 5 = 4 hours, so the points are 06:00, 10:00, 14:00,
// 18:00 and 22:00, and the night lasts 8 hours. After a renewal at 23:00 no point of that day is
// left, and the result is 06:00 on the next.
DateTime RefreshablesService::NextRefreshPoint(DateTime last, const Refreshable& refreshable) {
    const DateTime first = last.Date().AddHours(FIRST_REFRESH_HOUR);
    const int points = std::max(refreshable.RefreshsPerDay, 1);
    // Whole hours: what does not divide evenly makes the night longer.
    const int step = 24 / points;
    for (int i = 0; i < points; ++i) {
        // The comparison is strict: a renewal stamped exactly at 14:00 moves on to the following
        // point, where it would otherwise be due again at once.
        if (const DateTime point = first.AddHours(i * step); last < point) return point;
    }
    return first.AddDays(1);
}

void RefreshablesService::SubSetup() {
    // The patterns are read again each time this event fires, and once right below, so that Format
    // has them before the first event.
    RosettaStone::CurrentInterpreter().OnReferenceSet().Register(Bind(this, &RefreshablesService::ReadTimerPatterns));
    ReadTimerPatterns();
}

void RefreshablesService::ReadTimerPatterns() {
    _localizedTimerHours = RosettaStone::GetText(Strings::TIMER_HOURS);
    _localizedTimerMinutes = RosettaStone::GetText(Strings::TIMER_MINUTES);
    _localizedTimerSeconds = RosettaStone::GetText(Strings::TIMER_SECONDS);
}

void RefreshablesService::Update() {
    _timer += Time::Delta();
    if (_timer < CHECK_INTERVAL) return;
    // The overshoot is dropped: 5.3 becomes 0, not 0.3. Checks are therefore never less than the
    // interval apart.
    _timer = 0;
    // The service outlives a change of profile, during which there may be no save.
    if (GlobalStatsManager::LoadedSave()) CheckAll();
}

// The check ticks all tick listeners, not just a new one. It does not ask first whether a save is
// loaded, as Update does, so the caller must have one.
void RefreshablesService::RegisterToRefresh(ConditionalEventsCollection& validator, Action<Refreshable> onRefresh) {
    _onRefresh.Register(Validated(validator, std::move(onRefresh)));
    CheckAll();
}

void RefreshablesService::RegisterToTick(ConditionalEventsCollection& validator, Action<Refreshable, TimeSpan> onTick) {
    _onTick.Register(Validated(validator, std::move(onTick)));
    CheckAll();
}

DateTime RefreshablesService::NextRefreshOf(const Refreshable& refreshable) {
    const DateTime now = DateTime::Now();
    const DateTime last = GlobalStatsManager::GetPlayerSave().Refreshables().GetLastSavedTimeOf(refreshable.Id);
    // The result lies just before now, because CheckAll refreshes only when the time left is below
    // zero; now itself could leave exactly zero.
    if (last > now.AddHours(1)) return now - TimeSpan(1);
    return NextRefreshPoint(last, refreshable);
}

void RefreshablesService::CheckAll() {
    for (const Refreshable& refreshable : RefreshablesConfiguration::Instance()->Refreshables) {
        const TimeSpan left = NextRefreshOf(refreshable) - DateTime::Now();
        _onTick.Trigger(refreshable, left);
        // The refresh stamps the save with the current time, which moves the next point into the
        // future. Listeners hear the new time left at the following check, not here.
        if (left < TimeSpan()) Refresh(refreshable);
    }
}

void RefreshablesService::Refresh(const Refreshable& refreshable) { Renew(refreshable, true); }

void RefreshablesService::Increment(const Refreshable& refreshable) { Renew(refreshable, false); }

void RefreshablesService::RefreshAll() {
    for (const Refreshable& refreshable : RefreshablesConfiguration::Instance()->Refreshables) Refresh(refreshable);
}

void RefreshablesService::Renew(const Refreshable& refreshable, bool reset) {
    PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    if (refreshable.Id == _patrolsId) {
        GlobalStatsManager::RefreshPatrols();
    } else if (refreshable.Id == _marketId) {
        // A stock renewed before the player's eyes is no news.
        if (!MarketScreenManager::IsOpened()) save.GetMiscSaveInfo().HasViewedMarket = false;
    } else if (refreshable.Id == _dailyQuestsId) {
        // The new quests come in before the player's eyes.
        if (!QuestsScreen::IsOpened()) save.GetDailyQuestStats().Unview();
    }

    // The save is updated before the listeners are told, so they find the old draw and purchases
    // gone. It also means that a listener which registers another, and so runs CheckAll again,
    // does not find this refresh still overdue.
    if (reset) {
        save.Refreshables().ResetRefreshable(refreshable.Id);
    } else {
        save.Refreshables().IncrementRefreshCount(refreshable.Id);
    }
    _onRefresh.Trigger(refreshable);
}

std::string RefreshablesService::Format(const std::string& format, TimeSpan left) const {
    // The global Format needs its :: because this method's name hides it. Seconds are left out
    // here: 1 hour, 5 minutes and 40 seconds gives "01" and "05".
    if (left.Hours() > 0)
        return ::Format(format,
                        ::Format(_localizedTimerHours, ToText(left.Hours(), "00"), ToText(left.Minutes(), "00")));
    if (left.Minutes() > 0) return ::Format(format, ::Format(_localizedTimerMinutes, left.Minutes()));
    // One is added so that the last moment shows 1 rather than 0; 59 whole seconds left show as
    // 60.
    return ::Format(format, ::Format(_localizedTimerSeconds, left.Seconds() + 1));
}

std::string RefreshablesService::GetRefreshableLocalizedLabel(const Refreshable& refreshable) const {
    // The bare placeholder makes Format return the time left with no words around it.
    if (!refreshable.Exists() || refreshable.RefreshLocalizationId.empty()) return "{0}";
    return RosettaStone::GetText(refreshable.RefreshLocalizationId);
}
