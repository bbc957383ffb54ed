/*
 * Runs the menu's hub: button presses become ChangeScreen messages, and the player save decides
 * which buttons respond and which badges show. OnStart adds the listeners, subscribes to refreshes
 * and asks for tutorials, while OnEnable and EnableScreen both go through UpdateButtons to bring
 * the market and quest buttons up to date. Those two buttons open in two steps: progress makes the
 * unlock animation available, and the end of that animation sets a flag in the save.
 * Interactability and badges follow that flag, not progress itself, so a feature that is enabled
 * but not yet animated still looks locked.
 */
#include "shell/menu/main_screen_manager.h"

#include <algorithm>

#include "engine/core/message_router.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/main_quests_manager.h"
#include "progress/audio/sound.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "progress/weapons/runtime_weapon.h"
#include "run/messages.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"
#include "shell/tutorials/tutorial_controller.h"
#include "progress/stages/area_data.h"
#include "shell/ui/locked_hint.h"
#include "shell/ui/unlock_animation.h"
#include "utils/localization/rosetta_stone.h"

namespace {
constexpr float UnlockScale = 1.15f;
constexpr float PauseAfterUnlock = 0.5f;
// Compared with the next locked level by "greater than": 45 does not yet unlock Hollox, 46 does.
constexpr int LastStageBeforeHollox = 45;

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

void PlayClick() { StringSoundExtension::Play(Sound::Instance()->ClickOnButton); }

// Forces the badge into the given state, on or off, for callers that have just worked that state
// out from the save.
void ShowBadge(NotificatioController& badge, bool isOn) { isOn ? badge.TurnOn(false, false) : badge.TurnOff(false); }

// Leaves a badge that is already lit alone, so a second refresh does not turn it on again.
void PopUp(NotificatioController& badge) {
    if (!badge.IsTurnedOn()) badge.TurnOn(false, true);
}
}  // namespace

// OnStart adds no listener for the two registered methods, so their calls have to come from
// outside this class. The validator is left out because it is runtime state.
REGISTER_TYPE(MainScreenManager) {
    FIELD(_marketId);
    FIELD(_dailyQuestsId);
    FIELD(_camera);
    FIELD(_backgroundColor);
    FIELD(_marketButton);
    FIELD(_marketButtonPivot);
    FIELD(_dailyQuestsButtonPivot);
    FIELD(_gundexButton);
    FIELD(_optionsButton);
    FIELD(_inventoryButton);
    FIELD(_dailyQuestsButton);
    FIELD(_charsButton);
    FIELD(_gundexNotification);
    FIELD(_dailyQuestNotification);
    FIELD(_marketNotification);
    FIELD(_unlockMaterial);
    FIELD(_marketLockedHint);
    FIELD(_dailyQuestsLockedHint);
    METHOD(LevelSelectionPressed);
    METHOD(FinalBossButtonPressed);
}

void MainScreenManager::OnEnable() { UpdateButtons(); }

void MainScreenManager::OnStart() {
    _marketButton->OnClick().AddListener(Bind(this, &MainScreenManager::MarketButtonPressed));
    _gundexButton->OnClick().AddListener(Bind(this, &MainScreenManager::GundexButtonPressed));
    _optionsButton->OnClick().AddListener(Bind(this, &MainScreenManager::OptionsButtonPressed));
    _inventoryButton->OnClick().AddListener(Bind(this, &MainScreenManager::InventoryButtonPressed));
    _dailyQuestsButton->OnClick().AddListener(Bind(this, &MainScreenManager::DailyQuestsButtonPressed));
    _charsButton->OnClick().AddListener(Bind(this, &MainScreenManager::CharacterButtonPressed));
    // The opening stage is looked up at the moment of the refused press, not captured when the
    // listener is added.
    _marketButton->OnRefused().AddListener(
        Bind(this, [this] { SayWhenItOpens(_marketLockedHint, GlobalStatsManager::MarketOpeningStage()); }));
    _dailyQuestsButton->OnRefused().AddListener(
        Bind(this, [this] { SayWhenItOpens(_dailyQuestsLockedHint, GlobalStatsManager::DailyQuestsOpeningStage()); }));

    // UpdateButtons leaves the gundex badge out, so it is worked out here. After that, this class
    // touches it just once more, when a press consumes it.
    CheckGundexNotification();
    CheckDailyQuestScreenNotification();
    RefreshablesService::Instance()->RegisterToRefresh(_validator, Bind(this, &MainScreenManager::OnRefresh));
    QueueOnboardingTutorials();
    UnlockCharacters();
}

