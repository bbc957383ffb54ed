#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct CharacterSave;
class NewCharacterAnimation;
class NotificatioController;

// Hands out the characters that progress opens, and announces in the menu those who have joined without being
// seen. Keeps the badge of the crew button.
class NewCharacterTutorialUnlocker : public Component {
public:
    static void Describe(TypeInfo<NewCharacterTutorialUnlocker>& type);

    void CheckCharacterScreenNotification(bool animate);
    // Unlocks those whom progress has earned, and gives every unlocked character not yet announced, in save order.
    const std::vector<std::shared_ptr<CharacterSave>>& GetAnimationsToPlay();
    Routine WaitAnimations(std::vector<std::shared_ptr<CharacterSave>> characters);
    Routine PlayCharacterAnimation(std::shared_ptr<CharacterSave> character);

private:
    void OnEnable() override;

    Ref<NotificatioController> _characterNotification;
    std::vector<std::shared_ptr<CharacterSave>> _animationsToPlay;
    Ref<NewCharacterAnimation> _newCharacterAnimation;
};
