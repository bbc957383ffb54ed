/*
 * Checks that progress survives being written, read back, damaged or refused by the disk. Saves
 * are turned into text when asked for and written by another thread, so the tests either read
 * through Files, which waits for that write, or call FinishWrites first. Restart stands for a new
 * launch, after which LoadFromPrefs must be called before the save is used. Files that cannot be
 * read are moved aside and never overwritten, and failed writes must not stop the game. One test
 * runs on the game's own data and the others on the small set of ProgressTest.
 */
#include "progress/save/save_file.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/json.h"
#include "engine/system/date_time.h"
#include "engine/system/stored_settings.h"
#include "events/states/number_states.h"
#include "progress/progress_test.h"
#include "progress/save/character_save_list.h"
#include "progress/save/save_fixer.h"
#include "progress/weapons/runtime_weapon.h"

namespace {

std::string SavePath() { return SaveFile::PathFor(SaveFile::CurrentProfileName()); }

// Makes every write of the save fail, as a full disk would: a folder sits where the writing thread puts the new text
// before it renames it, and nothing takes that for a damaged save.
void BlockWritesOfTheSave() {
    // The temporary file's name contains the id of the writing thread, so the id is fetched by a
    // piece of work run on that thread.
    pid_t writer = 0;
    Files::WorkLater({}, [&writer] { writer = gettid(); });
    // Waits until the work has run, because writer is still 0 before that; it also leaves no
    // earlier write under way.
    Files::FinishWrites();
    // The folder is given something inside it, since an empty one would be easier to replace.
    std::filesystem::create_directories(fmt::format("{}.velmars-{}.tmp/in the way", SavePath(), writer));
}

// Joins the keys in the order in which they are stored, so a comparison also notices a changed
// order.
std::string KeysOf(const Json& record) {
    std::string keys;
    for (const auto& member : record.AsObject()) keys += (keys.empty() ? "" : " ") + member.key;
    return keys;
}

// On the game's own data.
class NewGame : public EngineTest {};

TEST_F(NewGame, IsWrittenReadBackAndNeedsNoRepair) {
    EXPECT_FALSE(Hub::LoadFromPrefs());
    // Without a loaded save there is nothing to write: the result is empty and no file appears.
    EXPECT_EQ(Hub::SaveLocalGame(), "");
    EXPECT_FALSE(Files::Exists(SavePath()));

    // A setting left over from an earlier game, which starting a new one has to clear.
    StoredSettings::SetInt("HaveDeclinedBundle", 1);
    Hub::GenerateNewSaveData();
    EXPECT_FALSE(Hub::HaveDeclinedBundle());
    EXPECT_EQ(StoredSettings::GetInt("HaveSave"), 1);
    const std::string written = Files::Read(SavePath());
    EXPECT_THAT(written, StartsWith("{\n"));

    Restart();
    ASSERT_TRUE(Hub::LoadFromPrefs());
    // An empty answer means that the fixer found nothing to repair in a fresh save.
    EXPECT_EQ(SaveFixer::Fix(Hub::LoadedSave()), "");
    // Writing the loaded save again must give the same text to the byte; a field lost or altered
    // in reading would show here.
    EXPECT_EQ(SaveFile::ToJson(Hub::GetPlayerSave(), true), written);
    EXPECT_EQ(Hub::GetNextLockedLevel(0), 1);
    EXPECT_TRUE(Hub::GetCharacterUnlocked(0));
    EXPECT_FALSE(Hub::GetCharacterUnlocked(1));
    EXPECT_TRUE(Hub::IsAlreadyCrafted(Hub::GetPlayerSave().GetLoadout(5, 2)));
}

class SaveFileTest : public ProgressTest {};

TEST_F(SaveFileTest, HasTheKeysAndFormsThatOlderSavesHave) {
    // Values other than the defaults, so that the expected texts below show how enums are stored:
    // as the numbers 3 and 2.
    Save().GetCharacterSaveList().SelectedCharacter = static_cast<int>(ECharacter::Ostrak);
    Save().SetFPSLimitType(EFPSLimitType::NoLimit);
    const std::string text = SaveFile::ToJson(Save(), false);
    const Json json = Json::Parse(text);
    const auto first = [&](std::string_view list) { return json.At(list).Items().at(0); };

    // These names are the format of existing save files. A key that is renamed, even to mend its
    // spelling, no longer finds the value stored in an older save.
    EXPECT_EQ(
        KeysOf(json),
        "_saveName _runtimeWeapons _runtimeQuorins _materials _stagesUnlocked _currencies _loadout "
        "_characterLoadouts _areasUnlocked _characterSaveList _refreshables _selectedCultureName _selectedJoystickType "
        "_selectedFPSLimitType _musicVolume _sfxVolume _hardMode _baseDifficulty _patrolsDifficulty _cutscenes "
        "_tutorials "
        "_areaUnlockSaveList _miscSaveInfo _dailyQuestStats _mainQuestStats _horizontalPadding _verticalPadding "
        "_lastModifiedDate _lastUsedDevice");
    EXPECT_EQ(KeysOf(first("_runtimeWeapons")),
              "_justCrafted _saveWeaponSheet _level _rank _crafted _recipeCount _stats _bonusStats _temporaryStats "
              "ConsumedNotification");
    EXPECT_EQ(KeysOf(first("_runtimeWeapons").At("_stats").Items().at(14)), "_stat _value _upgradeLevel");
    EXPECT_EQ(KeysOf(first("_runtimeQuorins")),
              "_quorinId _isUnlocked _rank _justUnlocked _hasPlayedAnimation _currentXp ConsumedNotification");
    EXPECT_EQ(KeysOf(json.At("_refreshables").At("Refreshables").Items().at(0)),
              "Id DateNumber Seed DrawnIds BoughtIds RefreshCount");
    EXPECT_EQ(KeysOf(json.At("_miscSaveInfo")),
              "HasPlayedPatrolsAnimation HasViewedPatrols HasPlayedMarketAnimation HasViewedMarket "
              "HasPlayedQuorinDungeonsAnimation HasViewedQuorinDungeons");
    EXPECT_EQ(KeysOf(json.At("_dailyQuestStats")),
              "_isAnimated _isViewed _completedPatrols _completedHardPatrols _completedStoryMissions "
              "_grebblesKilled _fendrelKilled _dailyElement _killedWithElemnts _openedChests _bountyCollected "
              "_materialsCollected "
              "_upgradedWeaponTrait _upgradedQuorinRank _completedMissionWithoutTakingDamage _defeatedDailyBoss "
              "_totalPowerUpsCollected "
              "_maxQuorinDungeonFloorReached _dailyBossName _chestsArea _todaysDailyQuests");
    EXPECT_EQ(KeysOf(json.At("_mainQuestStats")),
              "_isViewed _completedPatrols _itemsBoughtWithBounty _itemsBoughtWithRunes _patrolsRefreshed "
              "_storesRefreshed _dailyQuestsCompleted _velmarRank _quorinsOwned _maxQuorinRank _totalPowerUpsCollected "
              "_weaponsOwned "
              "_maxWeaponTraitPoints _maxWeaponRank _friendshipLevel _stageProgression _totalQuorinDungeonsCompleted "
              "_quorinDungeonProgression _powerUpsCollected _mainQuestsClaimStats");
    // Fixes the form of the values as well: an empty slot is -1, a weapon in a loadout is stored
    // by its id, as in 2 for the Rifle and 1 for the Pistol, and an unset culture is the text
    // "null".
    for (const char* piece : {
             R"({"Quorins":[-1,-1,-1],"Weapons":[2,-1,1]})",
             R"({"_ingredientID":1,"_amount":0})",
             R"({"StageUnlocks":[true,false,)",
             R"("_loadout":[],)",
             R"("_areasUnlocked":[true,false,false,false])",
             R"({"Character":0,"Level":0,"Unlocked":true,"HasPlayedAnimation":true,"HasViewed":true})",
             R"("SelectedCharacter":3,"LastAvailableSelectedCharacter":0,"ReviveCharacter":0})",
             R"("_selectedCultureName":"null","_selectedJoystickType":0,"_selectedFPSLimitType":2)",
             R"({"Keys":["dlc01Onboarding","newCharacterVennick","quorinDungeonOnboarding","holloxOnboarding"]})",
             R"("_velmarRank":{"_value":1})",
             R"([{"questId":4,"index":-1,"isClaimed":false,"hasBeenShown":false}])",
         }) {
        EXPECT_THAT(text, HasSubstr(piece));
    }
    // Dates are stored as a plain integer of ticks, here those of the moment at which the tests'
    // clock starts.
    EXPECT_EQ(json.At("_lastModifiedDate").AsInteger(), DateTime(2026, 1, 5, 10).Ticks());
    // Even a save that was never filled must write its empty members in some other form than null.
    EXPECT_THAT(SaveFile::ToJson(PlayerSave(), false), Not(HasSubstr(":null")));
}

TEST_F(SaveFileTest, KeepsProgressButNotRunBonusesAcrossALaunch) {
    Hub::ReceiveCurrency(ECurrencyType::Allegiance, 260);
    Hub::ReceiveIngredient(Scrap()->Id(), 4);
    const auto rifle = Hub::GetWeapon(Sheet(RIFLE));
    rifle->RankUp();
    rifle->UpgradeStat(EWeaponTrait::CriticalChance);
    // A bonus that belongs to a run. If it were saved, the damage read after the restart would not
    // be 20.
    rifle->SetBonusValues({{EWeaponTrait::BaseDamage, {1}}}, 0);
    Hub::ReceiveQuorin(Quorin(1));
    Save().SetQuorin(0, 2, Quorin(1));

    Restart();
    ASSERT_TRUE(Hub::LoadFromPrefs());
    // An allegiance of 260 is rank 2, whose power is 40.
    EXPECT_EQ(Hub::PowerLevel().Value(), 40);
    EXPECT_EQ(Hub::GetIngredientAmount(Scrap()), 4);
    // The base of 10 doubled by the first rank up; the upgrade adds 0.1 to 0.05 in the same way
    // below.
    EXPECT_FLOAT_EQ(Hub::GetWeapon("Rifle")->GetStatValue(EWeaponTrait::BaseDamage), 20);
    EXPECT_FLOAT_EQ(Hub::GetWeapon("Rifle")->GetStatValue(EWeaponTrait::CriticalChance), 0.15f);
    EXPECT_EQ(Save().GetQuorin(0, 2), Quorin(1));
    EXPECT_EQ(Save().GetSaveSummary(),
              "Last Modified Date: 01/05/2026 10:00:00\nLast Used Device: '" + Application::Settings().deviceName +
                  "'\nVelmar Rank: 2\nStages Unlocked: 4\nWeapons Crafted: 2\nQuorins Unlocked: 1");
}

TEST_F(SaveFileTest, AProfileIdCannotLeaveTheDataFolder) {
    EXPECT_EQ(SaveFile::PathFor("Ann-é 7"), Home() + "/Ann-é 7.qgv");
    // Separators and control characters become percent codes. The percent sign is escaped too, so
    // an id that already contains %2F cannot end up with the same file name as one containing a
    // slash. The two dots may stay, because without a separator they are just part of a name.
    EXPECT_EQ(SaveFile::PathFor("../a\\b\n%2F"), Home() + "/..%2Fa%5Cb%0A%252F.qgv");
}

TEST_F(SaveFileTest, EveryUnreadableFileIsKeptUnderAnotherName) {
    // In turn: a save cut off in the middle, binary bytes, blanks only, valid JSON that is not an
    // object, and brackets nested so deeply that a parser calling itself without a limit would run
    // out of stack.
    const std::vector<std::string> damaged = {Hub::SaveLocalGame().substr(0, 900),
                                              std::string("\0\xff\x01\x80", 4),
                                              " \n",
                                              "null",
                                              "[1]",
                                              std::string(100000, '[')};
    ExpectError("cannot be read");
    for (const std::string& content : damaged) {
        Files::Write(SavePath(), content);
        EXPECT_FALSE(Hub::LoadFromPrefs());
        EXPECT_EQ(Hub::LoadedSave(), nullptr);
        // Writes a new save to the same path, so the next round starts from a working game and the
        // damaged file must have been moved by now.
        Hub::GenerateNewSaveData();
    }
    std::vector<std::string> contents;
    for (const std::string& file : Files::List(Home())) contents.push_back(Files::Read(Home() + "/" + file));
    // All of them must still be there, which also shows that one set-aside file does not replace
    // another.
    EXPECT_THAT(contents, IsSupersetOf(damaged));

    Files::Write(SavePath(), "");
    EXPECT_FALSE(Hub::LoadFromPrefs());
    // A byte order mark and an unknown key do not count as damage; the fields that are absent
    // simply keep their defaults.
    Files::Write(SavePath(), "\xEF\xBB\xBF{\"fromTheFuture\":1}");
    EXPECT_TRUE(Hub::LoadFromPrefs());
}

// A newer game may have written what this one does not know: it goes back as it came, in the save and the settings.
TEST_F(SaveFileTest, FieldsOfANewerGameAreWrittenBackUnchanged) {
    // Holds a fraction, a nested list and a null, which a careless round trip would round, flatten
    // or drop.
    const std::string future = R"({"a":[1,2.5,"x"],"b":null})";
    Json save = Json::Parse(Hub::SaveLocalGame());
    save["_futureField"] = Json::Parse(future);
    Files::Write(SavePath(), save.Dump(true));
    Files::Write(Home() + "/settings.json", R"({"_futureField":)" + future + "}");
    Restart();
    ASSERT_TRUE(Hub::LoadFromPrefs());
    Hub::ExecuteSaveInitializer();
    // Changes a setting so that the settings file is written again as well.
    StoredSettings::SetInt("HaveSave", 1);
    Hub::SaveLocalGame();
    Files::FinishWrites();
    EXPECT_EQ(Json::Parse(Files::Read(SavePath())).At("_futureField").Dump(), future);
    EXPECT_EQ(Json::Parse(Files::Read(Home() + "/settings.json")).At("_futureField").Dump(), future);
}

TEST_F(SaveFileTest, AnUnwritableSaveIsLoggedOnceAndStopsNeitherPlayingNorQuitting) {
    int told = 0;
    // Adds 1 for each matching message, as the comparison gives a bool.
    Log::AddListener([&](LogLevel, const std::string& text) { told += text.find("could not be saved") != text.npos; });
    BlockWritesOfTheSave();
    ExpectError("could not be saved");
    Hub::GenerateNewSaveData();
    // Nothing reached the disk, so the load is served from the text of the failed write.
    ASSERT_TRUE(Hub::LoadFromPrefs()) << "or the launcher would make new games for ever";
    Hub::ExecuteSaveInitializer();
    EXPECT_EQ(Hub::SaveLocalGame(), "");
    // The player is told, and where, once a start.
    EXPECT_THAT(PopupText(), HasSubstr(SavePath()));
    Press("PopupManager(Clone)/Dialog/Window/Ok");
    Run(1);
    EXPECT_EQ(Hub::SaveLocalGame(), "");
    EXPECT_EQ(PopupText(), "");
    // The mark that a save exists must not be set while none could be written.
    EXPECT_FALSE(StoredSettings::HasKey("HaveSave"));

    Application::RequestQuit();
    EXPECT_TRUE(RunUntil(&Application::HasQuit, 0.1f));
    EXPECT_EQ(told, 1);
}

// A folder where the save or the settings should be is damage like any other: it is kept, out of the way.
TEST_F(SaveFileTest, AFolderWhereAFileShouldBeIsSetAsideAndSavingGoesOn) {
    const std::string settings = Home() + "/settings.json";
    // The settings are written and finished first; a write still waiting could otherwise land on
    // top of the folder made below.
    StoredSettings::Save();
    Files::FinishWrites();
    for (const std::string& file : {SavePath(), settings}) {
        Files::Delete(file);
        // Writing to a path below the deleted file's name turns that name into a folder.
        Files::Write(file + "/what was in the way", "kept");
    }
    ExpectError("cannot be read");
    Restart();
    EXPECT_FALSE(Hub::LoadFromPrefs());
    Hub::GenerateNewSaveData();
    // Shows that the settings can be written again, too, once the folder is out of the way.
    StoredSettings::SetFloat("volume", 0.25f);
    Restart();
    EXPECT_TRUE(Hub::LoadFromPrefs());
    EXPECT_EQ(StoredSettings::GetFloat("volume", 1), 0.25f);
    for (const std::string& file : {SavePath(), settings})
        EXPECT_EQ(Files::Read(file + ".damaged/what was in the way"), "kept") << file;

    // One that comes during play goes the same way.
    Files::Delete(SavePath());
    Files::Write(SavePath() + "/later", "kept");
    EXPECT_NE(Hub::SaveLocalGame(), "");
    // The name ending in .damaged is already taken by the first folder, so a number is added.
    EXPECT_EQ(Files::Read(SavePath() + ".damaged2/later"), "kept");
}

// The save is the one of the moment it is asked, and whatever reads the file gets it; a failure is told on the game's
// thread and its text is read in place of the file.
TEST_F(SaveFileTest, ASaveIsTakenWhenAskedAndItsFileIsWrittenBeforeAnyoneReadsIt) {
    // Looks at the file itself and not at the save in memory; Files::Read lets a waiting write
    // finish first.
    const auto keysOnDisk = [] {
        return SaveFile::FromJson(Files::Read(SavePath()))->GetCurrencyValue(ECurrencyType::KeyCurrency);
    };
    const int keys = Save().GetCurrencyValue(ECurrencyType::KeyCurrency);
    Hub::ReceiveCurrency(ECurrencyType::KeyCurrency, 3);
    Hub::SaveGame();
    Hub::ReceiveCurrency(ECurrencyType::KeyCurrency, 4);
    // The 4 keys received after SaveGame are absent from the file: the text was made at the call,
    // not when the thread got round to writing it.
    EXPECT_EQ(keysOnDisk(), keys + 3);

    BlockWritesOfTheSave();
    ExpectError("could not be saved");
    Hub::SaveGame();
    ASSERT_TRUE(Hub::LoadFromPrefs());
    // The file still holds keys + 3, but the load takes the text of the failed write with all 7,
    // so no progress is lost while the game runs.
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::KeyCurrency), keys + 7);
}

TEST_F(SaveFileTest, QuittingSavesOnceAndThenQuits) {
    int saves = 0;
    // Kept in a variable so that the same listener can be removed again; it refers to a local
    // counter and must not outlive the test.
    const Log::Listener count = [&](LogLevel, const std::string& text) {
        saves += text.ends_with("SaveLocalGame called");
    };
    Log::AddListener(count);
    Hub::ReceiveCurrency(ECurrencyType::KeyCurrency, 3);
    Application::RequestQuit();
    // A second request while the first is still under way must not save again.
    Application::RequestQuit();
    EXPECT_TRUE(RunUntil(&Application::HasQuit, 0.1f));
    Log::RemoveListener(count);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(SaveFile::FromJson(Files::Read(SavePath()))->GetCurrencyValue(ECurrencyType::KeyCurrency), 3);
}

}  // namespace
