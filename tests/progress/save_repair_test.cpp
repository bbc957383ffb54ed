/*
 * Damages a good save as JSON, loads it the way the game does, and checks both the text SaveFixer
 * returns and the state it leaves behind. The fixture keeps the good save as a tree; small edit
 * functions change a copy, which is dumped to text, parsed by SaveFile, handed to Hub and then
 * repaired. The repair works on the save Hub has loaded, so a test must repair first and read
 * Save() or Hub afterwards. The tests run from exact reports for chosen damage to a sweep that
 * puts odd values all over the file and then plays on.
 */
#include "engine/core/json.h"
#include "engine/text/utf8.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/progress_test.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/character_save_list.h"
#include "progress/save/save_file.h"
#include "progress/save/save_fixer.h"
#include "progress/stages/difficulty_data.h"
#include "progress/weapons/runtime_weapon.h"

namespace {

// Follows a path such as "_materials/0/_amount". One step past the end of a list adds an element.
Json& At(Json& json, std::string_view path) {
    // The walk moves a pointer and copies nothing, so the caller gets a reference into the tree it
    // passed in and can assign through it.
    Json* node = &json;
    for (const auto& part : Split(path, '/')) {
        const std::string step(part);
        if (!node->IsArray()) {
            // Asked before the step is looked at, so a number is an index in a list but a plain
            // key anywhere else.
            node = &(*node)[step];
        } else if (step == "+") {
            // Appending needs the literal step "+"; the new element becomes the node, so further
            // steps or an assignment fill it.
            node = &node->Items().emplace_back();
        } else {
            // The step has to be a number here, as std::stoul throws on other text.
            node = &node->Items().at(std::stoul(step));
        }
    }
    return *node;
}

using Edit = Action<Json&>;

// The value is JSON text, not a plain string: a JSON string needs its own quotes inside, as in
// R"("240")". Path and value are captured by copy, so an edit can be stored in a case table and
// run long after the arguments are gone.
Edit Set(std::string path, std::string value) {
    return [=](Json& json) { At(json, path) = Json::Parse(value); };
}

// Keeps the first elements of a list: cutting the four currencies to 2 loses those at index 2 and
// 3.
Edit Cut(std::string path, size_t length) {
    return [=](Json& json) { At(json, path).Items().resize(length); };
}

// Takes a key of the outermost object, not a path. It makes the field absent, which is a different
// input from the null that Set can write.
Edit Without(std::string key) {
    return [=](Json& json) { json.Erase(key); };
}

// Holds the undamaged save that each test starts from. Repairs go through text and the real
// loader, so a report covers what the parser noticed as well as what the fixer found in the loaded
// object.
class SaveRepair : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Has to follow the base SetUp, which prepares the save that is read here.
        sound = Json::Parse(SaveFile::ToJson(Save(), false));
    }

    // Loads a sound save with these edits, and gives the report of its repair.
    std::string Repair(const std::vector<Edit>& edits) {
        // Edits go to a copy, so damage from one case can't leak into the next one in the same
        // test.
        Json json = sound;
        for (const Edit& edit : edits) edit(json);
        Hub::LoadFromExternal(SaveFile::FromJson(json.Dump()));
        return SaveFixer::Fix(Hub::LoadedSave());
    }

    // Gives the sheet ids in slot order, with -1 for an empty slot, so that a whole loadout can be
    // compared in one line.
    static std::vector<int> WeaponsOf(int character) {
        std::vector<int> ids;
        for (int slot = 0; slot < PlayerSave::LOADOUT_COUNT; ++slot) {
            const auto sheet = Save().GetLoadout(character, slot);
            ids.push_back(sheet ? sheet->ID() : -1);
        }
        return ids;
    }

    Json sound;
};

