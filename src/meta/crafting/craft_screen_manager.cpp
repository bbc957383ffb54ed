/*
 * Shows what a craft, rank-up, trait upgrade, character unlock or character level-up costs, and
 * carries it out once confirmed. EnableScreen lays out the panel for one operation and decides
 * _canCraft. ConsumeIngredients uses up that permission, checks cost and target again, takes the
 * resources, applies the change, closes the panel and saves. The recipe, rarity and operation are
 * kept from the opening to the confirmation, and the weapon, trait or character they concern must
 * be set beforehand.
 */
#include "meta/crafting/craft_screen_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/allegiance/allegiance_bar_tooltip.h"
#include "meta/crafting/gundex_screen_manager.h"
#include "meta/crafting/recipe_display_manager.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "platform/services/global_analytics_manager.h"
#include "progress/audio/sound.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/rarity_config.h"
#include "progress/helpers/zephon_constants.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "progress/services/blocker_service.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/info/trait_tooltip.h"
#include "shell/info/weapon_info_screen_manager.h"
#include "utils/collections/external_routine.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/math/color_extention.h"

namespace {
constexpr float RecipeWindowHeight = 340;
constexpr float FullyUpgradedWindowHeight = 69.5f;
constexpr float AllegianceAfterCraft = 2.2f;
// Seconds the old rank stays in view, with input blocked, before the new one is revealed.
constexpr float RankUpWait = 1.2f;
constexpr float RankUpAfterStar = 0.1f;
const std::string CraftBlockerKey = "Craft";

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

// Whatever is not one of the two character operations counts as a weapon operation, so a new
// character operation must be added here.
bool IsWeaponOperation(EWeaponOperation operation) {
    return operation != EWeaponOperation::characterLevelUp && operation != EWeaponOperation::characterUnlock;
}

// A counter by rarity, where the entry of `common` stands for all weapons.
void RaiseToAtLeast(std::vector<IntState>& counters, size_t index, int value) {
    // Keeps the highest value seen: a counter at 3 stays 3 when given 2 and becomes 5 when given
    // 5. An index past the end is ignored.
    if (index < counters.size()) counters[index].SetValue(std::max(counters[index].Value(), value));
}

void Increment(std::vector<IntState>& counters, size_t index) {
    if (index < counters.size()) counters[index].PlusOne();
}
}  // namespace

REGISTER_TYPE(CraftScreenManager) {
    FIELD(_weaponInfo);
    FIELD(_allegianceBarTooltip);
    FIELD(_recipeDisplayManager);
    FIELD(_weaponInfoScreenManager);
    FIELD(_craftButton);
    FIELD(_velmarPointsDisplay);
    FIELD(_bountyCostDisplay);
    FIELD(_buttonText);
    FIELD(_velmarPtsText);
    FIELD(_starsAmountText);
    FIELD(_buttonTexts);
    FIELD(_recipeDisplayPanel);
    FIELD(_returnButton);
    FIELD(_titles);
    FIELD(_currentTraitValue);
    FIELD(_nextTraitValue);
    FIELD(_arrowTrait);
    FIELD(_help);
    FIELD(_traitTooltip);
    FIELD(_traitIcon);
    FIELD(_ingredientColorDefault);
    FIELD(_ingredientColorInsufficient);
    FIELD(_buttonColorUnavailable);
    FIELD(_locked);
    FIELD(_craft);
    FIELD(_animator);
    FIELD(_traitTitleText);
    FIELD(_characterLevelUpText);
    FIELD(_gundexScreen);
    FIELD(_onUpgradePressed);
}

void CraftScreenManager::OnCreate() { Setup(); }

void CraftScreenManager::Setup() {
    if (_craftButton) _craftButton->OnClick().AddListener(Bind(this, &CraftScreenManager::OnButtonPressed));
    if (_returnButton) _returnButton->OnClick().AddListener(Bind(this, &CraftScreenManager::OnReturnButtonPressed));
    // The trait is read at the click and not now, so the tooltip follows whichever trait the panel
    // is showing by then.
    if (_help && _traitTooltip) _help->OnClick().AddListener(Bind(this, [this] { _traitTooltip->Show(_trait); }));
}

void CraftScreenManager::Enter(const MenuVisit& visit) {
    // A visit without a weapon, or with one that has no sheet, leaves the panel as it was.
    if (!visit.weapon || !visit.weapon->Sheet()) return;
    const auto sheet = visit.weapon->Sheet();
    SetWeapon(visit.weapon);
    EnableScreen(sheet->CraftRecipe(), EWeaponOperation::craft, sheet->Rarity());
}

