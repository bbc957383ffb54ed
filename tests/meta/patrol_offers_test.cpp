/*
 * Checks how a day's patrol offers are drawn, named, shown and turned into stages, using a small
 * catalogue written for the purpose. The fixtures write their assets in their constructors, before
 * the game reads them, and the tests then refresh the patrols and inspect the resulting list. Each
 * difficulty rank has its own entry in the list of catalogues, so a derived fixture changes what
 * can be offered by writing that list again.
 */
#include "engine/ui/image.h"
#include "meta/patrols/patrol_button.h"
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrol_instance_list.h"
#include "progress/progress_test.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/stages/stage_data.h"
#include "run/loot/display/loot_display.h"
#include "utils/localization/rosetta_stone.h"

namespace {

// A catalogue whose area 0 holds three, four and two offers by rarity, and whose area 1, closed, holds more.
class PatrolOffers : public ProgressTest {
protected:
    PatrolOffers() {
        // Entries inherit through "extends" and override single fields: D takes everything from A
        // but its rarity, and E, F and G take that rarity from D. A itself turns off the
        // repeatable flag of Rounds, so all its descendants are single offers.
        WriteAsset("data/Board.json", R"({ "entries": {
            "Mission": { "type": "PatrolData", "_stages": ["Stages/Planet/Planet02"], "_enemySetOverrides": ["EnemySets/Planet/Mite"] },
            "Rounds": { "type": "PatrolConfig", "_area": "planet", "_isRepeatable": true, "_patrol": "Board/Mission", "_reward": {} },
            "A": { "extends": "Board/Rounds", "_isRepeatable": false }, "B": { "extends": "Board/A" }, "C": { "extends": "Board/A" },
            "D": { "extends": "Board/A", "_rarity": 1 }, "E": { "extends": "Board/D" }, "F": { "extends": "Board/D" },
            "G": { "extends": "Board/D" },
            "H": { "extends": "Board/A", "_rarity": 2 }, "I": { "extends": "Board/H" },
            "Far": { "extends": "Board/A", "_area": "comet" },
            "Rich": { "extends": "Board/A", "_reward": {
                "_ingredients": [{ "_ingredient": "Ingredients/Scrap", "_count": 3 }, { "_ingredient": "Ingredients/Coil", "_count": 2 }],
                "_hardCurrencyDrop": { "_count": 5 }, "_softCurrencyDrop": { "_count": 100 }, "_allegianceDrop": { "_count": 40 } } },
            "Wide": { "type": "PatrolListByDifficulty", "_areas": [
                { "_repeatables": ["Board/Rounds"], "_rarities": [{ "_configs": ["Board/A", "Board/B", "Board/C"] },
                    { "_configs": ["Board/D", "Board/E", "Board/F", "Board/G"] }, { "_configs": ["Board/H", "Board/I"] }] },
                { "_rarities": [{ "_configs": ["Board/Far"] }, { "_configs": ["Board/Far"] }, { "_configs": ["Board/Far"] }] }] },
            "Narrow": { "type": "PatrolListByDifficulty", "_areas": [
                { "_rarities": [{ "_configs": ["Board/A", "Board/B"] }, { "_configs": ["Board/D", "Board/E"] }, { "_configs": ["Board/H"] }] }] },
            "Later": { "type": "PatrolListByDifficulty", "_areas": [
                { "_rarities": [{ "_configs": ["Board/A", "Board/B"] }, { "_configs": ["Board/D", "Board/E"] }, {}] }] } } })");
        UseLists(R"("Board/Wide", "Board/Wide")");
    }

    // The position in the list is the difficulty rank. Each call replaces the whole file, so a
    // derived constructor, which runs after this fixture's own, has the last word.
    void UseLists(const std::string& lists) {
        WriteAsset("data/Patrols/PatrolList.json", R"({ "type": "PatrolList", "_difficultyList": [)" + lists + "] }");
    }

    // A hard offer gets "!" after its name, so one string tells both which patrol was drawn and
    // how hard it is.
    static std::vector<std::string> Offers() {
        std::vector<std::string> names;
        for (const PatrolInstanceData& offer : Hub::Patrols()->Patrols)
            names.push_back(offer.Patrol->Name() + (offer.IsHard ? "!" : ""));
        return names;
    }
    static Ref<PatrolConfig> Config(const std::string& name) { return Resources::Load<PatrolConfig>("Board/" + name); }
};

