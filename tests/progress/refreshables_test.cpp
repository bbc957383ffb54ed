/*
 * Checks when timed offers renew and what a manual refresh costs. A refreshable's last stamp and
 * its refreshes per day give the next point in time; the service compares that point with the
 * clock and calls those who registered. The tests move the clock with ShiftClock, let the game run
 * briefly and look at the ids collected in events. Times in the tests follow from the start at
 * 10:00 and from the points of the day, which begin at 06:00.
 */
#include "events/conditional_events_collection.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/progress_test.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "progress/refreshables/refreshables_service.h"

namespace {

TEST(Timetable, FindsTheNextPointFromSixInTheMorning) {
    const auto today = [](int hour, int minute = 0) { return DateTime(2026, 1, 31, hour, minute); };
    const DateTime tomorrow(2026, 2, 1, 6);
    // The points lie 24 / n whole hours apart, n of them, starting at 06:00. For 3 they are 6, 14
    // and 22 o'clock, so 9:30 leads to 14:00. For 5 the gap is 4 hours and the last point is
    // 22:00, after which comes the next morning. A point itself leads on to the following one:
    // 6:00 gives tomorrow, not 6:00 again. With 0 or 25 a day, only 06:00 remains.
    const std::tuple<int, DateTime, DateTime> cases[] = {{0, today(9, 30), tomorrow},
                                                         {1, today(5, 59), today(6)},
                                                         {1, today(6), tomorrow},
                                                         {2, today(9, 30), today(18)},
                                                         {3, today(9, 30), today(14)},
                                                         {4, today(0, 30), today(6)},
                                                         {4, today(23), today(23).AddHours(1)},
                                                         {5, today(18), today(22)},
                                                         {5, today(22), tomorrow},
                                                         {25, today(9), tomorrow}};
    for (const auto& [perDay, last, next] : cases) {
        const Refreshable refreshable{"id", perDay, 0, ""};
        EXPECT_EQ(RefreshablesService::NextRefreshPoint(last, refreshable).ToString(), next.ToString())
            << perDay << " after " << last.ToString();
    }
}

// The game starts at 10:00.
class Refreshables : public ProgressTest {
protected:
    Refreshables() {
        // The store renews at 06:00 and 18:00, which is 8 hours after the start. The daily quests
        // give no number and so renew at 06:00 only, 20 hours after the start.
        WriteAsset("data/Collections/Refreshables Configuration.json", R"({ "type": "RefreshablesConfiguration",
            "Refreshables": [{ "Id": "store", "RefreshsPerDay": 2, "FreeUsesPerDay": 1 }, { "Id": "dailyQuests" }],
            "RefreshCost": [{ "Value": 7 }] })");
    }

    void SetUp() override {
        // The base class has to set up first: the service is asked for only after that.
        ProgressTest::SetUp();
        RefreshablesService::Instance()->RegisterToRefresh(
            validator, [this](const Refreshable& renewed) { events.push_back(renewed.Id); });
    }

    // What is renewed when the clock moves and the service next looks.
    std::vector<std::string> After(double hours) {
        Application::ShiftClock(TimeSpan::FromHours(hours).Ticks());
        // Long enough for the service to look at the clock again; a shift alone does not renew
        // anything.
        Run(5.1f);
        // Hands over the events and empties the list, so each call reports only what it caused
        // itself.
        return std::exchange(events, {});
    }

    ConditionalEventsCollection validator;
    std::vector<std::string> events;
};

TEST_F(Refreshables, RenewOnceWhenDueHoweverLongTheGameWasClosed) {
    Save().GetMiscSaveInfo().HasViewedMarket = true;
    Save().GetDailyQuestStats().View();
    Save().Refreshables().AddBoughtId("store", "scrap");
    // 7.9 hours after 10:00 it is 17:54, just short of the store's point at 18:00; the next 0.2
    // hours pass it.
    EXPECT_THAT(After(7.9), IsEmpty());

    EXPECT_THAT(After(0.2), ElementsAre("store"));
    EXPECT_FALSE(Save().Refreshables().HasAlreadyBought("store", "scrap"));
    EXPECT_FALSE(Save().GetMiscSaveInfo().HasViewedMarket);
    EXPECT_TRUE(Save().GetDailyQuestStats().IsViewed());

    // Thirty days hold many points, but each refreshable is renewed once and then stamped with the
    // present.
    EXPECT_THAT(After(24 * 30), ElementsAre("store", "dailyQuests"));
    EXPECT_FALSE(Save().GetDailyQuestStats().IsViewed());
    EXPECT_THAT(After(0), IsEmpty());
    // Once the validator is void the callback is no longer called, although two days would have
    // renewed both.
    validator.Void();
    EXPECT_THAT(After(48), IsEmpty());
}

