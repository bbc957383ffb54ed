/*
 * Opens a notice that names the rank a locked feature asks for, with a text chosen by the kind of
 * feature, and closes it from its back button.
 */
#include "meta/allegiance/allegiance_requirement_tooltip.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "progress/audio/sound.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(AllegianceRequirementTooltip) {
    FIELD(_text);
    FIELD(_backButton);
    FIELD(_animator);
    METHOD(Hide);
}

void AllegianceRequirementTooltip::OnStart() {
    _backButton->OnClick().AddListener(Bind(this, &AllegianceRequirementTooltip::Hide));
}

void AllegianceRequirementTooltip::Show(int level, bool isPatrols, bool isQuorinDungeons) {
    Owner().SetActive(true);
    _animator->Play("Show");
    // Patrols win if both flags are set, and with neither it is a stage.
    const char* code = isPatrols          ? "FeatureUnlockTooltip"
                       : isQuorinDungeons ? "QuorinDungeonUnlockTooltip"
                                          : "MapUnlockTooltip";
    // The level is shown counting from 1: level 4 of a stage gives "MapUnlockTooltip&<5".
    _text->SetTextCode(fmt::format("{}&<{}", code, level + 1));
}

void AllegianceRequirementTooltip::Hide() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}
