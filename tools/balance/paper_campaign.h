#pragma once

// Plays the campaign on paper, in the loaded save: a thrifty player wins the stages in order on Normal, has the worst
// luck with loot, and spends what drops. The balance rules look at what that player can afford, and the bot's tests
// start from what that player has.
namespace PaperCampaign {
// Takes the loot of the next stage, records the win and spends.
void WinNextStage();
// Wins stages until `stage`, a position in the stage collection, is the next to play.
void AdvanceTo(int stage);
// Spends what the save holds as that player does after each win: crafts the better weapon of each slot and equips it
// on every character, ranks up what is carried, and befriends characters.
void Spend();
int NextStage();
}  // namespace PaperCampaign