TEST_F(PatrolOffers, ADayOffersTwoThreeAndOneByRarityWithoutRepeatsFromOpenAreasOnly) {
    for (int day = 0; day < 20; ++day) {
        Hub::RefreshPatrols();
        const auto offers = Offers();
        ASSERT_THAT(offers, SizeIs(6));
        // Offers come in order of rarity: places 0 and 1 hold the lowest, 2 to 4 the middle and 5
        // the highest. Far is in none of the sets because its area is closed.
        EXPECT_THAT((std::vector{offers[0], offers[1]}), IsSubsetOf({"A", "B", "C"}));
        EXPECT_THAT((std::vector{offers[2], offers[3], offers[4]}), IsSubsetOf({"D", "E", "F", "G", "D!", "E!", "F!", "G!"}));
        // The last offer of the middle rarity is the hard one. The set above allows both forms in
        // all three places; this line and the loop over the first four settle which place has
        // which.
        EXPECT_THAT(offers[4], testing::EndsWith("!"));
        EXPECT_THAT(offers[5], testing::AnyOf("H!", "I!"));
        EXPECT_EQ(std::set(offers.begin(), offers.end()).size(), 6u) << testing::PrintToString(offers);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Hub::Patrols()->Patrols[i].IsHard, false);
    }
    // Every draw is kept, with the halves of its name.
    const auto& drawn = *Save().Refreshables().GetDrawnData(PatrolInstanceList::REFRESHABLE_ID);
    ASSERT_THAT(drawn, SizeIs(6));
    EXPECT_EQ(drawn[5].ID, Hub::Patrols()->Patrols[5].Patrol->Name());
    EXPECT_TRUE(drawn[5].IsHard);
}

// The catalogue is read once, so these choose theirs before the game starts.
class NarrowPatrolOffers : public PatrolOffers {
protected:
    // Ranks 0 and 1 use Narrow, and ranks 2 to 4 use Later, which differs in having nothing of the
    // highest rarity.
    NarrowPatrolOffers() { UseLists(R"("Board/Narrow", "Board/Narrow", "Board/Later", "Board/Later", "Board/Later")"); }
};

TEST_F(NarrowPatrolOffers, ARarityOfTwoGivesBothAsNormalOffersAndNoHardOne) {
    Hub::RefreshPatrols();
    // The middle rarity would give three offers with the last one hard, but only D and E exist.
    // Both come out normal, the hard place is dropped, and the board has five offers instead of
    // six.
    EXPECT_THAT(Offers(), testing::UnorderedElementsAre("A", "B", "D", "E", "H!"));
}

TEST_F(NarrowPatrolOffers, OffersMissingFromTheListOfANewRankVanishWithoutADraw) {
    Hub::RefreshPatrols();
    Save().SetCurrency(ECurrencyType::Allegiance, 100000);
    // The rest depends on the new rank having moved from Narrow to Later, so the test stops here
    // if the allegiance does not lead to rank 2.
    ASSERT_EQ(Hub::GetPatrolDifficulty(), 2);
    Hub::ForceRefreshPatrols();
    // H was on the board before and is not in Later, so it goes and nothing takes its place, while
    // the four offers still listed remain.
    EXPECT_THAT(Offers(), testing::UnorderedElementsAre("A", "B", "D", "E"));
}

// Area 0 with one prefix of each kind and so few suffixes that a board of six draws its names again and again.
class ScarceNames : public PatrolOffers, public testing::WithParamInterface<int> {
protected:
    ScarceNames() {
        // The shipped area file is edited as text so that its other fields stay as they are. Each
        // field must be written as its quoted name, a colon and one space, and be followed by a
        // comma, since the replacement runs up to the next one.
        std::string area = Files::Read(Application::DataFolder() + "/assets/data/Areas/Planet.json");
        for (const auto& [field, count] :
             {std::pair{"_numPrefixesNormal", 1}, {"_numPrefixesHard", 1}, {"_numSuffixes", GetParam()}}) {
            const std::string from = "\"" + std::string(field) + "\": ";
            const size_t at = area.find(from) + from.size();
            area.replace(at, area.find(',', at) - at, std::to_string(count));
        }
        WriteAsset("data/Areas/Planet.json", area);
    }
};