// Reports are compared as whole strings, so the wording and the order of lines both count. Each
// case is repaired twice, with a write and a read in between, to show that the mended state is
// what gets stored.
TEST_F(SaveRepair, ReportsEachDamageOnceAndMendsIt) {
    struct Case {
        // Applied in the order given, so a later edit sees what an earlier one did.
        std::vector<Edit> edits;
        std::string report;
        // Empty by default: one repair should leave nothing to report. The case that cuts
        // _stagesUnlocked to 3 differs, as the start level shows up as locked in the second pass.
        std::string secondReport = "";
    };
    // The report prints "[i]" literally, without the index, so equal damage gives equal lines. A
    // loadout added for the sixth character yields this line twice; one given with a single weapon
    // yields a line with 1 and then this one.
    const std::string noSlots = "_loadout[i].Count was wrong. It was 0, the correct is 3\n";
    // Line order follows the fixer, not the edits. In the weapon case entry 0 is damaged first,
    // yet id 55 at entry 2 is reported before it, and the missing sheets are added after both
    // removals. An entry with nothing but its sheet id passes without a line, while an explicit
    // null in _temporaryStats is reported.
    const std::vector<Case> cases = {
        {{Without("_cutscenes")}, "_cutscenes was null\n_cutscenes.Keys was null\n"},
        {{Set("_tutorials", "{}")}, "_tutorials.Keys was null\n"},
        {{Without("_areaUnlockSaveList"), Without("_miscSaveInfo")},
         "_areaUnlockSaveList was null\n_areaUnlockSaveList.Areas was null\n_miscSaveInfo was null\n"},
        {{Set("_areasUnlocked/+", "true")}, "_areasUnlocked.Count was wrong. It was 5, the correct is 4\n"},
        {{Cut("_currencies", 2)}, "_currencies.Count was wrong. It was 2, the correct is 4\n"},
        {{Set("_currencies", "null")},
         "_currencies was null\n_currencies.Count was wrong. It was 0, the correct is 4\n"},
        {{Set("_currencies", "[-600, -12, 5, -2147483648]"), Set("_materials/0/_amount", "-10")},
         "_currencies[0] was negative. It was -600, the correct is 0\n"
         "_currencies[1] was negative. It was -12, the correct is 0\n"
         "_currencies[3] was negative. It was -2147483648, the correct is 0\n"
         "_materials amount of ingredient 1 was negative. It was -10, the correct is 0\n"},
        {{Cut("_characterSaveList/_characterSaves", 5)},
         "_charactersUnlocked.Count was wrong. It was 5, the correct is 6\n"
         "CharacterSaveList => character at index 5 was wrong. It was Torvel, the correct is Hollox\n"},
        {{Set("_characterSaveList/_characterSaves/0", R"({"Character":42})")},
         "CharacterSaveList => character at index 0 was wrong. It was 42, the correct is Torvel\n"
         "CharacterSaveList => Torvel was LOCKED. It needs to be unlocked since the beginning\n"},
        {{Set("_stagesUnlocked/1/StageUnlocks/0", "false"), Cut("_stagesUnlocked/2/StageUnlocks", 44)},
         "start level locked\n_stagesUnlocked.StageUnlocks[2].Count was wrong. It was 44, the correct is 46\n"},
        {{Cut("_stagesUnlocked", 3)},
         "_stagesUnlocked.Count was wrong. It was 3, the correct is 4\n"
         "_stagesUnlocked.StageUnlocks[3].Count was wrong. It was 0, the correct is 46\n",
         "start level locked\n"},
        {{Set("_materials/0/_ingredientID", "-9")},
         "_materials have a null ingredient of id -9. Removing it\n_materials does not have this ingredient: 1. Adding "
         "it now\n"},
        {{Set("_runtimeWeapons/0", "null"), Set("_runtimeWeapons/2/_saveWeaponSheet", "55")},
         "_runtimeWeapons have a null sheet of id 55. Removing it\n_runtimeWeapons[0] is null. Removing it\n"
         "_runtimeWeapons does not have this sheet: Pistol. Adding it now\n"
         "_runtimeWeapons does not have this sheet: Cannon. Adding it now\n"
         "Weapon Pistol is a Initial Weapon but has less recipes than needed. Adding them now.\n"},
        {{Set("_runtimeWeapons/2", R"({"_saveWeaponSheet":7})")}, ""},
        {{Set("_runtimeWeapons/2/_temporaryStats", "null")}, "RuntimeWeapon._temporaryStats was null (weapon id: 7)\n"},
        {{Set("_runtimeQuorins/0", "null"), Set("_runtimeQuorins/+", R"({"_quorinId":99})")},
         "_runtimeQuorins have a null sheet of id 99. Removing it\n_runtimeQuorins[0] is null. Removing it\n"
         "_runtimeQuorins does not have this sheet: Heart. Adding it now\n"},
        {{Set("_runtimeQuorins", "null")},
         "_runtimeQuorins was null\n_runtimeQuorins does not have this sheet: Heart. Adding it now\n"
         "_runtimeQuorins does not have this sheet: Fang. Adding it now\n"},
        {{Cut("_characterLoadouts", 5)}, "_loadout.Count was wrong. It was 5, the correct is 6\n" + noSlots + noSlots},
        {{Set("_characterLoadouts/3", R"({"Weapons":[2]})")},
         "_loadout[i].Count was wrong. It was 1, the correct is 3\n" + noSlots},
        {{Without("_refreshables"), Without("_dailyQuestStats")}, "_refreshables was null\n"},
        {{Without("_mainQuestStats")},
         "_mainQuestStats was null\nMainQuestStats::_mainQuestsClaimStats was null\nMainQuestStats::Added quest of id "
         "4.\n"},
        {{Set("_mainQuestStats/_mainQuestsClaimStats",
              R"([{"questId":4,"index":1,"isClaimed":true},{},{"questId":8}])")},
         "MainQuestStats::Quest of id 8 doesn't exist anymore. Removing it\n"
         "MainQuestStats::Quest of index 1 has index 0. Removing it\nMainQuestStats::claimStats[0] has new quest "
         "steps\n"},
    };
    for (const Case& damage : cases) {
        EXPECT_EQ(Repair(damage.edits), damage.report);
        // Takes the repaired save through text again, so a mend that lived in memory alone would
        // come back as damage in the second report.
        Hub::LoadFromExternal(SaveFile::FromJson(SaveFile::ToJson(Save(), false)));
        EXPECT_EQ(SaveFixer::Fix(Hub::LoadedSave()), damage.secondReport) << "after " << damage.report;
    }
    // Having no save at all is answered with a report too, not with an exception.
    EXPECT_EQ(SaveFixer::Fix(nullptr), "Save is completely EMPTY\n");
}

