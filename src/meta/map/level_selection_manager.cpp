/*
 * Runs the map of one area: its stage buttons, the paths between them, the patrols and Quorin
 * dungeons buttons and the way to the next area. OnCreate binds the presses once, while
 * EnableScreen redraws everything from the selected area, which must therefore be set beforehand.
 * Both features share their code through FeatureButton. Being available and having played the
 * unlock animation are separate facts: the first decides what a press does, the second, kept in
 * the save, how the lock is drawn.
 */
#include "meta/map/level_selection_manager.h"

#include "engine/animation/tweens.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/key_focus.h"
#include "engine/ui/image.h"
#include "meta/allegiance/allegiance_requirement_tooltip.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/map/level_screen_controller.h"
#include "meta/map/level_select_button.h"
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrols_screen.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/player_save.h"
#include "progress/save/save_records.h"
#include "progress/stages/area_data.h"
#include "run/messages.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"
#include "shell/ui/unlock_animation.h"
#include "utils/localization/labels/text_mesh_localizer.h"

namespace {
constexpr float UnlockScale = 1.15f;
constexpr float PauseAfterUnlock = 0.5f;
constexpr float UnreachedPathAlpha = 0.3f;

void PlayClick() { StringSoundExtension::Play(Sound::Instance()->ClickOnButton); }

// Hands out a reference, so an assignment through it changes the save's own record.
MiscSaveInfo& Seen() { return GlobalStatsManager::GetPlayerSave().GetMiscSaveInfo(); }
}  // namespace

// What the patrols and the Quorin dungeons buttons have in common: a face, a lock, a badge and two flags of the save.
struct LevelSelectionManager::FeatureButton {
    Ref<Button> button;
    Ref<SceneObject> lock;
    Ref<Image> image;
    Ref<NotificatioController> badge;
    Ref<Material> material;
    // Pointers to members, not copies of the flags: each is looked up in the save at the moment of
    // use, so AnimateUnlock can still write to it after its wait.
    bool MiscSaveInfo::*hasPlayedAnimation;
    bool MiscSaveInfo::*hasViewed;
};

REGISTER_TYPE(LevelSelectionManager) {
    FIELD(_patrolButton);
    FIELD(_hasDungeons);
    FIELD(_quorinDungonButton);
    FIELD(_quorinDungonScreen);
    FIELD(_patrolLock);
    FIELD(_quorinDungeonsLock);
    FIELD(_levelButtons);
    FIELD(_areaNameLocalizer);
    FIELD(_nextMap);
    FIELD(_patrolsScreen);
    FIELD(_tooltip);
    FIELD(_levelScreen);
    FIELD(_connections);
}

void LevelSelectionManager::OnCreate() {
    for (int i = 0; i < std::ssize(_levelButtons); ++i) {
        _levelButtons[i]->SetLevelData(GlobalStatsManager::GetLevelFromCurrentArea(i), i);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        _levelButtons[i]->GetButton()->OnClick().AddListener(Bind(this, [this, i] { OnLevelButtonPressed(i); }));
    }
    _patrolButton->OnClick().AddListener(Bind(this, &LevelSelectionManager::OnPatrolClicked));
    if (_hasDungeons)
        _quorinDungonButton->OnClick().AddListener(Bind(this, &LevelSelectionManager::OnQuorinDungeonButtonPressed));
    if (_nextMap) _nextMap->OnClick().AddListener(Bind(this, &LevelSelectionManager::OnNextMapButtonPressed));
}

void LevelSelectionManager::EnableScreen() {
    Owner().SetActive(true);
    _areaNameLocalizer->SetTextCode(GlobalStatsManager::SelectedArea()->AreaNameTag());
    for (int i = 0; i < std::ssize(_levelButtons); ++i)
        _levelButtons[i]->SetLevelData(GlobalStatsManager::GetLevelFromCurrentArea(i), i);
    // Path i leads to stage i + 1 and is drawn in full once that stage is unlocked. With stages 0
    // to 2 open, paths 0 and 1 have alpha 1 and path 2 has 0.3.
    for (int i = 0; i < std::ssize(_connections); ++i)
        _connections[i]->SetAlpha(GlobalStatsManager::GetLevelUnlockFromCurrentArea(i + 1) ? 1 : UnreachedPathAlpha);
    CheckLockPatrols();
    CheckLockQuorinDungeons();
    // Hidden until the following area is unlocked, which is why OnNextMapButtonPressed goes to the
    // next index without a test of its own.
    if (_nextMap)
        _nextMap->Owner().SetActive(GlobalStatsManager::IsAreaUnlocked(GlobalStatsManager::SelectedAreaIndex() + 1));
    MarkNewestStage();
    NewTutorialUnlockManager::ForceCheckForTutorials();
}

