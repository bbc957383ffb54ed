/*
 * Fills one card from a power-up, plays its landing animation and reports a press through
 * OnPowerUpSelected. The card keeps its own copy of the offer, and a press passes on that copy's
 * data.
 */
#include "run/power_ups/power_up_card.h"

#include "enemies/power_ups/power_up_data.h"
#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/audio/sound.h"

REGISTER_TYPE(PowerUpCard) {
    FIELD(_canvasGroup);
    FIELD(_icon);
    FIELD(_titleText);
    FIELD(_descriptionText);
    FIELD(_button);
    FIELD(_weaponAffectedContainer);
    FIELD(_weaponAffectedList);
}

void PowerUpCard::InitializeCardInfo(const RuntimePowerUp& powerUp) {
    _powerUp = powerUp;
    const PowerUpData& data = *powerUp.Data();
    _icon->SetSprite(data.Icon());
    _titleText->SetText(powerUp.Name());
    _descriptionText->SetText(powerUp.Description());

    _weaponAffectedContainer->SetActive(data.AffectsWeapons());
    if (data.AffectsWeapons()) {
        for (size_t mode = 0; mode < _weaponAffectedList.size(); ++mode) {
            // The mark is on for modes that are not affected, hence the negation. If only mode 0
            // is affected, mark 0 is off and the others are on.
            _weaponAffectedList[mode]->SetActive(!data.AffectedWeapons().WeaponsAffected().at(mode).IsAffected());
        }
    }

    // Cards are used again, so a tween left from an earlier deal must not fight the new one over
    // the scale.
    KillTweens(Owner());
    Owner().SetLocalScale(Vec3(2));
    TweenScale(Owner(), 1, 0.35f).SetEase(EEase::OutBack, 0.5f).OnComplete(Bind(this, &PowerUpCard::ResetTransformScale));

    // Taking the listener off first keeps a second call from making one press count twice.
    _button->OnClick().RemoveListener(Bind(this, &PowerUpCard::OnClick));
    _button->OnClick().AddListener(Bind(this, &PowerUpCard::OnClick));
}

void PowerUpCard::SetAlpha(float alpha, bool catchTaps) {
    _canvasGroup->SetAlpha(alpha);
    _canvasGroup->SetCatchesTaps(catchTaps);
    _canvasGroup->SetInteractable(catchTaps);  // Or keys could still press it.
}

void PowerUpCard::ResetTransformScale() { Owner().SetLocalScale(Vec3(1)); }

void PowerUpCard::OnDisable() { _button->OnClick().RemoveListener(Bind(this, &PowerUpCard::OnClick)); }

void PowerUpCard::OnClick() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    OnPowerUpSelected.Invoke(_powerUp.Data());
}
