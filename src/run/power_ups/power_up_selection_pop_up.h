#pragma once

#include <string>
#include <vector>

#include "enemies/power_ups/runtime_power_up.h"
#include "engine/audio/sound_path.h"
#include "progress/services/singleton_resource_component.h"

class CharacterDataController;
class Label;
class PowerUpCard;
class RectTransform;

// Deals a pickup's offers as cards and gives the player the one that is chosen, or two. The game goes on behind it. It
// outlives the scene, and so closes by itself when the run ends.
class PowerUpSelectionPopUp : public SingletonResourceComponent<PowerUpSelectionPopUp> {
public:
    // Whoever opens the popup blocks the player under this key. The first pick releases it.
    static constexpr const char* BlockKey = "powerUpSelection";

    static void Describe(TypeInfo<PowerUpSelectionPopUp>& type);

    // With at least one offer, and no more than there are cards.
    void Open(std::vector<RuntimePowerUp> offers, bool canSelectTwice);

private:
    static constexpr int MAX_MULTIPLE_SELECTION = 2;

    void SubSetup() override { Hide(); }
    void Update() override;
    void OnDisable() override;

    Routine DealCards();
    void Select(PowerUpCard& card, Ref<PowerUpData> powerUp);
    void Hide();

    std::vector<Ref<PowerUpCard>> _powerUpsCards;
    SoundPath _cardPopupSfx;
    Ref<RectTransform> _layoutToRebuild;
    Ref<SceneObject> _panel;
    Ref<Label> _titleText;
    std::string _canSelectTwiceTitle = "dungeon_powerup_title_two";
    std::string _canSelectOnceTitle = "dungeon_powerup_title";

    Ref<CharacterDataController> _player;
    std::vector<RuntimePowerUp> _selectionPowerUps;
    bool _canSelectTwice = false;
    int _alreadySelectedCount = 0;
};