void MainScreenManager::QueueOnboardingTutorials() {
    TutorialController& tutorials = TutorialController::Instance();
    // The cheap tutorial check comes first and spares the scan of the weapons. The first key alone
    // decides for all three, which are then asked for in this order.
    if (tutorials.CanPlayTutorial(ETutorialKey::gundex) && std::ranges::any_of(Save().RuntimeWeapons(), &RuntimeWeapon::CanCraft)) {
        for (const ETutorialKey key : {ETutorialKey::gundex, ETutorialKey::gundexArrow, ETutorialKey::gundex2})
            tutorials.PlayTutorial(key);
    }
    CheckDLC02OnboardingTutorial();
    if (GlobalStatsManager::VelmarRank() > 0) tutorials.PlayTutorial(ETutorialKey::velmarRank);
    // This check and the next are independent: with one Quorin unlocked and another ready to rank
    // up, both tutorials can be asked for in the same pass, onboarding first.
    if (tutorials.CanPlayTutorial(ETutorialKey::quorinOnboarding) &&
        std::ranges::any_of(Save().RuntimeQuorins(), &RuntimeQuorin::IsUnlocked)) {
        tutorials.PlayTutorial(ETutorialKey::quorinOnboarding);
    }
    if (tutorials.CanPlayTutorial(ETutorialKey::quorinUpgrade) &&
        std::ranges::any_of(Save().RuntimeQuorins(), &RuntimeQuorin::CanRankUp)) {
        tutorials.PlayTutorial(ETutorialKey::quorinUpgrade);
    }
}

// Adds one to the stored requirement, so a requirement of 4 reads "5". Without a current dungeon
// the text is empty.
std::string MainScreenManager::DungeonOnboardingRank() {
    const Ref<QuorinDungeonData> dungeon = GlobalStatsManager::GetCurrentQuorinDungeonsData();
    return dungeon ? fmt::format("{}", dungeon->AllieganceLevelRequirement() + 1) : "";
}

// The dungeon tutorial's key gates the Hollox one too: once the first can no longer play, neither
// is asked for here. The forced check comes last, after both requests.
void MainScreenManager::CheckDLC02OnboardingTutorial() {
    if (!TutorialController::Instance().CanPlayTutorial(ETutorialKey::quorinDungeonOnboarding)) return;
    TutorialController::Instance().PlayTutorial(ETutorialKey::quorinDungeonOnboarding, false, false, true,
                                                DungeonOnboardingRank());
    TutorialController::Instance().PlayTutorial(ETutorialKey::holloxOnboarding);
    NewTutorialUnlockManager::ForceCheckForTutorials();
}

// Voids the validator under which OnStart registered OnRefresh, since that callback is bound to
// this object.
void MainScreenManager::OnDestroy() { _validator.Void(); }

void MainScreenManager::EnableScreen() {
    Owner().SetActive(true);
    UpdateButtons();
    // DisableScreen does not put the camera's colour back, so each opening sets the hub's own
    // again.
    _camera->SetBackgroundColor(_backgroundColor);
}

void MainScreenManager::DisableScreen() { Owner().SetActive(false); }

// Runs at every start without asking whether the characters are already unlocked, so UnlockNow has
// to tolerate repeated calls.
void MainScreenManager::UnlockCharacters() {
    const CharacterSaveList& characters = Save().GetCharacterSaveList();
    characters.GetCharacter(ECharacter::Vennick)->UnlockNow();
    if (GlobalStatsManager::GetNextLockedLevel(0) > LastStageBeforeHollox)
        characters.GetCharacter(ECharacter::Hollox)->UnlockNow();
}

