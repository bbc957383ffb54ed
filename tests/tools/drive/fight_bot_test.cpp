/*
 * Plays whole rooms with the `fight` command and checks how the bot behaves in them. Every fixture
 * derives from `Bot`, whose `StartRoom` writes a room as text rows and starts a run with that room
 * as its one section; `Play` then hands the script line to the driver. A command that does not
 * succeed throws, so a plain `Play` is itself the check that the bot won, while the tests of its
 * messages catch `CommandFailed`.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "progress/save/character_save_list.h"
#include "progress/weapons/weapon_sheet.h"
#include "support/run_test.h"

namespace {

class Bot : public RunTest {
protected:
    // `9` is a spawn point of these enemies.
    void StartRoom(const std::string& rows, const std::string& enemies) {
        // Both arguments are pasted into JSON arrays as they are, so callers must pass quoted,
        // comma-separated strings, such as `"Enemies/Mite", "Enemies/Tusk"`.
        WriteAsset("templates/group.json",
                   R"({"components": {"EnemySpawnPoint": {"_radius": 0.3, "_enemySet": {"_enemyList": [)" + enemies + "]}}}}");
        WriteAsset("templates/room.json", R"({"template": "sections/planet/base", "overrides": {
            "Room:Room.legend": {"9": {"place": ["@group"]}}, "Room:Room.rows": [)" + rows + "]}}");
        StartSections({"room"});
    }
};

class BotWith : public Bot, public testing::WithParamInterface<std::string> {};

TEST_P(BotWith, ItFindsItsWayThroughAMazeAndOverSpikes) {
    const auto weapon = Resources::Load<WeaponSheet>("Weapons/" + GetParam());
    // The slot is the number of the weapon's type, and the save must hold the weapon before the
    // room starts.
    Save().SetEquipment(0, static_cast<int>(weapon->WeaponType()), weapon);
    StartRoom(R"("P..#.....#...~~~..9.",
                 "...#.###.#.o.~~~.i..",
                 ".o.#.#C#.^...~~~....",
                 "...#.#.#.#.c.uuu.o9.",
                 ".....#...#9..~~~...X")", R"("Enemies/Stump")");
    if (weapon->WeaponType() == EWeaponType::secondary) Play("key Q");
    Play("fight to win within 120");
}

// The lambda names each test after its parameter, so parameters must be distinct and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, BotWith, testing::Values("Gravelgun", "Sunlance", "Railspike", "Mudslinger", "Hornet"), [](const auto& info) { return info.param; });

class BotAgainst : public Bot, public testing::WithParamInterface<std::string> {};

TEST_P(BotAgainst, ItTakesLittleHarm) {
    StartRoom(R"("..............9...", "....o.............", "..................", "P..........i...9.X",
                 "..................", ".......o..........", "..................", ".............9....")", "\"Enemies/" + GetParam() + "\"");
    Play("fight to win within 200");
    EXPECT_GT(Player().Stats()->HealthPercentage(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(, BotAgainst, testing::Values("Tusk", "Puffcap", "Lantern", "Spire", "Drone"), [](const auto& info) { return info.param; });

class BotOn : public Bot, public testing::WithParamInterface<std::string> {};

TEST_P(BotOn, ItTakesTheRevive) {
    Save().GetCharacterSaveList().GetCharacter(2)->UnlockNow();
    StartRoom(R"("P.........9X")", R"("Enemies/Mite")");
    // The player is dead before the bot takes over, so the win has to go through a revive.
    KillPlayer();
    Play("fight with " + GetParam() + " to win");
    EXPECT_TRUE(GlobalStatsManager::HasRevived());
}

INSTANTIATE_TEST_SUITE_P(, BotOn, testing::Values("touch", "keys", "gamepad"), [](const auto& info) { return info.param; });

class BotAs : public Bot, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

// The enemy is some thirty units off, far beyond the screen's edge.
TEST_P(BotAs, ItKnowsOfEnemiesAsItsSkillAllows) {
    StartRoom(R"("P.............................9X")", R"("Enemies/Stump")");
    // One second is too short to win, so the command fails and tells what the bot was doing:
    // "fighting stump" when seasoned, "looking for stump" as a novice.
    EXPECT_THAT([this] { Play("fight as " + GetParam().first + " within 1"); },
                testing::ThrowsMessage<CommandFailed>(testing::HasSubstr(GetParam().second + " stump")));
}

TEST_F(Bot, ANoviceWinsAFairRoom) {
    StartRoom(R"("..........9.......", "P.................", "......o...........", "...........9.....X")",
              R"("Enemies/Mite", "Enemies/Tusk")");
    Play("fight as novice to win within 200");
}

INSTANTIATE_TEST_SUITE_P(, BotAs, testing::Values(std::pair{"seasoned", "fighting"}, std::pair{"novice", "looking for"}),
                         [](const auto& info) { return info.param.first; });

TEST_F(Bot, ItSaysWhereItIsStuck) {
    // A single row leaves no way round the `##` between the player and the enemy.
    StartRoom(R"("P.X.##........9")", R"("Enemies/Stump")");
    EXPECT_THAT([this] { Play("fight"); },
                testing::ThrowsMessage<CommandFailed>(testing::ContainsRegex("stuck.*section 1 of 1.*lives at")));
}

}  // namespace
