#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class NewQuorinAnimation;
class QuorinData;
class RuntimeQuorin;

// Plays in the menu the reveals of the Quorins that were found without one being seen, one after the other. The
// unlock onboarding decides when.
class NewQuorinTutorialUnlocker : public Component {
public:
    static void Describe(TypeInfo<NewQuorinTutorialUnlocker>& type);

    // The unlocked Quorins whose reveal has not played, in save order.
    const std::vector<std::shared_ptr<RuntimeQuorin>>& GetAnimationsToPlay();
    Routine WaitAnimations(std::vector<std::shared_ptr<RuntimeQuorin>> quorins);
    Routine PlayQuorinAnimation(Ref<QuorinData> data);

private:
    void OnEnable() override;

    std::vector<std::shared_ptr<RuntimeQuorin>> _animationsToPlay;
    Ref<NewQuorinAnimation> _newQuorinAnimation;
};