// A number typed wrongly, of the wrong kind or out of range, is mended where it stands, with one line, and the rest
// of the save is kept as it was.
TEST_F(SaveRepair, OneBadFieldCostsThatFieldAlone) {
    // The first item is the raw JSON put in the field. A fraction is dropped (1.5 gives 1), a
    // number too large stops at the largest 32-bit value, and quoted digits are not read as a
    // number but give 0.
    const std::pair<const char*, const char*> named[] = {
        {"1.5", "_currencies[0] was wrong. It was 1.5, the correct is 1\n"},
        {"2147483648", "_currencies[0] was wrong. It was 2147483648, the correct is 2147483647\n"},
        {R"("240")", "_currencies[0] was wrong. It was \"240\", the correct is 0\n"},
        {"1e308", "_currencies[0] was wrong. It was 1e+308, the correct is 2147483647\n"},
    };
    for (const auto& [value, report] : named) {
        EXPECT_EQ(Repair({Set("_currencies/0", value)}), report);
        // The neighbour in the same list must keep its value; a mend that reset the whole list
        // would fail here.
        EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::HardCurrency), sound.At("_currencies").Items()[1].AsInteger());
    }
    // The date has 64 bits, so its upper limit is 9223372036854775807 and not the 32-bit one used
    // for currencies.
    EXPECT_EQ(Repair({Set("_lastModifiedDate", "1e308")}),
              "_lastModifiedDate was wrong. It was 1e+308, the correct is 9223372036854775807\n");
    EXPECT_EQ(Save().LastModifiedDate(), DateTime::MaxValue());
    // Two bad fields in one load give two lines, each with its own limit: 7 comes down to 3 and -2
    // goes up to 0.
    EXPECT_EQ(Repair({Set("_baseDifficulty", "7"), Set("_musicVolume", "-2")}),
              "_baseDifficulty was wrong. It was 7, the correct is 3\n_musicVolume was wrong. It was -2, the correct is 0\n");

    // Sixteen fields of every kind, each with a value of the wrong kind, out of range, huge, and text that names no
    // number.
    const char* const fields[] = {"_currencies/3",
                                  "_lastModifiedDate",
                                  "_baseDifficulty",
                                  "_patrolsDifficulty",
                                  "_musicVolume",
                                  "_verticalPadding",
                                  "_selectedJoystickType",
                                  "_hardMode",
                                  "_horizontalPadding",
                                  "_materials/0/_amount",
                                  "_runtimeWeapons/0/_rank",
                                  "_runtimeWeapons/0/_recipeCount",
                                  "_runtimeQuorins/0/_rank",
                                  "_characterSaveList/_characterSaves/1/Unlocked",
                                  "_stagesUnlocked/0/StageUnlocks/1",
                                  "_characterLoadouts/0/Weapons/0"};
    // -1e19 lies below even the 64-bit minimum of about -9.22e18, so it is out of range for the
    // date as well as for the smaller fields.
    const char* const values[] = {R"({"kind": "wrong"})", "-1e19", "1e308", R"("NaN")"};
    int kept = 0;
    for (const char* field : fields) {
        for (const char* value : values) {
            SCOPED_TRACE(std::string(field) + " = " + value);
            const std::string report = Repair({Set(field, value)});
            std::string place = field;
            // Turns the edit path into the form used in reports: "_materials/0/_amount" becomes
            // "_materials[0]._amount". The digits listed are those that occur in the fields above,
            // so a field with another index needs its digit added here.
            for (const std::string number : {"0", "1", "3"}) {
                // Repeats because a path can hold the same index twice, as
                // "_characterLoadouts/0/Weapons/0" does. It ends because the replacement has no
                // slash before the digit.
                for (size_t at; (at = place.find("/" + number)) != place.npos;)
                    place.replace(at, number.size() + 1, "[" + number + "]");
            }
            // Must come after the indexes, which take their own slash with them; otherwise "[0]"
            // would never be formed.
            std::ranges::replace(place, '/', '.');
            // Compares the beginning alone, since the rest of the line differs with the value and
            // the field.
            EXPECT_THAT(report, StartsWith(place + " was wrong. It was "));
            // The record that holds the field may work out its other numbers again from it, and the main quests count
            // the Quorins' ranks.
            Json repaired = Json::Parse(SaveFile::ToJson(Save(), false));
            // Starts as the good save and takes over just the parts that may differ, so a change
            // anywhere else fails the comparison.
            Json expected = sound;
            // Drops the last step: "_materials/0/_amount" gives "_materials/0", and
            // "_currencies/3" gives "_currencies". A field with no slash stays whole, because npos
            // takes the full length.
            const std::string record(std::string_view(field).substr(0, std::string_view(field).rfind('/')));
            // A record without a slash would be a whole top-level value, so there the field itself
            // is taken over. For "_currencies/3" the other currencies are thus still compared,
            // while for "_materials/0/_amount" all of entry 0 is accepted as repaired.
            At(expected, record.find('/') == record.npos ? field : record) =
                At(repaired, record.find('/') == record.npos ? field : record);
            expected["_mainQuestStats"] = repaired.At("_mainQuestStats");
            kept += repaired == expected;
            // Compares key by key as well, so that a failure names the part of the save that
            // changed.
            for (const auto& [key, value] : expected.AsObject()) EXPECT_EQ(repaired.At(key), value) << key;
        }
    }
    // Sixteen fields times four values.
    EXPECT_EQ(kept, 64);
}

