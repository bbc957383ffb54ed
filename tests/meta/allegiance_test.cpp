/*
 * Checks three allegiance displays, each built from its template as the only child of a plain
 * screen. A test first calls Show, which settles the rank tutorial and registers a message router
 * before the widget is built. It then changes the save's currencies or calls the tooltip directly,
 * and steps frames or plays a short script of taps. Results are read back from what a player would
 * see: label texts, whether an object exists, and how opaque the currencies are.
 */
#include "drive/driver.h"
#include "engine/core/message_router.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "meta/allegiance/allegiance_bar_tooltip.h"
#include "meta/allegiance/allegiance_requirement_tooltip.h"
#include "progress/save/save_records.h"
#include "run/messages.h"
#include "support/game_test.h"

namespace {

// The ranks begin at 0, 150, 350 and 600 allegiance.
class AllegianceDisplays : public GameTest {
protected:
    void Show(const std::string& widget) {
        // The rank's tutorial, which a hiding bar asks for, pauses the game until it is closed.
        Save().Tutorials().Consume("velmarRank");
        ServiceRegistry::RegisterSingleton<MessageRouter>();
        // The raw text stops inside the template's name, so the argument completes it and the
        // plain literal closes the quote, the child, the list and the root: "gain" gives
        // "allegiance/gain".
        Build(R"({"template": "ui/screen", "children": [{"template": "allegiance/)" + widget + "\"}]}");
        Step();
    }
    void Play(std::string_view script) { Driver(App()).RunScript(script); }
    static std::string TextAt(std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); }

    bool CurrenciesShow() {
        // Lets 0.4 seconds pass first, so that a fade has time to cross the half-opacity mark;
        // calling this therefore moves the game on.
        Run(0.4f);
        return FindObject("Bar/Bounty")->GetComponent<CanvasGroup>()->Alpha() > 0.5f;
    }
};

TEST_F(AllegianceDisplays, TheGainBarFillsRankByRankAndThenHides) {
    // 100 + 300 = 400 passes the thresholds 150 and 350 and ends 50 into rank 3, whose span is 600
    // - 350 = 250. 200 + 150 lands exactly on 350, which already counts as rank 3 with 0 points.
    const struct {
        int before, gain;
        std::vector<std::string> ranks;
        std::string points;
    } cases[] = {{100, 300, {"1", "2", "3"}, "50 / 250"}, {200, 150, {"2", "3"}, "0 / 250"}, {160, 0, {"2"}, "10 / 200"}};

    Show("gain");
    for (const auto& [before, gain, expectedRanks, expectedPoints] : cases) {
        // The save already holds the total including the gain, while the bar is told only the gain
        // and must begin at the earlier amount.
        Save().SetCurrency(ECurrencyType::Allegiance, before + gain);
        FindComponent<AllegianceBarTooltip>()->Show(gain, true, 0);
        Step(2);
        std::vector<std::string> ranks;
        std::string points;
        // Ends when the panel disappears, or after 600 frames so that a bar that stays cannot hang
        // the test; the last check tells the two apart.
        for (int frame = 0; frame < 600 && FindObject("AllegianceGain/Panel"); ++frame, Step()) {
            // Notes a rank only when the label changes, so a rank shown over many frames is listed
            // once and a skipped one is missing.
            if (ranks.empty() || ranks.back() != TextAt("Rank/Label")) ranks.push_back(TextAt("Rank/Label"));
            points = TextAt("Bar/Label");
        }
        EXPECT_EQ(ranks, expectedRanks);
        EXPECT_EQ(points, expectedPoints);
        EXPECT_FALSE(FindObject("AllegianceGain/Panel"));
    }
}

TEST_F(AllegianceDisplays, TheHeaderFollowsTheSaveAndTucksItsCurrenciesAwayOnTheMainScreenOnly) {
    Show("header");
    Save().SetCurrency(ECurrencyType::HardCurrency, -5);
    GlobalStatsManager::ReceiveCurrency(ECurrencyType::Allegiance, 170);
    // The balance of -5 is shown as 0.
    EXPECT_EQ(TextAt("Runes/Label"), "0");
    EXPECT_EQ(TextAt("Bar/Rank/Label"), "2");
    EXPECT_FALSE(CurrenciesShow());

    Play("tap Bar/Rank\nexpect text RankBar/Bar/Label \"20 / 200\"");
    EXPECT_TRUE(CurrenciesShow());
    Play("tap Bar/Rank\nuntil gone RankPanel");
    EXPECT_FALSE(CurrenciesShow());

    // Away from the main screen, opening and closing the rank panel must leave the currencies in
    // view; coming back tucks them away again without a tap.
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::market});
    Play("tap Bar/Rank\ntap RankPanel\nuntil gone RankPanel");
    EXPECT_TRUE(CurrenciesShow());
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::market, EMenuScreen::main});
    EXPECT_FALSE(CurrenciesShow());
}

TEST_F(AllegianceDisplays, TheLockNamesTheRankAsThePlayerCountsIt) {
    Show("requirement");
    // Ranks count from 0 in code and from 1 on screen, so 4 is shown as rank 5.
    FindComponent<AllegianceRequirementTooltip>(Search::IncludeInactive)->Show(4, true, false);
    EXPECT_EQ(TextAt("Window/Label"), "Reach Velmar rank 5 to patrol this area.");
    Play("wait 0.3\ntap RankRequirement\nuntil gone RankRequirement");
}

}  // namespace