void CraftScreenManager::EnableScreen(Ref<WeaponRecipe> recipe, EWeaponOperation operation, ERarity rarity) {
    // Cleared first because a fully upgraded trait leaves this method early, and
    // ConsumeIngredients must then find nothing to confirm.
    _canCraft = false;
    _rarity = rarity;
    _currentRecipe = recipe;
    _currentOperation = operation;
    // Undoes the lower height that SetFullUpgraded may have left from an earlier opening.
    SetWindowHeight(RecipeWindowHeight);

    if (operation == EWeaponOperation::traitUp) {
        // All three must hold: there is a weapon, its traits as a whole are not at their maximum,
        // and this trait can still rise.
        const bool canUpgrade =
            _runtimeWeapon && !_runtimeWeapon->HasMaxTraits() && _runtimeWeapon->GetStat(_trait).CanUpgrade();
        if (!canUpgrade) return SetFullUpgraded();
    }
    switch (operation) {
        case EWeaponOperation::characterUnlock: EnableCharacterUnlockDisplay(); break;
        case EWeaponOperation::characterLevelUp: EnableCharacterUpgradeDisplay(); break;
        case EWeaponOperation::traitUp: EnableTraitUpDisplay(); break;
        // Crafting and ranking up share this layout; they differ in title, button text and reward.
        default: EnableRankUpDisplay(); break;
    }
    ShowTitle(operation);

    _canCraft = ZephonHelpers::CanCraft(recipe);
    // The operation's number is the index into _buttonTexts, and into _titles in ShowTitle, so
    // both lists must keep the order of the enum.
    const auto index = static_cast<size_t>(operation);
    if (_buttonText && index < _buttonTexts.size()) _buttonText->SetTextCode(_buttonTexts[index]);
    SetButtonLabelColor(_canCraft);
    ShowSoftCost();
    if (_craftButton) {
        if (const auto image = _craftButton->GetImage()) image->SetSprite(_canCraft ? _craft : _locked);
    }

    _recipeDisplayManager->Owner().SetActive(true);
    _recipeDisplayManager->UpdateRecipeDisplay(recipe);
    if (_craftButton) {
        _craftButton->Owner().SetActive(true);
        // An unaffordable recipe still shows its button, with the locked sprite, but it cannot be
        // pressed.
        _craftButton->SetInteractable(_canCraft);
    }
    if (_recipeDisplayPanel) _recipeDisplayPanel->SetActive(true);
    // A recipe without a soft cost hides the whole cost display, even though ShowSoftCost has
    // filled in its text.
    if (_bountyCostDisplay) _bountyCostDisplay->SetActive(recipe && recipe->SoftCurrencyCost() > 0);
    Owner().SetActive(true);
    if (_animator) _animator->Play("Show");
}

void CraftScreenManager::DisableScreen() {
    Owner().SetActive(false);
    // Character operations do not touch the weapon screen, so only weapon operations refresh it.
    if (!IsWeaponOperation(_currentOperation) || !_weaponInfoScreenManager) return;
    _weaponInfoScreenManager->UpdateGUIData();
}

void CraftScreenManager::OnReturnButtonPressed() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    DisableScreen();
}

void CraftScreenManager::EnableRankUpDisplay() {
    if (_velmarPointsDisplay) _velmarPointsDisplay->SetActive(true);
    ShowAllegianceReward("{0}<size=23><b>{1}</b>");
}

void CraftScreenManager::EnableTraitUpDisplay() {
    // Switched on again each time, as SetFullUpgraded may have hidden the arrow and the next
    // value.
    if (_arrowTrait) _arrowTrait->Owner().SetActive(true);
    if (_nextTraitValue) _nextTraitValue->Owner().SetActive(true);
    if (_velmarPointsDisplay) _velmarPointsDisplay->SetActive(true);
    ShowAllegianceReward("{0}<size=23><b>{1}</b>");
    if (_traitIcon) _traitIcon->SetSprite(RarityConfig::RarityConfiguration()->GetTraitIcon(_trait));
    if (_traitTitleText) _traitTitleText->SetTextCode(EnumName(_trait));

    const auto weapon = TargetWeapon();
    if (!weapon) return;
    const RuntimeWeaponStat& stat = weapon->GetStat(_trait);
    if (_currentTraitValue) _currentTraitValue->SetText(stat.GetStatDisplayAtLevel(stat.Level()));
    // A trait at level 2 shows its values for levels 2 and 3. At the top level SetFullUpgraded
    // hides this label again.
    if (_nextTraitValue) _nextTraitValue->SetText(stat.GetStatDisplayAtLevel(stat.Level() + 1));
}

