#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/system/date_time.h"
#include "engine/system/time_span.h"
#include "engine/text/format.h"
#include "events/event_slot.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "progress/services/singleton_resource_component.h"

class ConditionalEventsCollection;

// Renews each refreshable when its time has come, and tells the timers on screen how long they have left. It looks
// every five seconds. A day's refresh points begin at 06:00 local time; a game that was closed over several of them
// renews once. Nothing here saves.
class RefreshablesService : public SingletonResourceComponent<RefreshablesService> {
public:
    static void Describe(TypeInfo<RefreshablesService>& type);

    // The first refresh point after `last`.
    static DateTime NextRefreshPoint(DateTime last, const Refreshable& refreshable);
    // When the refreshable renews next, by the save's date of its last renewal. A date more than an hour ahead was
    // stamped by a clock set wrong: the refresh is due at once, and stamps it anew with today's, so that a wrong clock
    // costs at most a day. Within the hour, as when a summer hour ends, the timetable goes on from that date.
    static DateTime NextRefreshOf(const Refreshable& refreshable);

    // A listener lasts until its validator is voided. Registering checks everything at once, so a new timer gets its
    // first tick, and an overdue refresh happens, before the call returns.
    void RegisterToRefresh(ConditionalEventsCollection& validator, Action<Refreshable> onRefresh);
    // The time left is negative in the tick that comes just before a refresh.
    void RegisterToTick(ConditionalEventsCollection& validator, Action<Refreshable, TimeSpan> onTick);

    void CheckAll();
    // Renews it and begins a new period.
    void Refresh(const Refreshable& refreshable);
    // Renews it as a manual refresh, which is counted and leaves the timetable alone.
    void Increment(const Refreshable& refreshable);
    void RefreshAll();

    // Puts the time left, in the player's language, in the place of the format's {0}.
    std::string Format(const std::string& format, TimeSpan left) const;
    // The refreshable's own format for that.
    std::string GetRefreshableLocalizedLabel(const Refreshable& refreshable) const;

private:
    void SubSetup() override;
    void Update() override;
    void ReadTimerPatterns();
    void Renew(const Refreshable& refreshable, bool reset);

    std::string _patrolsId;
    std::string _marketId;
    std::string _dailyQuestsId;

    EventSlot<Refreshable> _onRefresh;
    EventSlot<Refreshable, TimeSpan> _onTick;
    float _timer = 0;
    std::string _localizedTimerHours;
    std::string _localizedTimerMinutes;
    std::string _localizedTimerSeconds;
};
