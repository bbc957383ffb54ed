/*
 * Keeps the endgame screen hidden from setup until a reward is opened, then shows it and fills it
 * from that reward in bundle mode.
 */
#include "meta/market/reward_screen_manager.h"

#include "engine/reflection/describe.h"
#include "run/end/endgame_screen_manager.h"

REGISTER_TYPE(RewardScreenManager) {
    BASE(SingletonResourceComponent<RewardScreenManager>);
    FIELD(EndgameScreenManager);
}

void RewardScreenManager::SubSetup() { EndgameScreenManager->Owner().SetActive(false); }

void RewardScreenManager::Open(const Reward& reward) {
    EndgameScreenManager->Owner().SetActive(true);
    EndgameScreenManager->InitializeFromRewards(reward, ERewardMode::bundle);
}
