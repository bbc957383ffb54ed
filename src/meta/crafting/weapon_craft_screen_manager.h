#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "engine/core/named_enum.h"
#include "engine/ui/controls/button.h"
#include "events/event_slot.h"
#include "meta/crafting/craft_screen_manager.h"

class RectTransform;
class WeaponSheet;

// The first part of the codes of Tovin's lines.
NAMED_ENUM(TovinsFlavourTextType, Upgrade, Craft);

// A button that tells when it is pressed and released, while it can be used.
class WeaponCraftButton : public Button {
public:
    static void Describe(TypeInfo<WeaponCraftButton>& type);

    IEventRegister<>& OnClickDown() { return _onClickDown; }
    IEventRegister<>& OnClickUp() { return _onClickUp; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    EventSlot<> _onClickDown;
    EventSlot<> _onClickUp;
};

// Tovin's bench, where a weapon is crafted or ranked up by holding the button until the bar is full. Letting go early
// drains the bar and costs nothing.
class WeaponCraftScreenManager : public CraftScreenManager {
public:
    static void Describe(TypeInfo<WeaponCraftScreenManager>& type);

    void EnableScreen(Ref<WeaponRecipe> recipe, EWeaponOperation operation, ERarity rarity, Ref<WeaponSheet> sheet);
    void DisableScreen() override;

    void EnableCraftDisplay();
    void EnableRankUpDisplay() override;
    void OnClickDown();
    void OnClickUp();
    void OnReturnButtonPressed() override;

    // For tests and scripts.
    bool IsFilling() const { return _clickDownTween.IsPlaying(); }
    bool IsUnfilling() const { return _clickUpTween.IsPlaying(); }
    float FillWidth() const;

private:
    void Setup() override;
    void OnDisable() override;
    void ShowBenchDisplay(TovinsFlavourTextType type, Color iconTint, Ref<Sprite> buttonSprite, Color fillColor,
                          int voiceOffset);
    void StopFill();
    void StopCharge();
    void CompleteHold();

    Ref<Label> _weaponName;
    Ref<Image> _weaponIcon;
    Ref<Image> _weaponBackground;
    Ref<Label> _flavourText;
    Ref<Image> _tovinThumbnail;
    std::vector<Ref<Sprite>> _tovinSpriteRefs;
    Ref<WeaponCraftButton> _weaponCraftButton;
    Ref<RectTransform> _craftFillButton;
    Ref<WeaponSheet> _weaponSheet;
    Ref<Sprite> _upgrade;
    float _craftTime = 1.6f;
    float _upgradeTime = 2.2f;
    float currentTime = 0;
    Color _upgradeFillColor{0.37f, 0.95f, 1, 1};
    Color _craftFillColor{1, 0.69f, 0.18f, 1};
    Ref<Animator> _weaponAnimator;
    SoundPath _upgradeSoundPath;
    SoundPath _upgradeChargeSoundPath;
    SoundPath _craftSoundPath;
    SoundPath _craftChargeSoundPath;
    std::string _tovinsVoPathPrefix;

    SoundInstance _chargeInstance;
    SoundInstance _soundInstance;
    SoundInstance _tovinsVo;
    Tween _clickDownTween;
    Tween _clickUpTween;
    int _tovinSpriteIndex = 0;
    int _tovinFlavourTextIndex = 1;
};
