// fight [as seasoned|novice] [with gamepad|keys|touch] [to win] [within SECONDS]
#include "drive/bot/fight_bot.h"
#include "drive/driver.h"
#include "progress/hub/global_stats_manager.h"
#include "run/end/end_game_scene_manager.h"

namespace {
// Without "with" the bot plays with the gamepad; once "with" is taken, anything but a device's
// name is an error.
EDevice ReadDevice(Arguments& arguments) {
    if (!arguments.Accept("with")) return EDevice::gamepad;
    for (const EDevice device : EnumValues<EDevice>()) {
        if (arguments.Accept(EnumName(device))) return device;
    }
    throw CommandFailed("the bot plays with gamepad, keys or touch");
}

EPlayerSkill ReadSkill(Arguments& arguments) {
    if (!arguments.Accept("as")) return EPlayerSkill::seasoned;
    const auto skill = ParseEnum<EPlayerSkill>(arguments.Word());
    if (!skill) throw CommandFailed("the bot plays as seasoned or novice");
    return *skill;
}

const DriveCommand fight("fight", [](Driver& driver, Arguments& arguments) {
    // The skill is read in a statement of its own because C++ leaves the order of a call's
    // arguments open, and its words come before the device's.
    const EPlayerSkill skill = ReadSkill(arguments);
    FightBot bot(driver, ReadDevice(arguments), skill);
    const bool mustWin = arguments.Accept("to");
    if (mustWin && !arguments.Accept("win")) throw CommandFailed("expected \"to win\"");
    bot.Play(arguments.Within(900));

    const bool won = EndGameSceneManager::PlayerWon();
    const std::string outcome = fmt::format("{}{}: {}", won ? "won" : "lost",
                                            GlobalStatsManager::HasRevived() ? " with a revive" : "", bot.Report());
    // A lost run is an ordinary result and gets printed, unless the command says "to win"; then
    // the same report becomes the error.
    if (mustWin && !won) throw CommandFailed(outcome);
    fmt::print("{}\n", outcome);
});
}  // namespace