// A clock set wrong costs at most a day: what was stamped while it was ahead, even by a year, renews as soon as the
// clock is right again, stamped anew with the true date, from which the days go on as before. A clock set back by
// days renews at once too; one set back by an hour, as at the end of a summer hour, gives nothing.
TEST_F(Refreshables, AClockSetWrongCostsAtMostADay) {
    EXPECT_THAT(After(24 * 365), ElementsAre("store", "dailyQuests"));
    EXPECT_THAT(After(-24 * 365), ElementsAre("store", "dailyQuests")) << "back on the true date";
    EXPECT_THAT(After(0), IsEmpty());
    EXPECT_THAT(After(8.1), ElementsAre("store"));
    EXPECT_THAT(After(24), ElementsAre("store", "dailyQuests"));
    // The clock goes from 18:06 back to 18:06 three days earlier, and both are stamped with that
    // time. One hour back makes it 17:06, slightly before the stamp, and nothing happens. Another
    // 12.8 hours lead to 05:54, and the last 0.2 hours pass 06:00.
    EXPECT_THAT(After(-72), ElementsAre("store", "dailyQuests"));
    EXPECT_THAT(After(-1), IsEmpty());
    EXPECT_THAT(After(12.8), IsEmpty());
    EXPECT_THAT(After(0.2), ElementsAre("store", "dailyQuests"));
}

TEST_F(Refreshables, ANewTimerTicksAtOnceAndBeforeTheRefresh) {
    Application::ShiftClock(TimeSpan::FromHours(9).Ticks());
    RefreshablesService::Instance()->RegisterToTick(validator, [this](const Refreshable& refreshable, TimeSpan left) {
        events.push_back(refreshable.Id + " " + left.ToString());
    });
    // At 19:00 the store is an hour overdue, and the daily quests have 11 hours to go. Both
    // callbacks write to the same list, which makes their order visible: the tick with the
    // negative time comes first, then the renewal.
    EXPECT_THAT(events, ElementsAre("store -01:00:00", "store", "dailyQuests 11:00:00"));
}

TEST_F(Refreshables, ManualRefreshesAreCountedUntilTheNextTimedOne) {
    const RefreshablesConfiguration& configuration = *RefreshablesConfiguration::Instance();
    const auto entry = Save().Refreshables().Find("store");
    // A copy, because entry refers to the live record, which the refreshes below change.
    const RefreshableSave before = *entry;
    // Moves the time on, so that an unchanged DateNumber really shows that manual refreshes do not
    // stamp a new date.
    Application::ShiftClock(TimeSpan::FromHours(1).Ticks());
    EXPECT_TRUE(configuration.HasFreeUses("store"));
    for (int i = 0; i < 2; ++i) RefreshablesService::Instance()->Increment(configuration.Get("store"));
    EXPECT_EQ(entry->RefreshCount, 2);
    // One free use a day and two refreshes give 0, not -1.
    EXPECT_EQ(configuration.GetCurrentAvailableFreeUses("store"), 0);
    EXPECT_NE(entry->Seed, before.Seed);
    EXPECT_EQ(entry->DateNumber, before.DateNumber);

    EXPECT_EQ(configuration.GetCost(0, false).Value, 7);
    // The cost table has a single entry; beyond its end the refresh is blocked instead of costing
    // the last price again.
    EXPECT_TRUE(configuration.GetCost(1, false).IsBlocked);
    EXPECT_THAT(configuration.GetCost(1, true), FieldsAre(false, false, 0, ECurrencyType::HardCurrency));
    // 11:00 plus 8 hours is past 18:00, so the timed renewal sets the count back.
    After(8);
    EXPECT_TRUE(configuration.HasFreeUses("store"));
}

TEST_F(Refreshables, TheTimeLeftIsShownInItsLargestUnit) {
    // 3900 seconds are one hour and five minutes. The hours and minutes are joined by a
    // non-breaking space, so that a line break cannot part them.
    for (const auto& [seconds, text] :
         {std::pair{3900, "in 01h\u00a005m"}, {26 * 3600, "in 02h\u00a000m"}, {61, "in 1m"}, {59, "in 60s"}}) {
        EXPECT_EQ(RefreshablesService::Instance()->Format("in {0}", TimeSpan::FromSeconds(seconds)), text);
    }
}

}  // namespace
