/*
 * Checks the widget that doubles rewards, which allows three uses a day. Uses are counted in the
 * save's refreshables under "doubleRewards", and each test sets that count before it builds the
 * widget, then steps a frame and reads the button, the amount left and the countdown. The count
 * must therefore be in place before Widget is called.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "meta/market/double_rewards_widget.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/player_save.h"
#include "support/game_test.h"

namespace {

class DoubleRewards : public GameTest {
protected:

    Ref<DoubleRewardsWidget> Widget() {
        _screen = Build(R"({ "template": "ui/screen", "children": [{ "template": "end/double_rewards" }] })");
        return _screen->GetComponentInChildren<DoubleRewardsWidget>();
    }
    Ref<SceneObject> _screen;
    static RefreshSave& Uses() { return GlobalStatsManager::GetPlayerSave().Refreshables(); }
};

TEST_F(DoubleRewards, TheLastUseOfTheDayIsSpentOnceAndThenOnlyTheSoundPlays) {
    // Two of the three uses are gone before the widget is built, so one is left.
    Uses().IncrementRefreshCount("doubleRewards");
    Uses().IncrementRefreshCount("doubleRewards");
    const auto widget = Widget();
    Step();
    EXPECT_TRUE(widget->DoubleRewardsButton->Owner().IsActive());
    EXPECT_EQ(widget->DoubleAvailableAmount->ShownText(), "1");
    // English puts {1}, the number, before {0}, the caption: "1 doubles left today".
    EXPECT_LT(widget->DoubleAvailableAmount->Owner().Position().x, widget->DoubleAvailable->Owner().Position().x);

    int clicks = 0;
    widget->OnDoubleRewardsClicked().AddListener([&] { ++clicks; });
    widget->Handle_ClickDoubleRewards();
    // The second click finds no use left: the listener is not called again and the count stays at
    // 3, not 4.
    widget->Handle_ClickDoubleRewards();
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Uses().GetRefreshCount("doubleRewards"), 3);
    EXPECT_EQ(widget->DoubleAvailableAmount->ShownText(), "0");
    EXPECT_FALSE(widget->DoubleRewardsButton->Owner().IsActive());
    EXPECT_TRUE(widget->RemainingDoubleRewards->IsActive());
}

TEST_F(DoubleRewards, WithNoUseLeftTheWidgetCountsDownToTheNextDay) {
    for (int use = 0; use < 3; ++use) Uses().IncrementRefreshCount("doubleRewards");
    const auto widget = Widget();
    Step();
    EXPECT_FALSE(widget->DoubleRewardsButton->Owner().IsActive());
    EXPECT_TRUE(widget->RemainingDoubleRewards->IsActive());
    // The hours and minutes are joined by a no-break space, so a plain space here would not match.
    EXPECT_EQ(widget->RemainingTimer->ShownText(), "More in 20h\u00a000m");
}

}  // namespace
