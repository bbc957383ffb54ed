/*
 * Draws one stage button from the player's progress, and a stage's number with its power.
 * SetLevelData sets each part it governs in both outcomes, so it can be run again on the same
 * button whenever progress or the selected area changes. Whether the stage is open picks the
 * colours, the sprite and the lock; the gate of rank is a second test, which can only take the
 * click away.
 */
#include "meta/map/level_select_button.h"

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/allegiance_gate_number.h"
#include "progress/stages/stage_data.h"

namespace {
// The power of a stage that the player outdoes, and of one that is a match or more.
constexpr Color Weaker = Color::White;
constexpr Color Stronger{1, 0.353f, 0.31f, 1};
}  // namespace

REGISTER_TYPE(LevelSelectButton) {
    FIELD(_showGate);
    FIELD(_sprite);
    FIELD(_centerSprite);
    FIELD(_levelNumber);
    FIELD(_allegianceGate);
    FIELD(_lock);
    FIELD(_button);
    FIELD(_originalColor);
    FIELD(_normalSprite);
    FIELD(_completeSprite);
    FIELD(_beacon);
}

REGISTER_TYPE(LevelSlotUI) {
    FIELD(_levelNumber);
    FIELD(_levelPower);
}

void LevelSelectButton::SetLevelData(Ref<StageData> stage, int index) {
    const bool isOpen = GlobalStatsManager::GetLevelUnlockFromCurrentArea(index);
    const bool isWon = isOpen && GlobalStatsManager::GetLevelCompleteFromCurrentArea(index);
    bool clickable = isOpen;
    if (isOpen) {
        if (_levelNumber) _levelNumber->SetText(std::to_string(index + 1));
        _centerSprite->SetColor(_originalColor);
        _sprite->SetColor(Color::White);
        _sprite->SetSprite(isWon ? _completeSprite : _normalSprite);
    } else {
        if (_levelNumber) _levelNumber->SetText("");
        _centerSprite->SetColor(Color::Grey);
        _sprite->SetColor(Color::Grey);
        _sprite->SetSprite(_completeSprite);
    }
    _lock->SetActive(!isOpen);
    if (_beacon) _beacon->SetActive(isOpen && !isWon);

    // Tested for locked stages as well, so one of them can show the rank it needs beside its lock.
    if (_showGate && !GlobalStatsManager::GetLevelVelmarRankUnlock(index)) {
        _allegianceGate->Show(stage->AllegianceLevelToUnlock());
        clickable = false;
    } else {
        _allegianceGate->Hide();
    }
    _button->SetInteractable(clickable);
    // Has to follow the choice of sprite, since the size is taken from the one now set.
    _sprite->SetNativeSize();
}

void LevelSlotUI::SetData(int levelNumber, int power, int playerPower) {
    _levelNumber->SetText(std::to_string(levelNumber));
    _levelPower->SetText(std::to_string(power));
    // A tie counts as stronger: 100 against the player's 100 is red, 99 against 100 is white.
    _levelPower->SetColor(power < playerPower ? Weaker : Stronger);
}
