/*
 * Runs the bench where holding a button crafts or ranks up a weapon. EnableScreen stores the
 * recipe, weapon and operation and fills in the display. A press then starts a tween that widens
 * the fill bar, and a release before the end starts a second one that drains it. CompleteHold,
 * reached when the fill tween completes, is where the ingredients are consumed. Both tweens move
 * the same bar and use currentTime, so only one may run at a time, and every way out of the screen
 * has to stop them along with the charge sound.
 */
#include "meta/crafting/weapon_craft_screen_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "meta/crafting/recipe_display_manager.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/ui/text_utils.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"
#include "utils/math/qev_random.h"

namespace {
constexpr std::string_view ChargeParameter = "UI Charge";
// How long the weapon's icon takes to turn from black to white after a craft.
constexpr float CraftRevealSeconds = 0.65f;
// The number of flavour lines for each operation, and also the distance between the voice numbers
// of ranking up and crafting.
constexpr int FlavourLines = 10;
}  // namespace

REGISTER_TYPE(WeaponCraftButton) { BASE(Button); }

void WeaponCraftButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // Triggered only while the button is interactable, so a recipe the player cannot pay for does
    // not start a fill.
    if (Interactable()) _onClickDown.Trigger();
}

void WeaponCraftButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // Asked again at release, so a press event is not sure to be followed by a release event.
    if (Interactable()) _onClickUp.Trigger();
}

REGISTER_TYPE(WeaponCraftScreenManager) {
    BASE(CraftScreenManager);
    FIELD(_weaponName);
    FIELD(_weaponIcon);
    FIELD(_weaponBackground);
    FIELD(_flavourText);
    FIELD(_tovinThumbnail);
    FIELD(_tovinSpriteRefs);
    FIELD(_weaponCraftButton);
    FIELD(_craftFillButton);
    FIELD(_upgrade);
    FIELD(_craftTime);
    FIELD(_upgradeTime);
    FIELD(_upgradeFillColor);
    FIELD(_craftFillColor);
    FIELD(_weaponAnimator);
    FIELD(_upgradeSoundPath);
    FIELD(_upgradeChargeSoundPath);
    FIELD(_craftSoundPath);
    FIELD(_craftChargeSoundPath);
    FIELD(_tovinsVoPathPrefix);
}

void WeaponCraftScreenManager::Setup() {
    if (_returnButton) _returnButton->OnClick().AddListener(Bind(this, &WeaponCraftScreenManager::OnReturnButtonPressed));
    _weaponCraftButton->OnClickDown().Register(Bind(this, &WeaponCraftScreenManager::OnClickDown));
    _weaponCraftButton->OnClickUp().Register(Bind(this, &WeaponCraftScreenManager::OnClickUp));
}

void WeaponCraftScreenManager::EnableScreen(Ref<WeaponRecipe> recipe, EWeaponOperation operation, ERarity rarity,
                                            Ref<WeaponSheet> sheet) {
    // Comes before everything else, so a hold begun on the previous recipe does not run on against
    // the new one.
    _canCraft = false;
    StopFill();
    // No recipe means there is nothing to hold for: the button is hidden and the fully upgraded
    // display takes over. The recipe, weapon and operation stored earlier stay as they were.
    if (!recipe) {
        _weaponCraftButton->Owner().SetActive(false);
        return SetFullUpgraded();
    }
    _weaponCraftButton->Owner().SetActive(true);

    _weaponSheet = sheet;
    _runtimeWeapon = GlobalStatsManager::GetWeapon(sheet);
    _rarity = rarity;
    _currentRecipe = recipe;
    _currentOperation = operation;
    // Must be set, like the weapon sheet, before the display calls below, because ShowBenchDisplay
    // picks the button's sprite by it.
    _canCraft = ZephonHelpers::CanCraft(recipe);
    if (operation == EWeaponOperation::rankUp) {
        EnableRankUpDisplay();
    } else if (operation == EWeaponOperation::craft) {
        EnableCraftDisplay();
    }

    // The text code is built from the operation's name, as in "HoldToCraft" for craft, so renaming
    // an enum value changes the code that is looked up.
    if (_buttonText) _buttonText->SetTextCode("HoldTo" + TextUtils::GetFirstLetterUpperCase(EnumName(operation)));
    SetButtonLabelColor(_canCraft);
    const auto fill = _craftFillButton;
    // StopFill leaves the bar at whatever width it had reached, so it is emptied here; the height
    // is kept.
    fill->SetSizeDelta({0, fill->SizeDelta().y});

    _recipeDisplayManager->Owner().SetActive(true);
    _recipeDisplayManager->UpdateRecipeDisplay(recipe);
    _weaponCraftButton->Owner().SetActive(true);
    _weaponCraftButton->SetInteractable(_canCraft);
    if (_recipeDisplayPanel) _recipeDisplayPanel->SetActive(true);
    if (_bountyCostDisplay) _bountyCostDisplay->SetActive(recipe->SoftCurrencyCost() > 0);
    if (_velmarPointsDisplay) _velmarPointsDisplay->SetActive(true);
    Owner().SetActive(true);
    ShowAllegianceReward("{0}<b>{1}</b>");
    ShowSoftCost();
    if (_animator) _animator->Play("Show");
}

