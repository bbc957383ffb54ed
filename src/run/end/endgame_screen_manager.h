#pragma once

#include "engine/core/named_enum.h"
#include "engine/input/fresh_press.h"
#include "engine/scene/component.h"
#include "run/end/display_ingredient_data.h"

class AllegianceBarTooltip;
class DoubleRewardsWidget;
class Button;
class Image;
class Label;
class LootBase;
class LootDisplay;
class QuorinLoadoutSelectionElement;
class TextMeshLocalizer;
struct Reward;

NAMED_ENUM(ERewardMode, endgame, bundle);

// Where an amount of allegiance stands on the ladder of ranks.
struct AllegianceData {
    int Level = 0;
    int Progression = 0;
    int TargetProgression = 0;
    float Ratio = 0;
};

// The screen that counts rewards up. At the end of a run it lists the collected loot and grants it to the save, once,
// as it is created. As the menu's reward popup it only shows what its caller has granted. A tap skips the counting.
class EndgameScreenManager : public Component {
public:
    static void Describe(TypeInfo<EndgameScreenManager>& type);
    static AllegianceData GetAllegianceData(int allegiance);

    void UpdateHeaderText(bool win);
    void InitializeFromRewards(const Reward& reward, ERewardMode mode);
    void CancelAnimations() { StopAllRoutines(); }

    // Only once, after a won run whose loot was granted without a fault.
    bool CanDoubleRewards() const { return _mayDouble && !_doubled; }
    // Grants the run's bounty and allegiance a second time.
    void DoubleRewards();

    // Set in the reward popup's template: the screen then leaves the run's loot alone.
    bool IsReward = false;

private:
    void OnCreate() override;
    void Update() override;

    void InitializeFromRun();
    void GetGameplayLootData();
    void Tally(const LootBase& loot);
    void TallyCurrency(ECurrencyType currency, int amount);
    void Initialize(int allegianceBefore);
    void CreateLootIcons();
    void PopulateQuorins(int addedExperience);
    void Confirm();

    // These are in endgame_screen_animations.cpp.
    Routine AnimateRewards(int allegianceBefore);
    Routine AnimateDouble(int allegianceBefore);
    Routine StampAndCount(Ref<SceneObject> mark, Ref<Label> label, int earned, std::string sound);
    Routine NewCycleTextValueRoutine(Ref<Label> label, int start, int target, std::string sound);
    Routine ShowLootRoutine();
    Routine Pause(float seconds);
    void ShowAllegianceGain(int allegianceBefore);
    void ShowConfirmButton();

    Ref<TextMeshLocalizer> _title;
    Ref<TextMeshLocalizer> _subtitle;
    Ref<Image> _titleBackground;
    Ref<Image> _quorinsBackground;
    Color _quorinDungeonColor;
    Color _defaultColor;
    Ref<SceneObject> _lootIconElement;
    Ref<SceneObject> _lootIconsLayoutGrid;
    Ref<SceneObject> _noLootNotice;
    Ref<SceneObject> _victoryDecor;
    Ref<SceneObject> _defeatDecor;
    Ref<Label> _softCurrencyText;
    Ref<Label> _hardCurrencyText;  // Runes: "-" while the run brought none.
    Ref<Button> _confirmationButton;
    Ref<DoubleRewardsWidget> _doubleRewardsWidget;  // Only at the end of a run.
    Ref<AllegianceBarTooltip> _allegianceBar;
    Ref<Label> _allegianceEarnedText;
    Ref<Label> _allegianceLevelText;
    Ref<SceneObject> _x2Allegiance;
    Ref<SceneObject> _x2Soft;
    std::vector<Ref<QuorinLoadoutSelectionElement>> _quorinLoadouts;
    Ref<SceneObject> _quorinsGO;

    int _softCurrencyEarned = 0;
    int _hardCurrencyEarned = 0;
    int _allegianceEarned = 0;
    std::vector<DisplayIngredientData> _ingredientsEarned;
    std::vector<Ref<LootDisplay>> _lootUIElements;  // One for each row.
    bool _skip = false;
    FreshPress _submit;  // skips the count, once fire held from the run has been let go
    bool _mayDouble = false;
    bool _doubled = false;
    ERewardMode _mode = ERewardMode::endgame;
};
