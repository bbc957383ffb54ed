/*
 * Shows one Quorin in full and carries out its rank-up. Enter notes where the visit came from and
 * passes the Quorin to EnableScreen, which stores it and has UpdateData redraw everything from it.
 * The upgrade button changes the Quorin, saves, triggers the animation and redraws through the
 * same UpdateData. Blink events from the animation then raise and lower the click blocker. The
 * drawing methods read _selectedQuorin without a check, so they may run only after EnableScreen
 * has accepted a Quorin.
 */
#include "meta/quorins/quorin_info_screen_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/message_router.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "meta/allegiance/allegiance_bar_tooltip.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/crafting/gundex_screen_manager.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quorins/quorin_upgrade_animation_event.h"
#include "platform/services/global_analytics_manager.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "run/messages.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"

REGISTER_TYPE(QuorinInfoScreenManager) {
    FIELD(_quorinIcon);
    FIELD(_quorinNameText);
    FIELD(_quorinDescriptionText);
    FIELD(_quorinStatsText);
    FIELD(_velmarPtsText);
    FIELD(_quorinMaxText);
    FIELD(_quorinUpgradeSlider);
    FIELD(_rankStars);
    FIELD(_upgradeButton);
    FIELD(_upgradeButtonText);
    FIELD(_upgradeNotification);
    FIELD(_fillImage);
    FIELD(_fillUpgrade);
    FIELD(_fillMax);
    FIELD(_quorinAnimator);
    FIELD(_clickBlocker);
    FIELD(_quorinUpgradeContainer);
    FIELD(_returnButton);
    FIELD(_helpButton);
    FIELD(_helpPopup);
    FIELD(_closePopupButton);
    FIELD(_upgradeAnimation);
    FIELD(animationEvent);
    FIELD(_gundexScreen);
    FIELD(_allegianceBarTooltip);
}

namespace {
// Stands in for the name, the description and the stats alike while the Quorin is locked.
constexpr const char* LockedCode = "WEAPONLOCKEDNAME";
}

void QuorinInfoScreenManager::OnCreate() {
    _upgradeButton->OnClick().AddListener(Bind(this, &QuorinInfoScreenManager::OnUpgradeButtonPressed));
    _returnButton->OnClick().AddListener(Bind(this, &QuorinInfoScreenManager::OnReturnButtonPressed));
    _helpButton->OnClick().AddListener(Bind(this, &QuorinInfoScreenManager::HelpClick));
    _closePopupButton->OnClick().AddListener(Bind(this, &QuorinInfoScreenManager::ClosePopup));
    animationEvent->OnStartBlink().Register(Bind(this, &QuorinInfoScreenManager::OnStartBlink));
    animationEvent->OnEndBlink().Register(Bind(this, &QuorinInfoScreenManager::OnEndBlink));
    _upgradeButtonText->SetTextCode("Upgrade");
}

void QuorinInfoScreenManager::Enter(const MenuVisit& visit) {
    // A visit that names this very screen as its origin would make the return button lead back
    // here, so it goes to the codex instead. A visit from pregame, for example, still returns to
    // pregame.
    _returnTo = visit.from == EMenuScreen::quorinInfo ? EMenuScreen::gundex : visit.from;
    EnableScreen(visit.quorin);
}

void QuorinInfoScreenManager::EnableScreen(std::shared_ptr<RuntimeQuorin> quorin) {
    // Without a Quorin nothing changes: the former selection stays and the screen is not turned
    // on.
    if (!quorin) return;
    _selectedQuorin = std::move(quorin);
    Owner().SetActive(true);
    _helpPopup->SetActive(false);
    // A visit that ended between the two blink events would otherwise start with the blocker still
    // up.
    _clickBlocker->Owner().SetActive(false);
    UpdateData();
}

void QuorinInfoScreenManager::DisableScreen() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}

// Redraws the whole page from the stored Quorin, so it can be called again after any change to it.
// The selection must not be null.
void QuorinInfoScreenManager::UpdateData() {
    const RuntimeQuorin& quorin = *_selectedQuorin;
    const QuorinData& data = *quorin.Data();
    const bool unlocked = quorin.IsUnlocked();
    _quorinIcon->SetSprite(data.Icon());
    _quorinIcon->SetColor(unlocked ? Color::White : Color::Black);
    _quorinNameText->SetTextCode(unlocked ? data.NameTag() : LockedCode);
    _quorinDescriptionText->SetTextCode(unlocked ? data.Description() : LockedCode);
    // This label takes finished text, so the locked code is looked up here; the name and
    // description localizers above take the code itself.
    RichTextExtentions::SetText(_quorinStatsText, unlocked ? quorin.Stats() : RosettaStone::GetText(LockedCode));
    // Follows the unlock alone. Whether a rank-up is possible is checked again in
    // OnUpgradeButtonPressed.
    _upgradeButton->SetInteractable(unlocked);

    // A Quorin at its last rank keeps the upgrade container hidden, whatever CanRankUp says.
    const bool canRankUp = unlocked && quorin.CanRankUp() && !quorin.FullyUpgraded();
    _quorinUpgradeContainer->SetActive(canRankUp);
    if (canRankUp) {
        quorin.CanRankUp() ? _upgradeNotification->TurnOn(false, false) : _upgradeNotification->TurnOff(false);
    }
    if (unlocked) {
        _quorinAnimator->SetFloat("LockState", 1);
        ShowStarsAsRank(quorin.Rank());
    } else {
        // A locked Quorin shows no stars at all, whatever its rank.
        for (const auto& star : _rankStars) star->Owner().SetActive(false);
        _quorinAnimator->SetFloat("LockState", 0);
    }
    // The amount is looked up by the current rank, so after a rank-up the redraw shows the one for
    // the new rank.
    UpdateQuorinScreen(GlobalStatsManager::GetQuorinUpAllegiance(quorin.Rank()), 0);
    SetCurrentXp();
    SetNextUpgradableLevel();
}

