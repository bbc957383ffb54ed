/*
 * Drives the page for a single weapon. Enter or EnableScreen selects the weapon, and UpdateGUIData
 * then redraws everything from _selectedWeapon, with one branch for crafted weapons and one for
 * the rest. The buttons open one of two panels with a recipe and an operation, or ask for another
 * screen by message. The rank methods change just the stars, so that a new one can be animated
 * apart from a full redraw, while the unlock and upgrade routines play an animation and redraw
 * when it is over.
 */
#include "shell/info/weapon_info_screen_manager.h"

#include <algorithm>

#include "combat/damage/elements_table.h"
#include "combat/damage/elements_tutorial.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/message_router.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/crafting/craft_screen_manager.h"
#include "meta/crafting/stat_upgrade_button.h"
#include "meta/crafting/weapon_craft_screen_manager.h"
#include "shell/ui/ready_look.h"
#include "progress/audio/sound.h"
#include "progress/helpers/zephon_constants.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/ammo_configuration.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "shell/ui/weapon_stat_display.h"
#include "shell/ui/unlock_animation.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "shell/tutorials/tutorial_controller.h"

namespace {
constexpr float StarScale = 1.5f;
constexpr float PulseScale = 1.25f;
// The pulse of the trait points label grows over the first duration and shrinks over the second,
// 0.25 in all.
constexpr float PulseUp = 0.13f;
constexpr float PulseDown = 0.12f;
constexpr int TraitRecipes = 10;

void PlayClick() { StringSoundExtension::Play(Sound::Instance()->ClickOnButton); }

// A badge that isn't assigned is skipped, so callers needn't check for it.
void ShowBadge(const Ref<NotificatioController>& badge, bool isOn) {
    if (badge) isOn ? badge->TurnOn(false, false) : badge->TurnOff(false);
}
}  // namespace

REGISTER_TYPE(WeaponInfoScreenManager) {
    FIELD(_weaponFireTypeIcons);
    FIELD(_traitPoints);
    FIELD(_weaponIcon);
    FIELD(_weaponElementIcon);
    FIELD(_weaponElementButton);
    FIELD(_elementsTutorial);
    FIELD(_weaponElementText);
    FIELD(_weaponFireTypeIcon);
    FIELD(_weaponFireTypeText);
    FIELD(_weaponAmmoIcon);
    FIELD(_weaponAmmoText);
    FIELD(_weaponNameText);
    FIELD(_weaponDescriptionText);
    FIELD(_weaponAmmoTextLocalizer);
    FIELD(_weaponStats);
    FIELD(_statUpgradeButtons);
    FIELD(_craftNotification);
    FIELD(_rankStars);
    FIELD(_upgradeButton);
    FIELD(_upgradeButtonText);
    FIELD(_returnButton);
    FIELD(_upgradeScreen);
    FIELD(_weaponUpgradeScreen);
    FIELD(_weaponAnimator);
    FIELD(_unlockWeaponAnimation);
    FIELD(_upgradeWeaponAnimation);
}

void WeaponInfoScreenManager::Enter(const MenuVisit& visit) {
    // A visit without a weapon leaves the screen inactive and the earlier selection in place.
    if (visit.weapon) EnableScreen(visit.weapon->Sheet());
}

void WeaponInfoScreenManager::EnableScreen(Ref<WeaponSheet> sheet) {
    Owner().SetActive(true);
    _selectedWeapon = GlobalStatsManager::GetWeapon(sheet);
    // UpdateGUIData leaves the badge alone for a fully upgraded weapon, so in that case this line
    // alone decides whether it is lit.
    if (_selectedWeapon) ShowBadge(_craftNotification, _selectedWeapon->CanRankUp());
    UpdateGUIData();
}

void WeaponInfoScreenManager::OnCreate() {
    // The upgrade and return buttons are used without a check and must be assigned in the scene;
    // the element button is optional.
    _upgradeButton->OnClick().AddListener(Bind(this, &WeaponInfoScreenManager::OnUpgradeButtonPressed));
    _returnButton->OnClick().AddListener(Bind(this, &WeaponInfoScreenManager::OnReturnButtonPressed));
    if (_weaponElementButton)
        _weaponElementButton->OnClick().AddListener(Bind(this, &WeaponInfoScreenManager::OnElementButtonPressed));
    for (const auto& row : _statUpgradeButtons)
        row->OnClickOnTraitUpUnavailable().Register(Bind(this, &WeaponInfoScreenManager::OnClickOnTraitUpUnavailable));
    // Each star flashes on its own.
    for (const auto& star : _rankStars)
        star->SetMaterial(*_starMaterials.emplace_back(Material::CopyOf(star->GetMaterial())));
}

