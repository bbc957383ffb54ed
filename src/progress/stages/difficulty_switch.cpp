/*
 * Shows the base difficulty on a button and moves the save to the next one at each tap. The save
 * holds the choice and this component keeps no copy, so the icon and the text are read anew after
 * each change. Enabling the component checks again how many difficulties are open, which decides
 * whether the button shows and whether a tutorial is due.
 */
#include "progress/stages/difficulty_switch.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/difficulty_data.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "shell/tutorials/tutorial_controller.h"

REGISTER_TYPE(DifficultySwitch) {
    FIELD(OnClick);
    FIELD(_button);
    FIELD(_bg);
    FIELD(_icon);
    FIELD(_text);
    FIELD(_container);
}

void DifficultySwitch::OnEnable() { RefreshContainer(); }

void DifficultySwitch::OnStart() {
    ShowBaseDifficulty();
    _button->OnClick().AddListener(Bind(this, &DifficultySwitch::Switch));
}

void DifficultySwitch::RefreshContainer() {
    const int count = GlobalStatsManager::GetPlayerSave().GetCurrentBaseDifficultyCount();
    // The count becomes the index of the highest open difficulty: 3 open gives index 2. A count of
    // 0 gives -1, which GetDifficulty clamps to the first entry.
    const DifficultySettings& highest = DifficultyData::Instance()->GetDifficulty(count - 1);
    TutorialController& tutorials = TutorialController::Instance();
    if (highest.HasTutorial() && tutorials.CanPlayTutorial(highest.TutorialKey())) tutorials.PlayTutorial(highest.TutorialKey());
    _container->SetActive(count > 1);
}

void DifficultySwitch::Switch() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // The save moves on first, because ShowBaseDifficulty reads it. Listeners come last, so they
    // find the new difficulty both in the save and on the button.
    GlobalStatsManager::GetPlayerSave().NextDifficulty();
    ShowBaseDifficulty();
    OnClick.Invoke();
}

void DifficultySwitch::ShowBaseDifficulty() {
    const DifficultySettings& settings = DifficultyData::Instance()->GetBaseDifficulty();
    _icon->SetSprite(settings.Icon());
    _text->SetTextCode(settings.LocalizationKey());
}
