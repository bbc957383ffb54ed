/*
 * Sets up a small game with fixed numbers for the progress tests. The constructor writes weapons,
 * Quorins, quests and rank tables as JSON assets, and the static helpers look these up again or
 * read and press what is on screen. Derived fixtures add their own assets in their own
 * constructors, which run after this one. Their tests compute expected values from the numbers
 * written here, so a change to one of them has to be carried through to those tests.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/quorins/quorin_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "support/game_test.h"

using Hub = GlobalStatsManager;
using testing::AllOf, testing::ElementsAre, testing::ElementsAreArray, testing::FieldsAre, testing::HasSubstr,
    testing::IsEmpty, testing::IsSubsetOf, testing::IsSupersetOf, testing::Not, testing::Pair, testing::SizeIs,
    testing::StartsWith, testing::UnorderedElementsAre, testing::UnorderedElementsAreArray;

// A new game on the real stages, characters and ingredients, but with a few weapons, Quorins, quests and ranks of its
// own, so that the numbers here do not move when the game is balanced.
class ProgressTest : public GameTest {
protected:
    // These have to equal the _ID values in Test.json below, since Sheet() finds a weapon by that
    // number.
    static constexpr int PISTOL = 1, RIFLE = 2, CANNON = 7;

    ProgressTest() {
        // A sheet that extends Test/Gun takes over the fields it does not set itself. The first
        // rank up applies the first entry of _rankUpStats, so a damage of 10 becomes 10 * 2 = 20.
        // One upgrade of CriticalChance adds 0.1 to the base of 0.05, which gives 0.15.
        WriteAsset("data/Test.json", R"({ "entries": {
            "Cheap": { "type": "WeaponRecipe", "_softCurrencyCost": 10 },
            "Dear": { "type": "WeaponRecipe", "_softCurrencyCost": 100, "_hardCurrencyCost": 5,
                      "_ingredientsCost": [{ "_ingredient": "Ingredients/Scrap", "_amount": 3 }] },
            "Gun": { "type": "WeaponSheet", "_baseDamage": 10, "_fireRate": 120, "_baseCriticalChance": 0.05,
                "_baseElementalNerf": 0.4, "_weaponData": {}, "_craftRecipe": "Test/Dear",
                "_rankUpRecipes": ["Test/Cheap", "Test/Cheap", "Test/Dear"],
                "_traitUpRecipes": ["Test/Cheap", "Test/Cheap", "Test/Cheap", "Test/Cheap", "Test/Cheap",
                                    "Test/Cheap", "Test/Cheap", "Test/Cheap", "Test/Cheap", "Test/Dear"],
                "_upgradableStats": ["CriticalChance"],
                "_upgradableStatRelation": [{ "_stat": "CriticalChance", "_value": 0.1 }],
                "_rankUpStats": [{ "_stats": [{ "_stat": "BaseDamage", "_value": 2 }, { "_stat": "FireRate", "_value": 0 }] },
                                 {}, { "_stats": [{ "_stat": "BaseDamage", "_value": 1.5 }] }] },
            "Pistol": { "extends": "Test/Gun", "_ID": 1, "_weaponType": "sidearm", "_initialWeapon": true },
            "Rifle": { "extends": "Test/Gun", "_ID": 2, "_initialWeapon": true },
            "Cannon": { "extends": "Test/Gun", "_ID": 7, "_weaponType": "secondary", "_rarity": "epic" },
            "Claw": { "extends": "Test/Gun", "_ID": 200, "_enemyWeapon": true },
            "Heart": { "type": "QuorinData", "_id": 0, "_nameTextCode": "QuorinThump", "_xpThreshold": [50, 100, 200],
                       "_amount": [0.15, 0.25, 0.3, 0.4] },
            "Fang": { "extends": "Test/Heart", "_id": 1, "_nameTextCode": "QuorinGnash", "_type": "ImproveWeaponTrait",
                      "_weaponTraits": [{ "Trait": "BaseDamage", "Amount": [0.07, 0, 0, 0] },
                                        { "Trait": "CriticalDamage", "Amount": [0.2, 0, 0, 0] }] },
            "Collector": { "type": "MainQuestData", "_id": 4, "_questType": "OwnQuorins", "_amount": [1, 2] },
            "Hoarder": { "type": "DailyQuestData", "_questId": 1, "_questType": "CollectMaterials", "_amount": 5 } } })");
        // Sheet() sees only what is listed here, so a weapon added to Test.json needs an entry in
        // this list too.
        WriteCollection(
            "WeaponSheets",
            R"("WeaponSheetCollection", "_weapons": ["Test/Pistol", "Test/Rifle", "Test/Cannon", "Test/Claw"])");
        WriteCollection("Quorins", R"("QuorinDataCollection", "_quorins": ["Test/Heart", "Test/Fang"])");
        WriteCollection("MainQuest", R"("MainQuestDataCollection", "_mainQuests": ["Test/Collector"])");
        WriteCollection("DailyQuest", R"("DailyQuestDataCollection", "_dailyQuests": ["Test/Hoarder"])");
        WriteAsset("data/Weapon Stat Table.json",
                   R"({ "type": "WeaponStatTable", "_levelCap": 3, "_maxTraitPoints": [2, 4, 6, 8] })");
        WriteAsset("data/Collections/Global Configuration.json", R"({ "type": "GlobalConfiguration" })");
        // _allegianceLevelReqSum is the running total of _allegianceLevelRequirement: 100, then
        // 100 + 150 = 250, then 250 + 250 = 500. Keep the two in step. An allegiance of 260 lies
        // between 250 and 500, hence rank 2, and the power at index 2 is 40. The last requirement
        // is 111 and not 100, so that a test can tell when that entry was used.
        WriteAsset("data/PowerLevelBalance.json", R"({ "type": "PowerLevelBalance",
            "_powerOnAllegianceLevel": [10, 20, 40, 80, 81, 82, 83, 84, 85, 86, 87],
            "_allegianceLevelRequirement": [100, 150, 250, 100, 100, 100, 100, 100, 100, 100, 111],
            "_allegianceLevelReqSum": [0, 100, 250, 500, 600, 700, 800, 900, 1000, 1100, 1200],
            "_weaponRelation": [{}, {}, {}, { "_craftPowerLevel": 100, "_rankUpPowerLevel": 20, "_traitUpgradePowerLevel": 3 }],
            "_quorinRelation": [{ "_amountPerLevel": 5 }, { "_amountPerLevel": 6 }] })");
        WriteAsset("scenes/KvxLauncher.json", R"({ "objects": [] })");
    }

    // The second argument is pasted right after the "type" key, so it must begin with the quoted
    // type name; the fields follow it after a comma, and the closing brace is added here.
    void WriteCollection(const std::string& name, const std::string& typeAndFields) {
        WriteAsset("data/Collections/[Collection] " + name + ".json", R"({ "type": )" + typeAndFields + "}");
    }

    static Ref<WeaponSheet> Sheet(int id) { return WeaponSheetCollection::Collection()->GetWeapon(id); }
    static Ref<QuorinData> Quorin(int id) { return QuorinDataCollection::Collection()->GetQuorin(id); }
    static Ref<IngredientSheet> Scrap() { return Resources::Load<IngredientSheet>("Ingredients/Scrap"); }

    // What the popup says; empty while it is closed.
    static std::string PopupText(const std::string& part = "Message/Description") {
        const auto label = FindObject("PopupManager(Clone)/Dialog/Window/" + part);
        return label ? label->GetComponent<Label>()->Text() : "";
    }
    // Neither lookup is checked: the object must exist and carry a Button when this is called.
    static void Press(std::string_view path) { FindObject(path)->GetComponent<Button>()->Press(); }
};
