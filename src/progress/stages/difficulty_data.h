#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "shell/tutorials/tutorial_key.h"

class Sprite;

// One difficulty: how much harder it makes a run, and what opens it.
class DifficultySettings {
public:
    static void Describe(TypeInfo<DifficultySettings>& type);

    // Multipliers. The asset stores each as the multiplier - 1.
    float DamageBonus() const { return 1 + _damageBonus; }
    float HealthBonus() const { return 1 + _healthBonus; }
    float BossDamageBonus() const { return 1 + _bossDamageBonus; }
    float BossHealthBonus() const { return 1 + _bossHealthBonus; }
    float QuorinDungeonBonusMultiplier() const { return 1 + _quorinDungeonBonusMultiplier; }

    const std::string& LocalizationKey() const { return _localizationKey; }
    Ref<Sprite> Icon() const { return _icon; }
    Color ButtonColor() const { return _buttonColor; }
    bool HasTutorial() const { return _hasTutorial; }
    ETutorialKey TutorialKey() const { return _tutorialKey; }
    bool IsUnlockedByRank() const { return _isUnlockedByRank; }
    int UnlockedAtRank() const { return _unlockedAtRank; }
    bool IsUnlockedByStage() const { return _isUnlockedByStage; }
    int UnlockedAtStage() const { return _unlockedAtStage; }
    int UnlockedAtStageDifficulty() const { return _unlockedAtStageDifficulty; }

private:
    std::string _localizationKey;
    Ref<Sprite> _icon;
    Color _buttonColor;
    float _damageBonus = 0;
    float _healthBonus = 0;
    float _bossDamageBonus = 0;
    float _bossHealthBonus = 0;
    float _quorinDungeonBonusMultiplier = 0;
    bool _hasTutorial = false;
    ETutorialKey _tutorialKey = ETutorialKey::basicControls;
    bool _isUnlockedByRank = false;
    int _unlockedAtRank = 0;
    // Opens once this many stages are open at the difficulty `_unlockedAtStageDifficulty`.
    bool _isUnlockedByStage = false;
    int _unlockedAtStage = 0;
    int _unlockedAtStageDifficulty = 0;
};

// The table of difficulties. A difficulty is an index into it.
class DifficultyData : public Asset {
public:
    static void Describe(TypeInfo<DifficultyData>& type);

    static Ref<DifficultyData> Instance();

    const std::vector<DifficultySettings>& Difficulties() const { return _difficulties; }

    // The index is clamped into the table.
    const DifficultySettings& GetDifficulty(int difficulty) const;
    // The one in force: a patrol's own during a patrol, else the base difficulty.
    const DifficultySettings& GetDifficulty() const;
    // The one that the player chose on the map.
    const DifficultySettings& GetBaseDifficulty() const;
    // -1 for anything but an entry of this very table.
    int GetDifficultyIndex(const DifficultySettings& settings) const;

private:
    std::vector<DifficultySettings> _difficulties;
};