// An old save has one _loadout instead of a list per character. Characters 0 and 2 are unlocked
// and get its first three entries; the fourth, 2, finds no slot. Character 1 is locked and gets
// the starting weapons. The empty report shows that this conversion doesn't count as damage.
TEST_F(SaveRepair, GivesTheSharedLoadoutOfAnOldSaveToTheUnlockedCharacters) {
    EXPECT_EQ(Repair({Without("_characterLoadouts"), Set("_loadout", "[-1, 7, 1, 2]"),
                      Set("_characterSaveList/_characterSaves/2/Unlocked", "true")}),
              "");
    EXPECT_THAT(WeaponsOf(0), ElementsAre(-1, CANNON, PISTOL));
    EXPECT_THAT(WeaponsOf(1), ElementsAre(RIFLE, -1, PISTOL));
    EXPECT_THAT(WeaponsOf(2), ElementsAre(-1, CANNON, PISTOL));
}

// Ids without a sheet leave their slot empty. If that empties the whole loadout, as for character
// 1, the starting weapons come in; a single weapon left, as for character 2, is enough to keep the
// loadout as it is. Character 5 lost its loadout to the cut and gets the starting weapons too.
TEST_F(SaveRepair, LeavesNobodyUnarmed) {
    Repair({Set("_characterLoadouts/1/Weapons", "[55, 200, -1]"), Set("_characterLoadouts/2/Weapons", "[55, 7, -1]"),
            Cut("_characterLoadouts", 5)});
    EXPECT_THAT(WeaponsOf(1), ElementsAre(RIFLE, -1, PISTOL));
    EXPECT_THAT(WeaponsOf(2), ElementsAre(-1, CANNON, -1));
    EXPECT_THAT(WeaponsOf(5), ElementsAre(RIFLE, -1, PISTOL));
}

