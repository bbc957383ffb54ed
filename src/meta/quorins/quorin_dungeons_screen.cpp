/*
 * Shows the dungeons of the save's base difficulty and starts the one that is picked. Enabling the
 * screen fills the difficulty header, deals one list of dungeons out to the cards and registers
 * for their selection event. A picked card comes back through OnSelectedDungeon, which creates the
 * stage, turns the screen off and sends the menu to pregame. Listeners are added in OnEnable and
 * undone in OnDisable, so a change to one needs the same change in the other.
 */
#include "meta/quorins/quorin_dungeons_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/event_validator.h"
#include "meta/quorins/quorin_dungeon_button.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/player_save.h"
#include "progress/stages/difficulty_data.h"
#include "run/messages.h"
#include "utils/localization/labels/text_mesh_localizer.h"

// OnEnable wires Close and OpenHelp in code but not CloseHelp, so the entry for CloseHelp must
// stay if the popup's closing control reaches it through reflection.
REGISTER_TYPE(QuorinDungeonsScreen) {
    FIELD(_normalDungeons);
    FIELD(_hardDungeons);
    FIELD(_velmarDungeons);
    FIELD(_difficultyText);
    FIELD(_difficultyIcon);
    FIELD(_closeButton);
    FIELD(_helpButton);
    FIELD(_helpPopupAnimator);
    FIELD(_helpPopup);
    FIELD(_quorinDungeonButtons);
    METHOD(Close);
    METHOD(OpenHelp);
    METHOD(CloseHelp);
}

namespace {
// One flag for the whole game rather than one per screen, so it does not depend on a screen
// instance.
struct QuorinDungeonsScreenState {
    bool isOpened = false;
};
}  // namespace

bool QuorinDungeonsScreen::IsOpened() { return Static<QuorinDungeonsScreenState>().isOpened; }
void QuorinDungeonsScreen::SetIsOpened(bool value) { Static<QuorinDungeonsScreenState>().isOpened = value; }

// Every value other than 0 and 1 falls to the Velmar list. The result refers to a member, so no
// list is copied.
const std::vector<Ref<QuorinDungeonData>>& QuorinDungeonsScreen::DungeonsOfBaseDifficulty() const {
    switch (GlobalStatsManager::GetPlayerSave().BaseDifficulty()) {
        case 0: return _normalDungeons;
        case 1: return _hardDungeons;
        default: return _velmarDungeons;
    }
}

void QuorinDungeonsScreen::OnEnable() {
    _helpButton->OnClick().AddListener(Bind(this, &QuorinDungeonsScreen::OpenHelp));
    _closeButton->OnClick().AddListener(Bind(this, &QuorinDungeonsScreen::Close));
    const DifficultySettings& difficulty = DifficultyData::Instance()->GetBaseDifficulty();
    RichTextExtentions::SetLocalizedText(_difficultyText, difficulty.LocalizationKey());
    // Either side may be missing; the image then keeps the sprite it had.
    if (_difficultyIcon && difficulty.Icon()) _difficultyIcon->SetSprite(difficulty.Icon());

    const auto& dungeons = DungeonsOfBaseDifficulty();
    // Cards and dungeons are paired by index. With five cards and three dungeons, cards 0 to 2 are
    // filled and cards 3 and 4 are turned off; dungeons beyond the last card are not shown.
    for (int i = 0; i < std::ssize(_quorinDungeonButtons); ++i) {
        const Ref<QuorinDungeonButton>& card = _quorinDungeonButtons[i];
        card->Owner().SetActive(i < std::ssize(dungeons));
        if (i >= std::ssize(dungeons)) continue;
        card->SetDungeon(dungeons[i]);
        card->OnSelectedDungeon.Register(Validated(_events, Bind(this, &QuorinDungeonsScreen::OnSelectedDungeon)));
    }
}

void QuorinDungeonsScreen::OnDisable() {
    // The cards' handlers were all registered through _events, so this one call covers them, while
    // the two buttons are undone one by one.
    _events.Void();
    _helpButton->OnClick().RemoveListener(Bind(this, &QuorinDungeonsScreen::OpenHelp));
    _closeButton->OnClick().RemoveListener(Bind(this, &QuorinDungeonsScreen::Close));
}

void QuorinDungeonsScreen::OnSelectedDungeon(Ref<QuorinDungeonData> dungeon) {
    if (!IsActiveAndEnabled()) return;
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // Must come before the messages below, because StageSelected carries the stage that is
    // selected by then.
    GlobalStatsManager::CreateNewQuorinDungeon(dungeon);
    Owner().SetActive(false);
    RaiseMessage(MessageTypes::StageSelected{GlobalStatsManager::SelectedStage()});
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::pregame});
}

void QuorinDungeonsScreen::OpenHelp() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    _helpPopup->SetActive(true);
    _helpPopupAnimator->Play("Show");
}

void QuorinDungeonsScreen::CloseHelp() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    _helpPopup->SetActive(false);
}

// Raises no ChangeScreen message, unlike picking a dungeon; only this object is turned off.
void QuorinDungeonsScreen::Close() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}