// Four normal offers share the normal names, two hard ones the hard names; one repeats only when none is left.
TEST_P(ScarceNames, TheOffersOfABoardRepeatANameOnlyWhenNoneIsLeft) {
    const size_t suffixes = GetParam();
    for (int day = 0; day < 20; ++day) {
        Hub::RefreshPatrols();
        std::set<std::string> normal, hard;
        for (const PatrolInstanceData& offer : Hub::Patrols()->Patrols)
            (offer.IsHard ? hard : normal).insert(offer.NameCode());
        // With one prefix there are as many names as suffixes. Three suffixes therefore give the
        // four normal offers three different names, and the two hard ones still get two.
        EXPECT_EQ(normal.size(), std::min<size_t>(4, suffixes));
        EXPECT_EQ(hard.size(), std::min<size_t>(2, suffixes));
    }
}

// One suffix is too few for both groups, three are too few only for the normal offers, and four
// are enough for every offer.
INSTANTIATE_TEST_SUITE_P(Suffixes, ScarceNames, testing::Values(1, 3, 4));

TEST_F(PatrolOffers, ACardNamesItsOfferAndGrowsOrHidesRewardSlots) {
    const auto card = Build(R"({ "template": "menu/patrol_card" })")->GetComponent<PatrolButton>();
    Step();
    const auto shown = [&] {
        std::vector<int> amounts;
        // Only active displays are read, as the card hides the slots it does not need instead of
        // removing them.
        for (const auto& display : card->LootDisplays()) {
            if (display->Owner().IsActiveSelf())
                amounts.push_back(std::stoi(display->Owner().Find("Amount")->GetComponent<Label>()->Text()));
        }
        return amounts;
    };
    const auto name = [&] { return card->Owner().Find("Name")->GetComponent<Label>()->Text(); };

    card->SetPatrol({Config("Rich"), true, 1, 2});
    EXPECT_EQ(name(), "Overgrown Thicket");
    // Two ingredients and three currencies need five slots, in the order ingredients, hard, soft,
    // allegiance.
    EXPECT_THAT(shown(), ElementsAre(3, 2, 5, 100, 40));

    card->SetPatrol({Config("A"), false, 0, 0});
    EXPECT_EQ(name(), "Quiet Trail");
    // The five slots made for the previous offer are still there, all hidden. This only shows
    // because the rich offer was set first.
    EXPECT_THAT(card->LootDisplays(), SizeIs(5));
    EXPECT_THAT(shown(), IsEmpty());

    card->SetPatrol({Config("Rounds"), false, 0, 0});
    // A repeatable patrol is called by its clan and its own name, where the other offers get a
    // name put together from halves.
    EXPECT_EQ(name(), "Moss Clan: Rounds");
}

// The pregame and the run call the patrol as its card does, and show the reward of its end chest, which it always gives.
TEST_F(PatrolOffers, TheStageOfAnOfferIsCalledAsItsCardAndGivesItsChest) {
    // One single and one repeatable offer cover both ways of naming. The values of the first are
    // those given to the card in the test above, so the same name must come out.
    for (const PatrolInstanceData& offer : {PatrolInstanceData{Config("Rich"), true, 1, 2}, PatrolInstanceData{Config("Rounds")}}) {
        const Ref<StageData> stage = Hub::CreateNewPatrol(offer);
        EXPECT_EQ(RosettaStone::Interpret(stage->StageNameTag()), offer.Patrol->IsRepeatable() ? "Moss Clan: Rounds" : "Overgrown Thicket");
        EXPECT_TRUE(stage->AlwaysGivesEndChest());
        EXPECT_EQ(stage->EndChestLoot(), offer.Patrol->GetReward());
    }
}

}  // namespace