void WeaponInfoScreenManager::DisableScreen() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    // Either panel may be unassigned, which gives an empty reference that the loop skips. Both are
    // switched off here so that neither is still active when the page is shown again.
    for (const Ref<SceneObject> panel : {_upgradeScreen ? Ref<SceneObject>(_upgradeScreen->Owner()) : Ref<SceneObject>(),
                                         _weaponUpgradeScreen ? Ref<SceneObject>(_weaponUpgradeScreen->Owner()) : Ref<SceneObject>()}) {
        if (panel) panel->SetActive(false);
    }
    Owner().SetActive(false);
}

// Redraws the whole page from _selectedWeapon, so it can be repeated after any change to the
// weapon. Without a weapon or a sheet the page keeps its old content.
void WeaponInfoScreenManager::UpdateGUIData() {
    if (!_selectedWeapon || !_selectedWeapon->Sheet()) return;
    const RuntimeWeapon& weapon = *_selectedWeapon;
    const WeaponSheet& sheet = *weapon.Sheet();
    _weaponIcon->SetSprite(sheet.GetWeaponData()->Icon());

    if (weapon.Crafted()) {
        ShowAsRank(weapon.Rank());
        _upgradeButton->SetInteractable(true);
        _upgradeButton->Owner().SetActive(!weapon.FullyUpgraded());
        _upgradeButtonText->SetTextCode("Upgrade");
        // The badge is updated only while the upgrade button is visible.
        if (!weapon.FullyUpgraded()) ShowBadge(_craftNotification, weapon.CanRankUp());
        ReadyLook::Show(_upgradeButton->Owner(), weapon.CanRankUp());
        _weaponNameText->SetTextCode(sheet.NameTag());
        _weaponDescriptionText->SetTextCode(sheet.DescriptionTag());
        // LockState is 1 for a crafted weapon and 0 for one that isn't; the animator has to use
        // the same two values.
        if (_weaponAnimator) _weaponAnimator->SetFloat("LockState", 1);
        ShowDetails(sheet);
        for (const auto& display : _weaponStats) display->UpdateValue(_selectedWeapon);
        const auto& traits = sheet.UpgradableStats();
        // Rows and traits are paired by position. With five rows and three traits, rows 0 to 2 are
        // filled and rows 3 and 4 hidden; traits beyond the last row aren't shown. The check
        // before SetStat also keeps traits[row] within bounds.
        for (size_t row = 0; row < _statUpgradeButtons.size(); ++row) {
            const auto& button = _statUpgradeButtons[row];
            button->Owner().SetActive(row < traits.size());
            if (row >= traits.size()) continue;
            button->SetStat(traits[row]);
            button->UpdateValue(_selectedWeapon);
        }
    } else {
        ShowAsRank(0);
        _upgradeButton->Owner().SetActive(true);
        _upgradeButton->SetInteractable(weapon.HaveRecipes());
        _upgradeButtonText->SetTextCode("Craft");
        // A single recipe is enough to reveal the name, while the description stays locked until
        // the weapon is crafted.
        _weaponNameText->SetTextCode(weapon.RecipeCount() > 0 ? sheet.NameTag() : "WEAPONLOCKEDNAME");
        _weaponDescriptionText->SetTextCode("WEAPONLOCKEDNAME");
        if (_weaponAnimator) _weaponAnimator->SetFloat("LockState", 0);
        ShowDetails(sheet);
        // The badge lights for either operation, but the ready look below follows CanCraft alone,
        // because crafting is what the button does in this branch.
        ShowBadge(_craftNotification, weapon.CanRankUp() || weapon.CanCraft());
        ReadyLook::Show(_upgradeButton->Owner(), weapon.CanCraft());
        // There are no values to show yet, so UpdateValue must accept a null weapon.
        for (const auto& display : _weaponStats) display->UpdateValue(nullptr);
        for (const auto& button : _statUpgradeButtons) button->Owner().SetActive(false);
    }

    if (_traitPoints) {
        _traitPoints->Owner().SetActive(weapon.Crafted());
        // Passing {0} as the first argument writes it back into the result, which leaves a
        // placeholder for the localized text. Level 3 of 15 gives {0} followed by 3/15.
        RichTextExtentions::SetFormattedLocalizedText(
            _traitPoints, "traitpoints",
            Format("{0} <size=30>{1}/{2}</size>", "{0}", weapon.Level(), weapon.TotalTraitUpgrade()));
    }
    AskForUpgradeTutorials(weapon);
}