void CraftScreenManager::SetFullUpgraded() {
    if (_currentRecipe) {
        SetWindowHeight(FullyUpgradedWindowHeight);
        // Fills in the icon, title and current value, but also turns on the arrow, next value and
        // reward. The lines that hide those must therefore come after it.
        EnableTraitUpDisplay();
        // With no weapon there is no next value to speak of.
        const bool canRise = _runtimeWeapon && _runtimeWeapon->GetStat(_trait).CanUpgrade();
        if (_nextTraitValue) _nextTraitValue->Owner().SetActive(canRise);
        if (_arrowTrait) _arrowTrait->Owner().SetActive(canRise);
        // Clears the value that the last weapon shown may have left in the label.
        if (!_runtimeWeapon && _currentTraitValue) _currentTraitValue->SetText("");
    }
    ShowTitle(_currentOperation);
    if (_recipeDisplayPanel) _recipeDisplayPanel->SetActive(true);
    // Nothing is left to buy, so the recipe, button, cost and reward all go. EnableScreen brings
    // back the ones that its operation needs.
    _recipeDisplayManager->Owner().SetActive(false);
    if (_craftButton) _craftButton->Owner().SetActive(false);
    if (_bountyCostDisplay) _bountyCostDisplay->SetActive(false);
    if (_velmarPointsDisplay) _velmarPointsDisplay->SetActive(false);
    Owner().SetActive(true);
    if (_animator) _animator->Play("Show");
}

void CraftScreenManager::EnableCharacterUpgradeDisplay() {
    if (_velmarPointsDisplay) _velmarPointsDisplay->SetActive(false);
    if (_characterLevelUpText) {
        _characterLevelUpText->Owner().SetActive(true);
        // The text code is the character's enum name with a suffix, so each character that can
        // level up needs an entry of that form.
        _characterLevelUpText->SetTextCode(EnumName(_character) + "LevelUpMessage");
    }
}

void CraftScreenManager::EnableCharacterUnlockDisplay() {
    if (_velmarPointsDisplay) _velmarPointsDisplay->SetActive(false);
    // Else it would still praise the last character levelled up.
    if (_characterLevelUpText) _characterLevelUpText->Owner().SetActive(false);
}

void CraftScreenManager::ConsumeIngredients() {
    if (!_canCraft) return;
    // One confirmation for each opening: a second press, or a hold that completes late, finds nothing to do.
    _canCraft = false;
    // Checked again at the moment of payment, since the resources or the target may have changed
    // after the panel opened. Nothing has been taken yet, so leaving here costs the player
    // nothing.
    if (!GlobalStatsManager::CanBeCrafted(_currentRecipe) || !OperationStillApplies()) return;

    // Payment and effect both happen before SaveGame at the end, so one save holds the two
    // together.
    ConsumeRecipeResources(_currentRecipe);
    if (IsWeaponOperation(_currentOperation)) {
        if (const auto weapon = TargetWeapon()) ApplyToWeapon(*weapon);
    } else {
        ApplyToCharacter();
    }
    _recipeDisplayManager->UpdateRecipeDisplay(_currentRecipe);
    DisableScreen();
    // Comes after DisableScreen, which refreshes the weapon screen with the raised rank. The old
    // rank is put back on view until RankUpAnimation reveals the new one.
    if (_currentOperation == EWeaponOperation::rankUp && _weaponInfoScreenManager)
        _weaponInfoScreenManager->ShowAsPreviousRank();
    GlobalStatsManager::SaveGame();
}

void CraftScreenManager::ConsumeRecipeResources(Ref<WeaponRecipe> recipe) {
    for (const IngredientValue& line : recipe->IngredientsCost()) {
        // A cost line without an ingredient is skipped and charges nothing.
        if (line.Ingredient()) GlobalStatsManager::ConsumeIngredient(line.Ingredient()->Id(), line.Amount());
    }
    GlobalStatsManager::ConsumeCurrency(ECurrencyType::SoftCurrency, recipe->SoftCurrencyCost());
    if (recipe->HardCurrencyCost() > 0)
        GlobalStatsManager::ConsumeCurrency(ECurrencyType::HardCurrency, recipe->HardCurrencyCost());
}

