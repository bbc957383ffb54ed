#pragma once

#include <vector>

#include "engine/audio/sound_path.h"
#include "progress/services/singleton_resource_component.h"

class Button;
class RectTransform;
class ReviveCharacterCard;

// Offers a fallen player to go on as another unlocked character: it deals one card for each but the one in play.
class RevivePopup : public SingletonResourceComponent<RevivePopup> {
public:
    static void Describe(TypeInfo<RevivePopup>& type);

    // `onSuccess` finds the choice in GlobalStatsManager::ReviveCharacter. Bind it to a component of the run: the popup
    // outlives scenes, and closes by itself once that component is gone.
    void Open(Action<> onSuccess, Action<> onFail);

private:
    void SubSetup() override;
    void OnDisable() override;
    void Update() override;

    Routine DealCards();
    void OnCharacterSelected(int character);
    void GiveUp();

    Ref<Button> GiveUpButton;
    Ref<SceneObject> _panel;
    std::vector<Ref<ReviveCharacterCard>> _reviveCharacterCards;
    SoundPath _cardPopupSfx;
    Ref<RectTransform> _layoutToRebuild;

    Action<> _onSuccess;
    Action<> _onFail;
};