void WeaponInfoScreenManager::AskForUpgradeTutorials(const RuntimeWeapon& weapon) {
    // A next locked level of 2 still returns early; 3 is the first value that lets the tutorials
    // play.
    constexpr int ThirdStage = 2;
    constexpr int TraitCount = 15;
    // The traits and ranks of a weapon not yet crafted are hidden, so there is nothing to explain.
    if (!weapon.Crafted() || GlobalStatsManager::GetNextLockedLevel(0) <= ThirdStage) return;
    TutorialController& tutorials = TutorialController::Instance();
    // Covers the enum values 0 to 14, so a trait numbered above that needs a larger TraitCount.
    // One affordable trait is enough, hence the break.
    for (int trait = 0; trait < TraitCount; ++trait) {
        if (GlobalStatsManager::CanBeCrafted(weapon.TraitUpRecipe(static_cast<EWeaponTrait>(trait)))) {
            tutorials.PlayTutorial(ETutorialKey::weaponTrait);
            break;
        }
    }
    const auto& rankUps = weapon.Sheet()->RankUpRecipes();
    // Calling front() on an empty list is undefined, so emptiness is tested first. This check
    // doesn't depend on the trait loop, so both tutorials can be requested in one call.
    if (!rankUps.empty() && GlobalStatsManager::CanBeCrafted(rankUps.front())) tutorials.PlayTutorial(ETutorialKey::weaponRank);
}

void WeaponInfoScreenManager::ShowDetails(const WeaponSheet& sheet) {
    const auto& elements = ConfigurationsCache::GetElementsInfo()->ElementSprites();
    // The enum value serves as the index, so the sprites must be in enum order. A value past the
    // end leaves the earlier sprite, and a negative one becomes a huge size_t and fails the same
    // test.
    const auto element = static_cast<size_t>(sheet.Element());
    if (_weaponElementIcon && element < elements.size()) _weaponElementIcon->SetSprite(elements[element]);
    if (_weaponElementText) _weaponElementText->SetTextCode(EnumName(sheet.Element()));
    const auto mode = static_cast<size_t>(sheet.FireMode());
    if (_weaponFireTypeIcon && mode < _weaponFireTypeIcons.size()) _weaponFireTypeIcon->SetSprite(_weaponFireTypeIcons[mode]);
    if (_weaponFireTypeText) _weaponFireTypeText->SetTextCode(EnumName(sheet.FireMode()));
    const auto ammo = ConfigurationsCache::GetAmmoConfiguration();
    if (_weaponAmmoIcon) _weaponAmmoIcon->SetSprite(ammo->GetSprite(sheet.AmmoType()));
    if (_weaponAmmoTextLocalizer) _weaponAmmoTextLocalizer->SetTextCode(EnumName(sheet.AmmoType()));
    if (_weaponAmmoText) _weaponAmmoText->SetColor(ammo->GetColor(sheet.AmmoType()));
    for (const auto& icon : {_weaponElementIcon, _weaponFireTypeIcon, _weaponAmmoIcon}) {
        if (icon) icon->Owner().SetActive(true);
    }
}

void WeaponInfoScreenManager::UpgradeStat(EWeaponTrait trait, std::shared_ptr<RuntimeWeapon> weapon) {
    if (!_selectedWeapon || !_upgradeScreen) return;
    PlayClick();
    const WeaponSheet& sheet = *_selectedWeapon->Sheet();
    // A trait at the top has no recipe of its own; the panel shows it as fully upgraded.
    const auto& recipes = sheet.TraitUpRecipes();
    // The level is also the index of the next recipe: level 3 selects recipes[3]. Clamping keeps a
    // negative level from indexing before the start of the list.
    const int level = std::clamp(_selectedWeapon->GetStatLevel(trait), 0, TraitRecipes - 1);
    // The trait and weapon are handed over before EnableScreen, so the panel already has them when
    // it opens.
    _upgradeScreen->SetTrait(trait);
    _upgradeScreen->SetWeapon(std::move(weapon));
    // If the list is shorter than the level requires, null is passed instead of reading past its
    // end.
    _upgradeScreen->EnableScreen(level < std::ssize(recipes) ? recipes[level] : nullptr, EWeaponOperation::traitUp,
                                 sheet.Rarity());
}