// Keys and gamepads begin on the stage the player is most likely to play next.
void LevelSelectionManager::MarkNewestStage() const {
    const Ref<KeyFocus> focus = _levelScreen ? _levelScreen->Owner().GetComponentInChildren<KeyFocus>() : nullptr;
    if (!focus) return;
    // The walk stops at the first locked stage: with 0, 1 and 3 unlocked it ends at 1. Stage 0 is
    // not tested, so it is the answer when none is open.
    int newest = 0;
    while (newest + 1 < std::ssize(_levelButtons) && GlobalStatsManager::GetLevelUnlockFromCurrentArea(newest + 1)) ++newest;
    // The index is 0 for an empty list too, so the list has to be tested before it is used.
    focus->Prefer(_levelButtons.empty() ? nullptr : _levelButtons[newest]->Owner().GetComponent<Button>());
}

// Presses

void LevelSelectionManager::OnLevelButtonPressed(int level) {
    PlayClick();
    // The message below reads the stage back from the manager, so it has to be stored first; the
    // change of screen follows when both are done.
    GlobalStatsManager::SetSelectedStage(GlobalStatsManager::SelectedArea()->GetStage(level).Stage());
    RaiseMessage(MessageTypes::StageSelected{GlobalStatsManager::SelectedStage()});
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::pregame});
}

void LevelSelectionManager::OnPatrolClicked() {
    PlayClick();
    // A press has three outcomes: the screen opens, the tooltip tells the allegiance level needed,
    // or, without patrol data for the area, only the click is heard.
    if (GlobalStatsManager::IsPatrolsAvailableForArea()) {
        _patrolsScreen->Show();
        // Keeps CheckLock from lighting the badge at later openings, until AnimateUnlock clears
        // the flag.
        Seen().HasViewedPatrols = true;
        PatrolNotification()->TurnOff(true);
    } else if (const Ref<PatrolData> patrol = GlobalStatsManager::GetCurrentPatrolData()) {
        _tooltip->Show(patrol->AllieganceLevelRequirement(), true, false);
    }
}

void LevelSelectionManager::OnQuorinDungeonButtonPressed() {
    PlayClick();
    if (GlobalStatsManager::IsQuorinDungeonsAvailableForArea()) {
        if (_quorinDungonScreen) _quorinDungonScreen->SetActive(true);
        Seen().HasViewedQuorinDungeons = true;
        QuorinDungeonsNotification()->TurnOff(true);
    } else if (const Ref<QuorinDungeonData> dungeon = GlobalStatsManager::GetCurrentQuorinDungeonsData()) {
        _tooltip->Show(dungeon->AllieganceLevelRequirement(), false, true);
    }
}

void LevelSelectionManager::OnNextMapButtonPressed() {
    PlayClick();
    // The last argument asks for the sideways animation, which an opening from a world map tile
    // does without.
    _levelScreen->SelectArea(GlobalStatsManager::SelectedAreaIndex() + 1, true, true);
}

// Locks and badges

void LevelSelectionManager::CheckLock(const FeatureButton& feature) {
    // The lock follows the animation flag and not availability, so a feature that has just become
    // available stays black and locked until AnimateUnlock has run. The badge needs both flags:
    // played but not viewed lights it, any other pair puts it out.
    const bool hasPlayed = Seen().*feature.hasPlayedAnimation;
    feature.lock->SetActive(!hasPlayed);
    feature.image->SetColor(hasPlayed ? Color::White : Color::Black);
    if (hasPlayed && !(Seen().*feature.hasViewed)) {
        feature.badge->TurnOn(false, false);
    } else {
        feature.badge->TurnOff(false);
    }
}

void LevelSelectionManager::CheckLockPatrols() { CheckLock(Patrols()); }

void LevelSelectionManager::CheckLockQuorinDungeons() {
    if (_hasDungeons) CheckLock(QuorinDungeons());
}

void LevelSelectionManager::PopUpBadge(const FeatureButton& feature, bool isAvailable) {
    // Only ever lights a badge, and leaves one that is already lit alone. The viewed flag is not
    // asked, so a refresh can light the badge again after the player has been there.
    if (!feature.badge->IsTurnedOn() && isAvailable) feature.badge->TurnOn(false, true);
}

void LevelSelectionManager::UpdatePatrolsNotification() {
    PopUpBadge(Patrols(), GlobalStatsManager::IsPatrolsAvailableForArea());
}

void LevelSelectionManager::UpdateQuorinDungeonsNotification() {
    if (_hasDungeons) PopUpBadge(QuorinDungeons(), GlobalStatsManager::IsQuorinDungeonsAvailableForArea());
}

// Unlocking

bool LevelSelectionManager::CanPlayUnlockPatrolsAnimation() const {
    // Turns false as soon as AnimateUnlock has set the flag, so the unlocking is not offered
    // again.
    return GlobalStatsManager::IsPatrolsAvailableForArea() && !Seen().HasPlayedPatrolsAnimation;
}