void WeaponCraftScreenManager::DisableScreen() {
    StopFill();
    CraftScreenManager::DisableScreen();
}

// Covers the screen being disabled in some way other than DisableScreen, so that neither a fill
// nor its sound goes on unseen.
void WeaponCraftScreenManager::OnDisable() { StopFill(); }

void WeaponCraftScreenManager::EnableCraftDisplay() {
    // The icon starts black, as a silhouette, until CompleteHold turns it white. The offset gives
    // crafting its own voice numbers.
    ShowBenchDisplay(TovinsFlavourTextType::Craft, Color::Black, _craft, _craftFillColor, FlavourLines);
}

void WeaponCraftScreenManager::EnableRankUpDisplay() {
    ShowBenchDisplay(TovinsFlavourTextType::Upgrade, Color::White, _upgrade, _upgradeFillColor, 0);
}

void WeaponCraftScreenManager::ShowBenchDisplay(TovinsFlavourTextType type, Color iconTint, Ref<Sprite> buttonSprite,
                                                Color fillColor, int voiceOffset) {
    // One draw picks both the text and the voice line, which keeps them in step: a 3 when crafting
    // gives the text code "Craft_Flavortext_3" and voice number 13, and when ranking up
    // "Upgrade_Flavortext_3" and voice number 3.
    _tovinFlavourTextIndex = QevRandom::Interval(1, FlavourLines + 1);
    _weaponIcon->SetColor(iconTint);
    if (_flavourText) {
        const std::string code = Format("{0}_Flavortext_{1}", EnumName(type), _tovinFlavourTextIndex);
        RichTextExtentions::SetLocalizedText(_flavourText, code);
    }
    // An empty list has no index to draw, so the thumbnail then keeps the sprite it has.
    if (_tovinThumbnail && !_tovinSpriteRefs.empty()) {
        _tovinSpriteIndex = QevRandom::Less(static_cast<int>(_tovinSpriteRefs.size()));
        _tovinThumbnail->SetSprite(_tovinSpriteRefs[_tovinSpriteIndex]);
    }
    if (_weaponSheet) {
        if (_weaponName) RichTextExtentions::SetLocalizedText(_weaponName, _weaponSheet->NameTag());
        _weaponIcon->SetSprite(_weaponSheet->GetWeaponData()->Icon());
    }
    if (const auto image = _weaponCraftButton->GetImage()) image->SetSprite(_canCraft ? buttonSprite : _locked);
    if (const auto fill = _craftFillButton->GetComponent<Image>()) fill->SetColor(fillColor);

    // Stopped first, or the line of the weapon shown before would go on under the new one.
    _tovinsVo.Stop(StopMode::Immediate);
    _tovinsVo = Audio::CreateInstance(_tovinsVoPathPrefix + std::to_string(_tovinFlavourTextIndex + voiceOffset));
    _tovinsVo.Start();
}