void WeaponInfoScreenManager::OnUpgradeButtonPressed() {
    if (!_selectedWeapon || !_weaponUpgradeScreen) return;
    PlayClick();
    const auto sheet = _selectedWeapon->Sheet();
    if (_selectedWeapon->Crafted()) {
        // At the maximum rank the panel still opens, but with a null recipe, and RankUpRecipe
        // isn't called.
        const bool canRank = _selectedWeapon->Rank() < ZephonConstants::WeaponMaxRank;
        _weaponUpgradeScreen->EnableScreen(canRank ? _selectedWeapon->RankUpRecipe() : nullptr,
                                           EWeaponOperation::rankUp, sheet->Rarity(), sheet);
    } else {
        _weaponUpgradeScreen->EnableScreen(sheet->CraftRecipe(), EWeaponOperation::craft, sheet->Rarity(), sheet);
    }
}

void WeaponInfoScreenManager::OnClickOnTraitUpUnavailable() {
    // Clicks on an unavailable row are ignored unless HasMaxTraits is true; then the trait points
    // label pulses.
    if (!_selectedWeapon || !_selectedWeapon->HasMaxTraits() || !_traitPoints) return;
    const auto label = Ref<SceneObject>(_traitPoints->Owner());
    // A click can arrive in the middle of a pulse. Stopping the old tweens and resetting the scale
    // makes the new pulse start from 1, not from a size in between.
    KillTweens(label);
    label->SetLocalScale(Vec3(1));
    Sequence::Create(label).Append(TweenScale(label, PulseScale, PulseUp)).Append(TweenScale(label, 1, PulseDown));
}

void WeaponInfoScreenManager::OnReturnButtonPressed() {
    // The page doesn't close itself: MainMenuManager handles this message, disables the info
    // screen and then enters the gundex one.
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::info, EMenuScreen::gundex});
}

void WeaponInfoScreenManager::OnElementButtonPressed() {
    if (!_selectedWeapon || !_selectedWeapon->Crafted() || !_elementsTutorial) return;
    PlayClick();
    _elementsTutorial->Show();
}

void WeaponInfoScreenManager::ShowAsRank(int rank) {
    // Rank 2 shows stars 0 and 1 and hides the rest. Rank 0 hides them all, and a rank above the
    // number of stars shows them all.
    for (int star = 0; star < std::ssize(_rankStars); ++star) _rankStars[star]->Owner().SetActive(star < rank);
}

void WeaponInfoScreenManager::ShowAsPreviousRank() {
    // At rank 3 this shows two stars, leaving the third for AnimateNewRank. At rank 0 the stars
    // stay as they are.
    if (_selectedWeapon && _selectedWeapon->Rank() > 0) ShowAsRank(_selectedWeapon->Rank() - 1);
}

void WeaponInfoScreenManager::ShowAsCurrentRank() {
    if (_selectedWeapon) ShowAsRank(_selectedWeapon->Rank());
}

Tween WeaponInfoScreenManager::AnimateNewRank() {
    if (!_selectedWeapon) return {};
    // Rank 3 animates star 2. Rank 0 gives -1, and a rank beyond the list has no star either; both
    // return an empty tween.
    const int index = _selectedWeapon->Rank() - 1;
    if (index < 0 || index >= std::ssize(_rankStars)) return {};
    const auto& star = _rankStars[index];
    const auto target = Ref<SceneObject>(star->Owner());
    KillTweens(target);
    // The material is this star's own copy, made in OnCreate, so stopping its tweens doesn't
    // disturb the other stars.
    KillTweens(star->GetMaterial());
    return UnlockAnimation(target, star->GetMaterial(), StarScale);
}

void WeaponInfoScreenManager::StartUnlockRoutine() { StartRoutine(AnimationRoutine("Unlock", _unlockWeaponAnimation)); }

void WeaponInfoScreenManager::StartUpgradeRoutine() {
    StartRoutine(AnimationRoutine("Upgrade", _upgradeWeaponAnimation));
}

// The trigger is taken by value so that the coroutine owns its string; a reference could outlive
// the temporary built by the caller.
Routine WeaponInfoScreenManager::AnimationRoutine(std::string trigger, float seconds) {
    if (_weaponAnimator) _weaponAnimator->SetTrigger(trigger);
    co_await Seconds(seconds);
    // Redrawing after the wait keeps the old content on the page while the animation plays.
    UpdateGUIData();
}
