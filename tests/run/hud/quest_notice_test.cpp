/*
 * Shows a quest notice during a run at three screen shapes and checks that it appears in the upper
 * half without covering the pause button or the status panel. SetUp places the notice canvas
 * beside the HUD, PlayNotice plays a new copy of its model for each size, and RectOf measures
 * where things ended up.
 */
#include "engine/graphics/screen.h"
#include "meta/quests/main_quests_manager.h"
#include "meta/quests/quest_button.h"
#include "run/hud/hud_test.h"

namespace {

// The notices on their own canvas, as the menu leaves them for the run.
class QuestNoticeInARun : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Build(R"({"template": "menu/quest_notices", "name": "MainQuests",
                  "components": {"MainQuestsManager": {"_questNotification": "Area/Notice"}}})");
        Step();
        MainQuestsManager::Instance()->UnlockMainQuests();
    }
    static void PlayNotice() {
        const auto model = FindObject("MainQuests/Area/Notice", Search::IncludeInactive)->GetComponent<QuestButton>();
        // The copy goes under the model's own parent, which gives it the path ending in
        // Notice(Clone) that the test looks up.
        const Ref<QuestButton> notice = Instantiate(model, model->Owner().Parent());
        notice->SetQuest(GlobalStatsManager::AllMainQuests().front(), QuestType::Main, true);
        QuestButton::PlayNotice(notice);
    }
    static Rect RectOf(std::string_view path) { return RectTransform::Of(*FindObject(path))->WorldRect(); }
};

TEST_F(QuestNoticeInARun, ComesDownBelowTheTopControlsOfTheHud) {
    StartQuietStage();
    for (const Vec2Int& size : {Vec2Int{1280, 720}, Vec2Int{1024, 768}, Vec2Int{1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(size);
        Step(2);
        PlayNotice();
        Run(0.8f);
        const Rect notice = RectOf("MainQuests/Area/Notice(Clone)");
        // y grows upwards: at 1280x720 the upper edge of the notice must lie above 360.
        EXPECT_GT(notice.y + notice.height, size.y / 2.f) << "it is in sight, at the top";
        for (const char* control : {"Pause/Safe/Open", "Controls/Safe/Status"}) {
            EXPECT_FALSE(notice.Overlaps(RectOf(control))) << control;
        }
        // Opening the menu shows that the button can still be reached, and the 3 seconds let this
        // notice go before the next size looks up its own by the same path.
        Play("tap Pause/Safe/Open\nuntil shown Menu/Window/Resume within 1\ntap Menu/Window/Resume\nwait 3");
    }
}

}  // namespace