void CraftScreenManager::ApplyToWeapon(RuntimeWeapon& weapon) {
    MainQuestStats& quests = Save().GetMainQuestStats();
    const auto rarityIndex = static_cast<size_t>(weapon.Sheet()->Rarity());
    const std::string name = weapon.Sheet()->Name();
    const int progression = GlobalStatsManager::GetNextLockedLevel(0);
    // Depends on the rarity given to EnableScreen, not on the weapon's sheet. It is fetched once
    // here, and the same number goes to the bar.
    const int allegiance = GlobalStatsManager::WeaponUpAllegiance(_rarity, _currentOperation);

    switch (_currentOperation) {
        case EWeaponOperation::craft:
            weapon.Craft();
            weapon.SetJustCrafted(true);
            if (_weaponInfo) _weaponInfo->StartUnlockRoutine();
            StringSoundExtension::Play(Sound::Instance()->GunCraft);
            // The wait leaves time for the unlock routine started above before the allegiance bar
            // pops up.
            UpdateWeaponScreen(allegiance, _currentOperation, AllegianceAfterCraft);
            GlobalAnalyticsManager::CraftWeapon(name, progression);
            // Entry 0 counts all weapons, so a weapon of rarity 0 must not be added twice. Rarity
            // 2 raises entries 2 and 0 by one each; rarity 0 raises only entry 0.
            if (rarityIndex > 0) Increment(quests.WeaponsOwned(), rarityIndex);
            Increment(quests.WeaponsOwned(), 0);
            break;
        case EWeaponOperation::rankUp:
            weapon.RankUp();
            if (_weaponInfo) _weaponInfo->StartUpgradeRoutine();
            // Unlike the other two operations, this does not show the bar itself: the routine it
            // starts does so once the new rank has been revealed.
            RankUpWeapon(allegiance, _currentOperation);
            GlobalAnalyticsManager::WeaponRankUpgrade(name, weapon.Rank(), progression);
            // The rank is read after RankUp, so the record includes the new rank. For rarity 0
            // both calls hit the same entry, which is harmless because a maximum can be applied
            // twice.
            RaiseToAtLeast(quests.MaxWeaponRank(), rarityIndex, weapon.Rank());
            RaiseToAtLeast(quests.MaxWeaponRank(), 0, weapon.Rank());
            break;
        case EWeaponOperation::traitUp:
            weapon.UpgradeStat(_trait);
            StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
            UpdateWeaponScreen(allegiance, _currentOperation, 0);
            GlobalAnalyticsManager::WeaponTraitUpgrade(name, _trait, weapon.GetStatLevel(_trait), progression);
            // Upgrades made before the daily quests are unlocked do not count towards them.
            if (DailyQuestStats::IsUnlocked()) {
                IntState& upgraded = Save().GetDailyQuestStats().UpgradedWeaponTrait();
                upgraded.PlusOne();
            }
            // The record follows the level of the weapon as a whole, while the analytics call
            // above reports the level of the single trait.
            RaiseToAtLeast(quests.MaxWeaponTraitPoints(), rarityIndex, weapon.Level());
            RaiseToAtLeast(quests.MaxWeaponTraitPoints(), 0, weapon.Level());
            break;
        default: break;
    }
}

void CraftScreenManager::ApplyToCharacter() {
    const auto character = Save().GetCharacterSaveList().GetCharacter(_character);
    if (_currentOperation == EWeaponOperation::characterLevelUp) {
        character->LevelUp();
        StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
        auto& friendship = Save().GetMainQuestStats().FriendshipLevel();
        const auto index = static_cast<size_t>(_character);
        // Copies the level just reached instead of adding one, so the quest counter cannot drift
        // from the character. A character beyond the list is left out.
        if (index < friendship.size()) friendship[index].SetValue(character->Level);
    } else {
        character->UnlockNow();
    }
    // Sent after the change, so listeners that look up the character find its new state.
    UpdateCharacterScreen(_currentOperation);
}

void CraftScreenManager::UpdateCharacterScreen(EWeaponOperation operation) {
    _onCharacterChanged.Trigger(_character, operation);
}

void CraftScreenManager::UpdateWeaponScreen(int allegiance, EWeaponOperation, float waitTime) {
    // The weapon lists are redrawn at once; only the bar waits for waitTime.
    if (_gundexScreen) {
        _gundexScreen->UpdateTabs(false);
        _gundexScreen->UpdateGridElements();
    }
    if (_allegianceBarTooltip) _allegianceBarTooltip->Show(allegiance, true, waitTime);
}

void CraftScreenManager::RankUpWeapon(int allegiance, EWeaponOperation) {
    if (_gundexScreen) {
        _gundexScreen->UpdateTabs(false);
        _gundexScreen->UpdateGridElements();
    }
    ExternalRoutine::StartRoutine(RankUpAnimation(_weaponInfoScreenManager, _allegianceBarTooltip, allegiance));
}

