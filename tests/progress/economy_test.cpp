/*
 * Checks the rules by which currencies, weapons, quorins, characters and quests grow, and the
 * figures shown for them. Tests change progress through Hub or through the runtime objects it
 * hands out, then read the outcome back from there or from the save, which keeps balances and
 * quest counters. Within a test the steps build on each other, so a moved or added grant shifts
 * the later numbers. The expected figures also rest on the test sheets, so a change to those
 * assets can break a test whose code is untouched.
 */
#include "events/states/number_states.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/reward.h"
#include "progress/progress_test.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/character_save_list.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_recipe.h"
#include "utils/localization/rosetta_stone.h"

using enum EWeaponTrait;

namespace {

class Economy : public ProgressTest {
protected:
    static int Balance(ECurrencyType type) { return Save().GetCurrencyValue(type); }
};

// The upgrades return the allegiance gained and move rank and power at once, yet the shared event
// stays silent; only ConsumeCurrency raises it here. A display that listens to the event alone
// would miss the gain.
TEST_F(Economy, UpgradeAllegianceRaisesRankAndPowerWithoutTellingTheDisplays) {
    int told = 0;
    Hub::OnChanceVelmarOrCurrencies().AddListener([&] { ++told; });
    EXPECT_EQ(Hub::WeaponUpAllegiance(ERarity::epic, EWeaponOperation::craft), 100);
    EXPECT_EQ(Hub::PowerLevel().Value(), 20);
    EXPECT_EQ(Save().GetMainQuestStats().VelmarRank().Value(), 2);
    EXPECT_EQ(Hub::QuorinUpAllegiance(5), 6);
    EXPECT_EQ(Hub::GetWeaponUpAllegiance(ERarity::epic, EWeaponOperation::characterUnlock), 0);
    EXPECT_EQ(told, 0);

    Hub::ConsumeCurrency(ECurrencyType::Allegiance, 110);
    // The craft gave 100 and the quorin 6, so taking 110 leaves -4: the balance is not held at
    // zero, and the power level falls with it.
    EXPECT_EQ(Balance(ECurrencyType::Allegiance), -4);
    EXPECT_EQ(Hub::PowerLevel().Value(), 10);
    EXPECT_EQ(told, 1);
}

TEST_F(Economy, CraftingNeedsBlueprintsIngredientsAndBothCurrencies) {
    const auto cannon = Hub::GetWeapon(Sheet(CANNON));
    // Sets the stock to exactly what the cannon costs, less one of the item numbered by missing; 4
    // matches none of them, so nothing is short. Recipes and ingredients are given as the
    // difference from what is already held, which can be negative: with missing at 1 the scrap
    // goes from 3 to 2 by receiving 3 - 1 - 3 = -1.
    const auto grant = [&](int missing) {
        Hub::ReceiveWeaponRecipe(Sheet(CANNON), 10 - (missing == 0) - cannon->RecipeCount());
        Hub::ReceiveIngredient(Scrap()->Id(), 3 - (missing == 1) - Hub::GetIngredientAmount(Scrap()));
        Save().SetCurrency(ECurrencyType::SoftCurrency, 100 - (missing == 2));
        Save().SetCurrency(ECurrencyType::HardCurrency, 5 - (missing == 3));
    };
    for (int missing = 0; missing <= 4; ++missing) {
        grant(missing);
        EXPECT_EQ(cannon->CanCraft(), missing == 4) << missing;
        // Only the blueprints count for this question, so it is false while an ingredient or a
        // currency is short.
        EXPECT_EQ(Hub::NeedWeaponBlueprint(Sheet(CANNON)), missing == 0);
    }
    cannon->Craft();
    EXPECT_FALSE(cannon->CanCraft());
    EXPECT_FALSE(Hub::CanBeCrafted(Ref<WeaponRecipe>()));
}

TEST_F(Economy, WhatTheSaveLacksIsReportedAndNothingIsNot) {
    // A negative id and an empty Ref mean that nothing was asked for, and give null with no error
    // expected. The id 99 below gives null too, but is reported.
    EXPECT_EQ(Hub::GetQuorin(-1), nullptr);
    EXPECT_EQ(Hub::GetWeapon(Ref<WeaponSheet>()), nullptr);
    Hub::ConsumeIngredient(999, 1);
    Hub::ReceiveWeaponRecipe(Sheet(200), 1);
    // Consuming an unknown ingredient passes quietly, but receiving one throws, so an id has to be
    // known before it is granted.
    EXPECT_THROW(Hub::ReceiveIngredient(999, 1), std::out_of_range);

    ExpectError("Quorin 99 does not exist");
    ExpectError("Weapon Claw does not exist");
    ExpectError("Couldn't find that ingredient type GenericI getting Torvel");
    EXPECT_EQ(Hub::GetQuorin(99), nullptr);
    EXPECT_FALSE(Hub::IsAlreadyCrafted(Sheet(200)));
    // An item that belongs to no character is reported and gives 0, not -1.
    EXPECT_EQ(Hub::GetCharacterByFriendshipItem(Scrap()), 0);
}

TEST_F(Economy, ARewardIsGrantedWholeAndADuplicateQuorinIsNotCountedAgain) {
    Reward reward;
    // The second, empty entry must be passed over without upsetting the rest of the reward.
    reward.Ingredients = {{Scrap(), 2, 0, 0, 1}, {}};
    reward.Weapons = {{Sheet(CANNON), 4}};
    reward.SoftCurrencyDrop = CurrencyDrop(0, {0, 0.5f});
    reward.KeyCurrencyDrop = CurrencyDrop(1);
    reward.QuorinData = Quorin(1);
    Hub::ReceiveReward(reward);
    // Granting the same reward twice doubles what can pile up: 2 + 2 scraps, 4 + 4 blueprints and
    // 1 + 1 keys. The quorin is owned after the first time, so its counter stays at 1.
    Hub::ReceiveReward(reward);

    EXPECT_EQ(Hub::GetIngredientAmount(Scrap()), 4);
    EXPECT_EQ(Hub::GetWeapon("Cannon")->RecipeCount(), 8);
    EXPECT_EQ(Balance(ECurrencyType::SoftCurrency), 0);
    EXPECT_EQ(Balance(ECurrencyType::KeyCurrency), 2);
    EXPECT_TRUE(Save().IsQuorinUnlocked(1));
    EXPECT_TRUE(Hub::GetQuorin(1)->JustUnlocked());
    EXPECT_EQ(Save().GetMainQuestStats().QuorinsOwned().Value(), 1);
}

TEST_F(Economy, ARewardIsShownByItsFirstItem) {
    Reward reward;
    // Reads the reward by reference, so each call describes it with everything added so far.
    const auto shown = [&] {
        return std::tuple(reward.GetNameTag(), reward.GetNameKey("default"), reward.GetQuantity());
    };
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_THAT(shown(), FieldsAre("HardCurrency", "default", 0));
    reward.QuorinData = Quorin(0);
    EXPECT_THAT(shown(), FieldsAre("QuorinThump", "default", 1));
    reward.Weapons = {{Sheet(CANNON), 4}};
    EXPECT_THAT(shown(), FieldsAre("WeaponCannonName", "WeaponCannonName", 4));
    EXPECT_EQ(reward.GetRarity(), ERarity::epic);
    reward.HardCurrencyDrop = CurrencyDrop(30);
    reward.KeyCurrencyDrop = CurrencyDrop(2);
    reward.Ingredients = {{Scrap(), 0, 0, 0, 1}};
    // Name and quantity are picked separately: the key currency gives the name, while the 30 is
    // the amount of hard currency. The ingredient with a quantity of 0 does not take the lead.
    EXPECT_THAT(shown(), FieldsAre("KeyCurrency", "default", 30));
    EXPECT_THAT(reward.GetMultipleRewardsType(),
                ElementsAre(ELootType::Ingredient, ELootType::HardCurrency, ELootType::KeyCurrency, ELootType::Recipe,
                            ELootType::Quorin));
    // An ingredient entry puts its type in the list above even when its quantity is 0.
    EXPECT_EQ(reward.GetQuantityByType(ELootType::Ingredient), 0);
    reward.Ingredients.push_back({Scrap(), 6, 0, 0, 1});
    EXPECT_THAT(shown(), FieldsAre("Scrap", "Scrap", 6));
}

TEST_F(Economy, FriendshipUnlocksAndLevelsCharactersAndLightsTheirBadges) {
    CharacterSaveList& characters = Save().GetCharacterSaveList();
    const CharacterSheet& hollox = *Hub::AllCharacters().at(5);
    int distance = 0;
    EXPECT_EQ(Hub::GetCharacterByFriendshipItem(hollox.UpgradeIngredient()), 5);
    // With no badge to find the result is -1, but distance is written all the same. When one is
    // found, as further down, distance is the gap from the starting index: 5 - 2 = 3.
    EXPECT_EQ(characters.GetLeftmostNotification(2, true, distance), -1);
    EXPECT_EQ(distance, 5);

    // One item short of the unlock count; the large grant that follows covers the unlock and all
    // the levels after it.
    Hub::ReceiveIngredient(hollox.UpgradeIngredient()->Id(), hollox.UnlockCount() - 1);
    EXPECT_FALSE(Hub::CanUnlockCharacter(5));
    Hub::ReceiveIngredient(hollox.UpgradeIngredient()->Id(), 100000);
    Hub::UpdateSelectedCharacter(5);
    EXPECT_TRUE(Hub::CanUnlockCurrentCharacter());
    // Selecting a locked character does not make it the last available one, even when it could be
    // unlocked.
    EXPECT_EQ(characters.LastAvailableSelectedCharacter, 0);
    EXPECT_FALSE(characters.CanShowAnyCharacterNotitication(true));

    const auto entry = characters.GetCharacter(ECharacter::Hollox);
    entry->UnlockNow();
    EXPECT_FALSE(Hub::CanUnlockCharacter(5));
    // With false the badge stands for an unlocked character not yet viewed, and View puts it out.
    // With true it stands for a level that can be gained, and goes out at the top level.
    EXPECT_EQ(characters.GetLeftmostNotification(2, false, distance), 5);
    EXPECT_EQ(distance, 3);
    entry->View();
    EXPECT_FALSE(characters.CanShowAnyCharacterNotitication(false));
    EXPECT_TRUE(characters.CanShowAnyCharacterNotitication(true));
    while (Hub::CanLevelUpCharacter(5)) entry->LevelUp();
    EXPECT_EQ(entry->Level, CharacterSaveList::MAX_LEVEL);
    EXPECT_FALSE(characters.CanShowAnyCharacterNotitication(true));
    EXPECT_FALSE(characters.GetCharacter(ECharacter::Grebble)->Unlocked);
}

TEST_F(Economy, RanksMultiplyAndUpgradesAddWithinTheirAllowance) {
    RuntimeWeapon& rifle = *Hub::GetWeapon("Rifle");
    EXPECT_FALSE(rifle.CanUpgradeAnyTrait());
    Save().SetCurrency(ECurrencyType::SoftCurrency, 10);
    EXPECT_TRUE(rifle.CanUpgradeAnyTrait());
    EXPECT_EQ(rifle.GetStat(CriticalChance).GetStatDisplayAtCurrentLevel(), "05%");

    // Upgrades beyond the allowance are ignored, so five calls leave the level at 2.
    for (int i = 0; i < 5; ++i) rifle.UpgradeStat(CriticalChance);
    EXPECT_EQ(rifle.Level(), 2) << "rank 0 allows two upgrades";
    EXPECT_FALSE(rifle.CanUpgradeAnyTrait());

    ASSERT_TRUE(rifle.CanRankUp());
    rifle.RankUp();
    EXPECT_FLOAT_EQ(rifle.GetStatValue(BaseDamage), 20) << "a rank counts at once";
    EXPECT_FLOAT_EQ(rifle.GetStatValue(FireRate), 120) << "a multiplier of 0 is none";
    for (int i = 0; i < 5; ++i) rifle.UpgradeStat(CriticalChance);
    EXPECT_EQ(rifle.GetStat(CriticalChance).GetStatDisplayAtCurrentLevel(), "35%") << "one trait stops at the cap";
    EXPECT_EQ(rifle.GetStatUpgradeLevel(), 0);
    rifle.UpgradeStat(BaseDamage);
    EXPECT_EQ(rifle.GetStat(BaseDamage).GetStatDisplayAtCurrentLevel(), "21") << "a trait without a step grows by 1";
    EXPECT_EQ(rifle.GetStatUpgradeLevel(), 1);

    rifle.RankUp();
    rifle.RankUp();
    // This was the third rank, and the last one.
    EXPECT_FALSE(rifle.CanRankUp());
    rifle.GetStat(Range).SetLevel(12);
    ExpectError("For some reason, Rifle Range is more or equal to level 10");
    // A level past the end is reported, yet a recipe still comes back instead of null.
    EXPECT_EQ(rifle.TraitUpRecipe(Range)->Name(), "Dear");
}

TEST_F(Economy, RunBonusesLieOnTopOfTheBaseAndCompoundWithRank) {
    RuntimeWeapon gun(Resources::Load<WeaponSheet>("Test/Gun"), ECharacterType::enemy);
    // The last argument picks the entry of each list: 1 takes 0.5 for the damage and leaves the 9
    // unused.
    gun.SetBonusValues({{BaseDamage, {9, 0.5f}}, {Multishot, {9, 0.25f}}, {ElementalNerf, {9, 0.5f}}}, 1);
    gun.SetTemporaryBonusValues({{static_cast<float>(BaseDamage), 1}, {static_cast<float>(Multishot), 1}});
    // Damage of 10 grows by half to 15, and the temporary bonus of 1 then adds the whole of that
    // again, giving 30.
    EXPECT_FLOAT_EQ(gun.GetStatValue(BaseDamage), 30);
    EXPECT_FLOAT_EQ(gun.GetStatValue(Multishot), 0.5f);
    EXPECT_FLOAT_EQ(gun.GetStatValue(ElementalNerf), 0.2f);
    gun.ResetTeporaryBonusStats();
    EXPECT_FLOAT_EQ(gun.GetStatValue(BaseDamage), 15);
    // Bonuses pile up over calls, so the earlier ones have to go before the next sums.
    gun.ResetBonusStats();

    gun.RankUp();
    gun.SetBonusValues({{BaseDamage, {0.5f}}}, 0);
    EXPECT_FLOAT_EQ(gun.GetStatValue(BaseDamage), 20 + 10 * 2);
    gun.SetBonusValues({{BaseDamage, {0.5f}}}, 0);
    // The second call takes half of the current 40, not of the base 20. Its 20 joins the 20 gained
    // before, and the rank doubles the sum: 20 + 40 * 2 = 100.
    EXPECT_FLOAT_EQ(gun.GetStatValue(BaseDamage), 20 + (20 + 20) * 2);
}

TEST_F(Economy, WeaponsSortByCraftedThenBlueprintsThenRarity) {
    RuntimeWeapon& cannon = *Hub::GetWeapon("Cannon");
    EXPECT_EQ(cannon.SortScore(), 307);
    cannon.AddRecipes(1);
    // One blueprint adds 50000, far above the 307 the cannon starts with, so the smaller part only
    // decides between weapons that are otherwise equal.
    EXPECT_EQ(cannon.SortScore(), 50307);
    cannon.Craft();
    EXPECT_EQ(cannon.SortScore(), 100307);
}

TEST_F(Economy, AQuorinGathersExperienceUpToEachRank) {
    RuntimeQuorin& heart = *Hub::GetQuorin(0);
    EXPECT_EQ(heart.Stats(), "+15% health");
    EXPECT_EQ(Hub::GetQuorin(1)->Stats(), "+7% damage and +20% critical damage");
    // Each trait is a percentage in the culture's own form.
    RosettaStone::LoadCulture("tr-tr");
    EXPECT_EQ(Hub::GetQuorin(1)->Stats(), "+%7 hasar ve +%20 kritik hasar");
    RosettaStone::LoadCulture("fr-fr");
    EXPECT_EQ(heart.Stats(), "+15\u00a0% de santé");
    // Stats follows the culture loaded last, so English is put back.
    RosettaStone::LoadCulture("en-us");
    for (int i = 0; i < 3; ++i) heart.GainXp(40);
    // Three gains of 40 would make 120, but experience stops at the 80 this rank asks for. Even
    // then a locked quorin cannot rank up.
    EXPECT_EQ(heart.CurrentXp(), 80);
    EXPECT_FALSE(heart.CanRankUp());
    heart.Unlock();
    EXPECT_TRUE(heart.CanRankUp());

    // Five calls reach only rank 3, the highest. There further experience is dropped, so it stays
    // at 0.
    for (int i = 0; i < 5; ++i) heart.RanKUp();
    heart.GainXp(40);
    EXPECT_EQ(heart.CurrentXp(), 0);
    EXPECT_EQ(heart.XpThresholdByLevel(), 200);
    EXPECT_FLOAT_EQ(heart.Amount(), 0.4f);
    EXPECT_EQ(Save().GetMainQuestStats().MaxQuorinRank().Value(), 3);
}

TEST_F(Economy, DailyQuestsCountOnceOpenAndStartAfreshEachDay) {
    DailyQuestStats& daily = Save().GetDailyQuestStats();
    const auto quest = Resources::Load<DailyQuestData>("Test/Hoarder");
    // Today's quests are set by hand, so that the test does not depend on which ones the day would
    // bring.
    daily.SetTodaysDailyQuest({quest});
    Hub::UnlockStages(7);
    Hub::ReceiveIngredient(Scrap()->Id(), 5);
    EXPECT_FALSE(daily.HasAnyNewCompletedQuest());

    int changes = 0;
    daily.MaterialsCollected().OnChange().Register([&] { ++changes; });
    Hub::UnlockStages(8);
    Hub::ReceiveIngredient(Scrap()->Id(), 5);
    EXPECT_TRUE(daily.HasAnyNewCompletedQuest());
    daily.ClaimQuest(quest);
    EXPECT_FALSE(daily.HasAnyNewCompletedQuest());
    EXPECT_EQ(Save().GetMainQuestStats().DailyQuestsCompleted().Value(), 1);

    // Reset clears the counters and their listeners, so whoever shows daily progress has to
    // register again afterwards.
    daily.Reset();
    Hub::ReceiveIngredient(Scrap()->Id(), 2);
    EXPECT_EQ(daily.ProgressOf(*quest), 2);
    EXPECT_EQ(changes, 1) << "yesterday's listeners are gone";
}

TEST_F(Economy, AMainQuestIsClaimedStepByStep) {
    MainQuestStats& stats = Save().GetMainQuestStats();
    const auto quest = Hub::AllMainQuests().at(0);
    Hub::ReceiveQuorin(Quorin(0));
    EXPECT_FALSE(stats.HasAnyNewCompletedQuest()) << "it has not opened";
    stats.Unlock(quest);
    // The quorin received before the quest opened still counts, so opening it completes the first
    // step at once.
    EXPECT_TRUE(stats.HasAnyNewCompletedQuest());
    stats.ClaimQuest(quest);
    // Unlocking again does not bring the claimed step back. The quest counts as claimed only after
    // its last step, which needs a second quorin.
    stats.Unlock(quest);
    EXPECT_FALSE(stats.HasAnyNewCompletedQuest());
    EXPECT_FALSE(stats.HasAlreadyClaimed(quest));

    Hub::ReceiveQuorin(Quorin(1));
    stats.ClaimQuest(quest);
    EXPECT_TRUE(stats.HasAllQuestsCompleted());
}

}  // namespace