// Buttons

void MainScreenManager::RaiseChangeScreenMessage(EMenuScreen screen) {
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, screen});
}

// The quest badge is recomputed on the way to any screen that is reached through here, not just
// the quests.
void MainScreenManager::GoTo(EMenuScreen screen) {
    PlayClick();
    RaiseChangeScreenMessage(screen);
    CheckDailyQuestScreenNotification();
}

void MainScreenManager::MarketButtonPressed() {
    GoTo(EMenuScreen::market);
    // The badge is not touched here. It goes out at the next UpdateButtons, when
    // CheckMarketNotification finds this flag set.
    Save().GetMiscSaveInfo().HasViewedMarket = true;
}

void MainScreenManager::GundexButtonPressed() {
    _gundexNotification->Consume();
    GoTo(EMenuScreen::gundex);
}

// Avoids GoTo, which would recompute the badge after the press. Here both quest lists are marked
// as viewed and the badge is put out directly, whatever the completed quests say.
void MainScreenManager::DailyQuestsButtonPressed() {
    Save().GetDailyQuestStats().View();
    Save().GetMainQuestStats().View();
    PlayClick();
    _dailyQuestNotification->TurnOff(false);
    RaiseChangeScreenMessage(EMenuScreen::dailyquests);
}

void MainScreenManager::LevelSelectionPressed() { GoTo(EMenuScreen::pregame); }

void MainScreenManager::FinalBossButtonPressed() {
    // The menu manager remembers the last announced stage for the next screen. Raised after the
    // switch, this would let the pregame screen open on an older choice.
    RaiseMessage(MessageTypes::StageSelected{GlobalStatsManager::SelectedStage()});
    LevelSelectionPressed();
}

void MainScreenManager::UpdateButtons() {
    // A button that is not interactable answers a press through OnRefused, which shows the locked
    // hint, so these flags also decide when the hints can appear.
    _marketButton->SetInteractable(Save().GetMiscSaveInfo().HasPlayedMarketAnimation);
    _dailyQuestsButton->SetInteractable(Save().GetDailyQuestStats().IsAnimated());
    CheckMarketNotification();
    CheckDailyQuestScreenNotification();
}

// Badges

void MainScreenManager::CheckGundexNotification() {
    // One possible improvement on one weapon is enough. For Quorins a fresh unlock counts, while a
    // possible rank-up does not light this badge.
    const auto canImprove = [](const auto& weapon) {
        return weapon->CanCraft() || weapon->CanRankUp() || weapon->CanUpgradeAnyTrait();
    };
    ShowBadge(*_gundexNotification, std::ranges::any_of(Save().RuntimeWeapons(), canImprove) ||
                                        std::ranges::any_of(Save().RuntimeQuorins(), &RuntimeQuorin::JustUnlocked));
}

void MainScreenManager::CheckDailyQuestScreenNotification() {
    // The badge may be unassigned, in which case there is nothing to show.
    if (!_dailyQuestNotification) return;
    DailyQuestStats& daily = Save().GetDailyQuestStats();
    MainQuestStats& main = Save().GetMainQuestStats();
    const bool hasNews =
        !daily.IsViewed() || daily.HasAnyNewCompletedQuest() || !main.IsViewed() || main.HasAnyNewCompletedQuest();
    // Quests not yet viewed count as news, even before the button is unlocked. The second
    // condition keeps the badge off a button that still looks locked.
    ShowBadge(*_dailyQuestNotification, hasNews && daily.IsAnimated());
}

void MainScreenManager::CheckMarketNotification() {
    const MiscSaveInfo& seen = Save().GetMiscSaveInfo();
    ShowBadge(*_marketNotification, seen.HasPlayedMarketAnimation && !seen.HasViewedMarket);
}

