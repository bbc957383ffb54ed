/*
 * Fills a panel with one trait's name and description, both looked up by codes built from the
 * trait's enum name, and closes it from an optional back button.
 */
#include "shell/info/trait_tooltip.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "progress/audio/sound.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(TraitTooltip) {
    FIELD(_backButton);
    FIELD(_traitName);
    FIELD(_traitDescription);
    FIELD(_animator);
}

void TraitTooltip::OnCreate() {
    if (_backButton) _backButton->OnClick().AddListener(Bind(this, &TraitTooltip::Hide));
}

void TraitTooltip::Show(EWeaponTrait trait) {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    const std::string name = EnumName(trait);
    _traitName->SetTextCode(name);
    // A trait whose enum name is Speed would give StatSpeedTutorial, so renaming an enum value
    // also changes both text codes.
    _traitDescription->SetTextCode("Stat" + name + "Tutorial");
    Owner().SetActive(true);
    if (_animator) _animator->Play("Show");
}

void TraitTooltip::Hide() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}