void WeaponCraftScreenManager::OnClickDown() {
    const bool rankUp = _currentOperation == EWeaponOperation::rankUp;
    // Kept in a member because the update handler and the drain in OnClickUp need it after this
    // call ends. Operations other than these two get no hold time.
    currentTime = rankUp                                          ? _upgradeTime
                  : _currentOperation == EWeaponOperation::craft ? _craftTime
                                                                 : 0;
    const SoundPath& charge = rankUp ? _upgradeChargeSoundPath : _craftChargeSoundPath;
    // Odd but as designed: the first press's charge sound serves this panel from then on.
    if (!_chargeInstance.IsValid()) _chargeInstance = Audio::CreateInstance(charge);
    // A press during the drain finds the sound still playing and lets it run on; the parameter
    // goes back to 0 only with a new start.
    if (_chargeInstance.State() == PlaybackState::Stopped) {
        Audio::SetParameter(ChargeParameter, 0);
        _chargeInstance.Start();
    }

    // A press while the bar is still filling or draining starts one fill from where the bar stands.
    _clickDownTween.Kill();
    _clickUpTween.Kill();
    const auto fill = _craftFillButton;
    // Full is the width of the button itself; the height stays the same, so only the width moves.
    const Vec2 full{RectTransform::Of(_weaponCraftButton->Owner())->Size().x, fill->SizeDelta().y};
    // The time is the same from any starting width, so a press on a half-drained bar still takes
    // the full hold, only with slower growth.
    _clickDownTween = TweenSizeDelta(fill, full, currentTime)
                          .SetEase(EEase::Linear)
                          .OnUpdate(Bind(this, [this] {
                              const float elapsed = _clickDownTween.Elapsed();
                              if (_weaponAnimator) _weaponAnimator->SetFloat("FillPercentage", elapsed);
                              // The sound gets the share of the hold: 0.8 seconds into a 1.6
                              // second craft is 0.5. A time of 0 goes straight to 1 instead of
                              // dividing by zero.
                              Audio::SetParameter(ChargeParameter, currentTime > 0 ? elapsed / currentTime : 1);
                          }))
                          .OnComplete(Bind(this, &WeaponCraftScreenManager::CompleteHold));
}

void WeaponCraftScreenManager::CompleteHold() {
    StopCharge();
    // Only crafting starts with a black icon, so only crafting has to reveal it.
    if (_currentOperation == EWeaponOperation::craft) TweenColor(_weaponIcon, Color::White, CraftRevealSeconds);
    Audio::Play(_currentOperation == EWeaponOperation::rankUp ? _upgradeSoundPath : _craftSoundPath);
    ConsumeIngredients();
}

void WeaponCraftScreenManager::OnClickUp() {
    // A release after the fill is complete must not drain the bar, as the ingredients have been
    // consumed by then; all that is left is to stop the charge sound.
    const bool completed = _clickDownTween.IsComplete();
    _clickDownTween.Pause();
    if (completed) return StopCharge();

    _clickUpTween.Kill();
    const auto fill = _craftFillButton;
    // Draining takes half the hold time however far the bar got: with the default times, 0.8
    // seconds for a craft and 1.1 for a rank up.
    _clickUpTween = TweenSizeDelta(fill, {0, fill->SizeDelta().y}, currentTime * 0.5f)
                        .SetEase(EEase::Linear)
                        .OnUpdate(Bind(this, [this] {
                            // Odd but as designed: these get the seconds left of a whole one, not a share.
                            const float value = 1 - _clickUpTween.Elapsed();
                            if (_weaponAnimator) _weaponAnimator->SetFloat("FillPercentage", value);
                            Audio::SetParameter(ChargeParameter, value);
                        }))
                        .OnComplete(Bind(this, [this] {
                            // The charge sound plays on through the drain and ends only when the
                            // bar is empty.
                            StopCharge();
                            _weaponCraftButton->SetInteractable(true);
                        }));
}

void WeaponCraftScreenManager::OnReturnButtonPressed() {
    // Stopped before the base class handles the return, so that the hold cannot complete while the
    // screen is closing. The voice line is not part of StopFill and is stopped separately.
    StopFill();
    CraftScreenManager::OnReturnButtonPressed();
    _tovinsVo.Stop(StopMode::Immediate);
}

float WeaponCraftScreenManager::FillWidth() const { return _craftFillButton->SizeDelta().x; }

void WeaponCraftScreenManager::StopFill() {
    _clickDownTween.Kill();
    _clickUpTween.Kill();
    StopCharge();
}

void WeaponCraftScreenManager::StopCharge() {
    // The instance is stopped but kept, so OnClickDown can start it again; before the first press
    // there is none to stop.
    if (_chargeInstance.IsValid()) _chargeInstance.Stop(StopMode::Immediate);
}
