#pragma once

#include "progress/services/singleton_resource_component.h"

class EndgameScreenManager;
struct Reward;

// The popup that shows what the player has just been given. It grants nothing: its caller has done that.
class RewardScreenManager : public SingletonResourceComponent<RewardScreenManager> {
public:
    static void Describe(TypeInfo<RewardScreenManager>& type);

    void Open(const Reward& reward);

private:
    void SubSetup() override;

    Ref<::EndgameScreenManager> EndgameScreenManager;
};