// Stored results give way to ones worked out from the upgrades. The rifle claims rank 5 but ends
// at 3 with its two upgrades, and neither trait reads back as the stored value of 5.
TEST_F(SaveRepair, WorksDerivedNumbersOutAgain) {
    Repair({Set("_runtimeWeapons/1",
                R"({"_saveWeaponSheet":2, "_rank":5, "_level":5, "_stats":[{}, {}, {"_value":5, "_upgradeLevel":2}]})"),
            Set("_runtimeQuorins", R"([{"_quorinId":1, "_isUnlocked":true, "_rank":9}, {"_quorinId":0}])")});
    const auto rifle = Hub::GetWeapon("Rifle");
    EXPECT_EQ(rifle->Rank(), 3);
    EXPECT_EQ(rifle->UpgradesMade(), 2);
    EXPECT_FLOAT_EQ(rifle->GetStatValue(EWeaponTrait::CriticalChance), 0.25f);
    EXPECT_FLOAT_EQ(rifle->GetStatValue(EWeaponTrait::BaseDamage), 30);
    // The list holds id 1 before id 0, so this lookup has to go by id and not by position.
    EXPECT_EQ(Hub::GetQuorin(1)->Data(), Quorin(1));
    EXPECT_TRUE(Hub::GetQuorin(1)->HasPlayedAnimation());
    // One of the two entries is unlocked, and its stored rank of 9 counts as 3 in the quests.
    EXPECT_EQ(Save().GetMainQuestStats().QuorinsOwned().Value(), 1);
    EXPECT_EQ(Save().GetMainQuestStats().MaxQuorinRank().Value(), 3);
}

// Goes through the save initializer instead of calling the fixer, to check that the report reaches
// a popup. An empty object is the extreme case: with every field absent, the first character still
// ends up armed.
TEST_F(SaveRepair, ShowsThePlayerWhatItDid) {
    EXPECT_EQ(PopupText(), "");
    Hub::LoadFromExternal(SaveFile::FromJson("{}"));
    Hub::ExecuteSaveInitializer();
    EXPECT_EQ(PopupText("Banner/Title"), "SAVE FIXER");
    EXPECT_THAT(PopupText(), StartsWith("Errors fixed:\n_cutscenes was null\n"));
    EXPECT_THAT(WeaponsOf(0), ElementsAre(RIFLE, -1, PISTOL));
}

