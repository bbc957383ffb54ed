/*
 * Switches the tutorial panel's object on and off. The close button is wired to Hide at start, so
 * pressing it and calling Hide from elsewhere play the same closing sound.
 */
#include "combat/damage/elements_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "progress/audio/sound.h"

REGISTER_TYPE(ElementsTutorial) {
    FIELD(_closeButton);
    FIELD(_animator);
    METHOD(Show);
    METHOD(Hide);
}

void ElementsTutorial::OnStart() { _closeButton->OnClick().AddListener(Bind(this, &ElementsTutorial::Hide)); }

void ElementsTutorial::Show() {
    Owner().SetActive(true);
    _animator->Play("Show");
}

void ElementsTutorial::Hide() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}