// The first `rank` stars are lit: rank 3 turns on indexes 0, 1 and 2. Rank 0 lights none, and a
// rank above the number of stars lights them all.
void QuorinInfoScreenManager::ShowStarsAsRank(int rank) {
    for (int i = 0; i < std::ssize(_rankStars); ++i) _rankStars[i]->Owner().SetActive(i < rank);
}

// An allegiance of 50 makes the string "{0}<b>50</b>". The second parameter is not used.
void QuorinInfoScreenManager::UpdateQuorinScreen(int allegiance, float) {
    // The number is filled in now; the localizer keeps the {0} for the text in the current language.
    RichTextExtentions::SetFormattedLocalizedText(_velmarPtsText, "AllegianceReward", Format("{0}<b>{1}</b>", "{0}", allegiance));
}

// The bar runs up to the threshold of the current level: 5 experience of 20 fills a quarter. A
// fully upgraded Quorin gets a full bar and the other fill sprite, whatever experience it holds.
void QuorinInfoScreenManager::SetCurrentXp() {
    const RuntimeQuorin& quorin = *_selectedQuorin;
    const float threshold = quorin.XpThresholdByLevel();
    // A tween still running on the slider would overwrite the value set below.
    KillTweens(_quorinUpgradeSlider);
    _quorinUpgradeSlider->SetMaxValue(threshold);
    _quorinUpgradeSlider->SetValue(quorin.FullyUpgraded() ? threshold : quorin.CurrentXp());
    _fillImage->SetSprite(quorin.FullyUpgraded() ? _fillMax : _fillUpgrade);
}

void QuorinInfoScreenManager::SetNextUpgradableLevel() {
    _quorinMaxText->Owner().SetActive(_selectedQuorin->FullyUpgraded());
    RichTextExtentions::SetLocalizedText(_quorinMaxText, "Max");
}

// The rank-up itself. A press without a selection, or with a Quorin that cannot rank up, ends
// before any sound, reward or save.
void QuorinInfoScreenManager::OnUpgradeButtonPressed() {
    if (!_selectedQuorin || !_selectedQuorin->CanRankUp()) return;
    RuntimeQuorin& quorin = *_selectedQuorin;
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    StringSoundExtension::Play(Sound::Instance()->QuorinUpgrade);

    // The rank is read before RanKUp changes it, because both the allegiance and the analytics
    // record go by the old rank. Going from 2 to 3, both use 2.
    const int rankBefore = quorin.Rank();
    const int granted = GlobalStatsManager::QuorinUpAllegiance(rankBefore);
    GlobalAnalyticsManager::QuorinRankUpgrade(Format("{0}", quorin.QuorinId()), rankBefore,
                                              GlobalStatsManager::GetNextLockedLevel(0));
    // The codex is to show its Quorins again, under the Quorin tab, when the player goes back to it.
    if (_gundexScreen) {
        _gundexScreen->UpdateTabs(true);
        _gundexScreen->UpdateQuorinGridElements();
    }
    _allegianceBarTooltip->Show(granted, true, 0);

    quorin.RanKUp();
    if (DailyQuestStats::IsUnlocked()) GlobalStatsManager::GetPlayerSave().GetDailyQuestStats().UpgradeQuorinRank().PlusOne();
    // Saved after both the new rank and the daily quest count are in place, so that one save holds
    // the two.
    GlobalStatsManager::SaveGame();

    // The clip answers through animationEvent, which calls OnStartBlink and OnEndBlink.
    _quorinAnimator->SetTrigger("Upgrade");
    UpdateData();
}

// Only asks for the change of screen; turning this object off is left to DisableScreen.
void QuorinInfoScreenManager::OnReturnButtonPressed() {
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::quorinInfo, _returnTo});
}

void QuorinInfoScreenManager::HelpClick() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    _helpPopup->SetActive(true);
}

void QuorinInfoScreenManager::ClosePopup() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    _helpPopup->SetActive(false);
}

void QuorinInfoScreenManager::OnStartBlink() {
    _clickBlocker->Owner().SetActive(true);
    // The fade of an earlier blink must end first, or it would go on darkening the white set next.
    KillTweens(_clickBlocker);
    _clickBlocker->SetColor(Color::White);
    // The white holds for 0.07 seconds and then fades for 0.1 to a mostly opaque dark grey, which
    // is reached about 0.17 seconds after the start.
    TweenColor(_clickBlocker, Color{0.16f, 0.16f, 0.16f, 0.8f}, 0.1f).SetDelay(0.07f);
}

// The colour is left as it is, since the next OnStartBlink sets it to white again.
void QuorinInfoScreenManager::OnEndBlink() { _clickBlocker->Owner().SetActive(false); }