// The registration lasts until OnDestroy, so this can also run while another screen is open and
// the hub is inactive. That is why the search for the manager includes inactive objects.
void MainScreenManager::OnRefresh(const Refreshable& refreshable) {
    // What renews before the player's eyes is no news.
    const EMenuScreen open = GetComponentInParent<MainMenuManager>(Search::IncludeInactive)->CurrentScreen().to;
    if (refreshable.Id == _marketId) {
        if (open != EMenuScreen::market && Save().GetMiscSaveInfo().HasPlayedMarketAnimation)
            PopUp(*_marketNotification);
    } else if (refreshable.Id == _dailyQuestsId) {
        if (open != EMenuScreen::dailyquests && Save().GetDailyQuestStats().IsAnimated())
            PopUp(*_dailyQuestNotification);
    }
}

// Unlocking

bool MainScreenManager::CanPlayUnlockMarketAnimation() const {
    return GlobalStatsManager::IsMarketEnabled() && !Save().GetMiscSaveInfo().HasPlayedMarketAnimation;
}

bool MainScreenManager::CanPlayUnlockDailyQuestsAnimation() const {
    return GlobalStatsManager::IsDailyQuestsEnabled() && !Save().GetDailyQuestStats().IsAnimated();
}

// The save is marked after the animation has finished, so a routine cut short in the middle leaves
// it able to play again. HasViewedMarket is reset so that later badge checks agree with the badge
// lit here.
Routine MainScreenManager::AnimateMarketButton() {
    co_await AnimateButton(_marketButton, _marketButtonPivot);
    Save().GetMiscSaveInfo().HasPlayedMarketAnimation = true;
    Save().GetMiscSaveInfo().HasViewedMarket = false;
    _marketNotification->TurnOn(false, true);
    co_await Seconds(PauseAfterUnlock);
}

Routine MainScreenManager::AnimateDailyQuestsButton() {
    co_await AnimateButton(_dailyQuestsButton, _dailyQuestsButtonPivot);
    Save().GetDailyQuestStats().Animate();
    _dailyQuestNotification->TurnOn(false, true);
    co_await Seconds(PauseAfterUnlock);
    // Completion is checked after the button has opened and the pause has passed, and skipped when
    // there is no quests manager.
    if (const auto quests = MainQuestsManager::Instance()) quests->CheckMainQuestCompletion();
}

// Takes its references by value, because a coroutine's parameters must outlive the caller's
// statement while it is suspended.
Routine MainScreenManager::AnimateButton(Ref<Button> button, Ref<SceneObject> pivot) {
    const Ref<Image> image = button->GetImage();
    const Ref<Material> usual = image->GetMaterial();
    // The animation works on a copy, so the shared unlock material keeps its values. The copy
    // lives in this coroutine and must stay alive for as long as the image uses it.
    const std::unique_ptr<Material> flash = Material::CopyOf(_unlockMaterial);
    image->SetMaterial(*flash);
    KillTweens(pivot);
    // The save flag is not set yet at this point, so the button is opened directly instead of
    // through UpdateButtons.
    button->SetInteractable(true);
    co_await UnlockAnimation(pivot, *flash, UnlockScale);
    // Must come before the coroutine ends and destroys the copy, or the image would be left with a
    // dead material.
    image->SetMaterial(usual);
}

void MainScreenManager::SayWhenItOpens(Ref<LockedHint> hint, int openingStage) {
    if (!hint) return;
    // One hint at a time.
    for (const auto& other : {_marketLockedHint, _dailyQuestsLockedHint}) {
        if (other && other != hint) other->Owner().SetActive(false);
    }
    // The stage is named by its place within its area. If the area's levels start at 10, an
    // opening stage of 12 gives 2, and the hint says 3. A missing area leaves the name empty, but
    // the hint still shows.
    const int areaIndex = AreaUnlockSaveList::GetAreaIndexOfLevel(openingStage);
    const auto areas = CollectionsCache::AreaDataCollecton();
    const auto area = areas ? areas->GetItem(static_cast<EArea>(areaIndex)) : Ref<AreaData>();
    const std::string areaName = area ? RosettaStone::GetText(area->AreaNameTag()) : "";
    const int stageInArea = openingStage - AreaUnlockSaveList::GetLevelIndexForArea(areaIndex);
    hint->Show(Format(RosettaStone::GetText("hub_opens_after_stage"), stageInArea + 1, areaName));
}