bool LevelSelectionManager::CanPlayUnlockQuorinDungeonsAnimation() const {
    return _hasDungeons && GlobalStatsManager::IsQuorinDungeonsAvailableForArea() &&
           !Seen().HasPlayedQuorinDungeonsAnimation;
}

Routine LevelSelectionManager::AnimatePatrolsButtonUnlock() { return AnimateUnlock(Patrols()); }

Routine LevelSelectionManager::AnimateQuorinDungeonsButtonUnlock() {
    // Ends at once without the closing pause, so a caller can await this for any area.
    if (!_hasDungeons) co_return;
    co_await AnimateUnlock(QuorinDungeons());
}

// The feature is taken by value because the routine outlives the call: a reference to the
// temporary made by Patrols() would dangle after the first wait.
Routine LevelSelectionManager::AnimateUnlock(FeatureButton feature) {
    feature.lock->SetActive(false);
    feature.image->SetColor(Color::White);
    const Ref<SceneObject> pivot(feature.button->Owner());
    // Tweens left on any of the three would go on writing to what the animation is about to
    // change.
    KillTweens(pivot);
    KillTweens(feature.image);
    KillTweens(feature.material);
    co_await UnlockAnimation(pivot, feature.material, UnlockScale);
    // Written only after the animation: a routine dropped during it leaves the flag unset, and the
    // unlocking can be played again. With viewed cleared as well, CheckLock goes on showing the
    // badge until the player opens the feature.
    Seen().*feature.hasPlayedAnimation = true;
    Seen().*feature.hasViewed = false;
    feature.badge->TurnOn(false, true);
    co_await Seconds(PauseAfterUnlock);
}

// The parts of the buttons

LevelSelectionManager::FeatureButton LevelSelectionManager::Patrols() {
    // The values follow the order of FeatureButton's members. The two flags have the same type, so
    // swapping them would compile and mix up played with viewed. The first call also gives the
    // button its own material.
    return {_patrolButton,
            _patrolLock,
            PatrolImage(),
            PatrolNotification(),
            PatrolMaterial(),
            &MiscSaveInfo::HasPlayedPatrolsAnimation,
            &MiscSaveInfo::HasViewedPatrols};
}

LevelSelectionManager::FeatureButton LevelSelectionManager::QuorinDungeons() {
    // Uses the dungeons button at once, so callers test _hasDungeons before they come here.
    return {_quorinDungonButton,
            _quorinDungeonsLock,
            QuorinDungeonImage(),
            QuorinDungeonsNotification(),
            QuorinDungeonsMaterial(),
            &MiscSaveInfo::HasPlayedQuorinDungeonsAnimation,
            &MiscSaveInfo::HasViewedQuorinDungeons};
}

Ref<Image> LevelSelectionManager::PatrolImage() {
    if (!_patrolImage) _patrolImage = _patrolButton->GetImage();
    return _patrolImage;
}

Ref<NotificatioController> LevelSelectionManager::PatrolNotification() {
    // Inactive children are searched too, as a badge that is switched off would otherwise not be
    // found.
    if (!_patrolNotification)
        _patrolNotification = _patrolButton->GetComponentInChildren<NotificatioController>(Search::IncludeInactive);
    return _patrolNotification;
}

Ref<Material> LevelSelectionManager::PatrolMaterial() {
    // The image gets a copy, so that the unlock animation does not change other images drawn with
    // the same material. It is made once: a second copy would replace the one that a running
    // animation is working on.
    if (!_patrolMaterial) {
        _patrolMaterial = Material::CopyOf(PatrolImage()->GetMaterial());
        PatrolImage()->SetMaterial(*_patrolMaterial);
    }
    return *_patrolMaterial;
}

Ref<Image> LevelSelectionManager::QuorinDungeonImage() {
    if (!_quorinDungeonsImage) _quorinDungeonsImage = _quorinDungonButton->GetImage();
    return _quorinDungeonsImage;
}

Ref<NotificatioController> LevelSelectionManager::QuorinDungeonsNotification() {
    if (!_quorinDungeonsNotification)
        _quorinDungeonsNotification =
            _quorinDungonButton->GetComponentInChildren<NotificatioController>(Search::IncludeInactive);
    return _quorinDungeonsNotification;
}

Ref<Material> LevelSelectionManager::QuorinDungeonsMaterial() {
    // Separate from the patrols' copy, so unlocking one feature leaves the other's button alone
    // even if both began with the same material.
    if (!_quorinDungeonsMaterial) {
        _quorinDungeonsMaterial = Material::CopyOf(QuorinDungeonImage()->GetMaterial());
        QuorinDungeonImage()->SetMaterial(*_quorinDungeonsMaterial);
    }
    return *_quorinDungeonsMaterial;
}