// The paths of all values, with the first element standing for its list.
void GatherPaths(const Json& json, const std::string& path, std::vector<std::string>& paths) {
    // Each step is added with a leading slash, which is cut off here to give a path that At
    // understands. The root has an empty path and is left out.
    if (!path.empty()) paths.push_back(path.substr(1));
    // An empty list adds its own path but nothing below it.
    if (json.IsArray() && !json.Items().empty()) GatherPaths(json.Items()[0], path + "/0", paths);
    if (!json.IsObject()) return;
    for (const auto& [key, value] : json.AsObject()) GatherPaths(value, path + "/" + key, paths);
}

// What the menus and a run do first with a save.
void PlayABit() {
    // Results are thrown away on purpose: the calls matter for whether they throw. The save is
    // fetched from Hub at each run, so it is the one repaired last.
    PlayerSave& save = Hub::GetPlayerSave();
    Hub::ForceRefreshPatrols();
    RefreshablesService::Instance()->CheckAll();
    RefreshablesConfiguration::Instance()->HasFreeUses("patrols");
    DifficultyData::Instance()->GetDifficulty();
    Hub::UnlockStages(9);
    Hub::GetLevelUnlockFromCurrentArea(0);
    Hub::CanLevelUpCurrentCharacter();
    Hub::ReviveCharacter();
    Hub::ReceiveCurrency(ECurrencyType::SoftCurrency, 5);
    Hub::ReceiveIngredient(1, 5);
    save.GetCharacterSaveList().CanShowAnyCharacterNotitication(true);
    save.GetAreaUnlockSaveList().UnlockArea(EArea::comet);
    save.GetDailyQuestStats().HasAnyNewCompletedQuest();
    save.GetMainQuestStats().HasAnyNewCompletedQuest();
    // Empty slots are passed on as well, since a loadout with a gap is normal.
    for (int slot = 0; slot < PlayerSave::LOADOUT_COUNT; ++slot) {
        Hub::GetWeapon(save.GetLoadout(0, slot));
        save.GetQuorinLoadout(0, slot);
    }
    for (const auto& weapon : save.RuntimeWeapons()) {
        weapon->CanRankUp();
        weapon->CanUpgradeAnyTrait();
    }
    for (const auto& quorin : save.RuntimeQuorins()) quorin->Stats();
    save.GetSaveSummary();
}

TEST_F(SaveRepair, NoValueAnywhereInTheFileBreaksTheGame) {
    // Puts an entry in the area list before the paths are gathered, so that the fields of an area
    // are tried too. It changes the fixture's own save, which googletest builds afresh for each
    // test.
    Set("_areaUnlockSaveList/Areas/+", R"({"Area":0})")(sound);
    std::vector<std::string> paths;
    GatherPaths(sound, "", paths);
    int played = 0;
    for (const std::string& path : paths) {
        const Json& original = At(sound, path);
        // A list is tried as an empty list and anything else as an empty object, so text and flags
        // also meet a value of the wrong kind. Numbers get null, both 32-bit limits and a huge
        // value instead.
        std::vector<const char*> values = {"null", original.IsArray() ? "[]" : "{}"};
        if (original.IsNumber()) values = {"null", "-2147483648", "2147483647", "1e300"};
        for (const char* value : values) {
            SCOPED_TRACE(path + " = " + value);
            std::string report;
            try {
                report = Repair({Set(path, value)});
            } catch (const JsonError&) {
                continue;  // Refused as a whole, and so set aside.
            }
            ASSERT_THAT(report, Not(HasSubstr("very wrong")));
            ASSERT_NO_THROW(PlayABit());
            // Runs after the play, so the state the game has changed must also survive a write and
            // a read.
            ASSERT_NO_THROW(SaveFile::FromJson(SaveFile::ToJson(Save(), false)));
            ++played;
        }
    }
    // Refused saves skip the checks, so without this count the test could pass with hardly
    // anything played.
    EXPECT_GT(played, 300);
}

}  // namespace