// Outlives the panel, which has closed by now.
Routine CraftScreenManager::RankUpAnimation(Ref<WeaponInfoScreenManager> screen, Ref<AllegianceBarTooltip> tooltip,
                                            int allegiance) {
    // Blocks input while the old rank is on show. The same key must be released below, after 1.2
    // seconds, the star's animation and another 0.1 seconds.
    BlockerService::Instance()->ShowBlocker(CraftBlockerKey, true);
    co_await Seconds(RankUpWait);
    // Tested only after the wait, as the screen may have gone in the meantime. The blocker is
    // lifted in either case.
    if (screen) {
        screen->ShowAsCurrentRank();
        const Tween star = screen->AnimateNewRank();
        co_await star;
    }
    co_await Seconds(RankUpAfterStar);
    BlockerService::Instance()->HideBlocker(CraftBlockerKey);
    // The waiting has already been done here, so the bar needs no delay of its own.
    if (tooltip) tooltip->Show(allegiance, true, 0);
}

std::shared_ptr<RuntimeWeapon> CraftScreenManager::TargetWeapon() const {
    // The weapon selected in the list takes precedence; _runtimeWeapon serves when there is no
    // list or no selection.
    if (_gundexScreen && _gundexScreen->SelectedWeapon()) return _gundexScreen->SelectedWeapon();
    return _runtimeWeapon;
}

bool CraftScreenManager::OperationStillApplies() const {
    if (!IsWeaponOperation(_currentOperation)) {
        const auto character = Save().GetCharacterSaveList().GetCharacter(_character);
        // An unlock applies once, to a character still locked; a level-up applies while the level
        // is below the maximum.
        if (_currentOperation == EWeaponOperation::characterUnlock) return !character->Unlocked;
        return character->Level < CharacterSaveList::MAX_LEVEL;
    }
    const auto weapon = TargetWeapon();
    if (!weapon || !weapon->Sheet()) return false;
    switch (_currentOperation) {
        // Crafting needs a weapon not yet owned, while ranking up and improving a trait need a
        // crafted one with room to rise.
        case EWeaponOperation::craft: return !weapon->Crafted();
        case EWeaponOperation::rankUp: return weapon->Crafted() && weapon->Rank() < ZephonConstants::WeaponMaxRank;
        case EWeaponOperation::traitUp:
            return weapon->Crafted() && !weapon->HasMaxTraits() && weapon->GetStat(_trait).CanUpgrade();
        default: return true;
    }
}

void CraftScreenManager::ShowSoftCost() {
    if (!_starsAmountText) return;
    const int held = Save().GetCurrencyValue(ECurrencyType::SoftCurrency);
    const int cost = _currentRecipe ? _currentRecipe->SoftCurrencyCost() : 0;
    // Holding exactly the cost is enough. With 30 held and a cost of 50, the 30 takes the
    // insufficient colour and "/50" keeps the label's own.
    const Color color = held < cost ? _ingredientColorInsufficient : _ingredientColorDefault;
    _starsAmountText->SetText(Format("<color=#{0}>{1}</color>/{2}", ColorExtention::ToHex(color), held, cost));
}

void CraftScreenManager::ShowAllegianceReward(const std::string& format) {
    if (!_velmarPtsText) return;
    // With a reward of 10, the format "{0}<size=23><b>{1}</b>" becomes "{0}<size=23><b>10</b>".
    const int reward = GlobalStatsManager::GetWeaponUpAllegiance(_rarity, _currentOperation);
    // The number is filled in now; the localizer keeps the {0} for the text in the current language.
    RichTextExtentions::SetFormattedLocalizedText(_velmarPtsText, "AllegianceReward", Format(format, "{0}", reward));
}

void CraftScreenManager::SetButtonLabelColor(bool affordable) {
    if (!_buttonText) return;
    if (const auto label = _buttonText->GetComponent<Label>()) label->SetColor(affordable ? Color::White : _buttonColorUnavailable);
}

void CraftScreenManager::SetWindowHeight(float height) {
    if (!_recipeDisplayPanel) return;
    const auto rect = RectTransform::Of(*_recipeDisplayPanel);
    // Only the height changes; the width stays as laid out.
    rect->SetSize({rect->Size().x, height});
}

void CraftScreenManager::ShowTitle(EWeaponOperation operation) {
    // Shows the title at the operation's index and hides the rest, so no title is left over from
    // the previous opening.
    for (size_t index = 0; index < _titles.size(); ++index) _titles[index]->SetActive(index == static_cast<size_t>(operation));
}
