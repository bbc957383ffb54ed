/*
 * Puts the patrol offers on a fixed set of cards and turns a pressed card into a stage. Show and
 * the refresh callback both go through CreateScreen, which takes the offers from
 * GlobalStatsManager and refills the cards from the first one on. The enable and disable callbacks
 * hold the refresh subscription and the flag behind IsOpened, so neither Show nor Hide sets them
 * itself.
 */
#include "meta/patrols/patrols_screen.h"

#include "engine/core/message_router.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "meta/patrols/patrol_button.h"
#include "meta/market/refresh_widget.h"
#include "meta/patrols/patrol_instance_list.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refreshables_service.h"
#include "run/messages.h"

REGISTER_TYPE(PatrolsScreen) {
    FIELD(_patrolId);
    FIELD(_backButton);
    FIELD(_closeButton);
    FIELD(_closePopupButton);
    FIELD(_refreshWidget);
    FIELD(_helpButton);
    FIELD(_helpPopup);
    FIELD(_allPatrolButtons);
    FIELD(_noOffersNotice);
    METHOD(Show);
}

namespace {
struct PatrolsScreenState {
    bool isOpened = false;
};
}  // namespace

bool PatrolsScreen::IsOpened() { return Static<PatrolsScreenState>().isOpened; }

void PatrolsScreen::OnCreate() {
    for (const auto& card : _allPatrolButtons) card->OnClick.Register(Bind(this, &PatrolsScreen::PressPatrol));
}

void PatrolsScreen::OnStart() {
    _backButton->OnClick().AddListener(Bind(this, &PatrolsScreen::BackClick));
    if (_closeButton) _closeButton->OnClick().AddListener(Bind(this, &PatrolsScreen::BackClick));
    _helpButton->OnClick().AddListener(Bind(this, &PatrolsScreen::HelpClick));
    _closePopupButton->OnClick().AddListener(Bind(this, &PatrolsScreen::ClosePopup));
    _helpPopup->SetActive(false);
}

void PatrolsScreen::OnEnable() {
    // The subscription lasts until OnDisable voids _validator. Refreshes that come while the
    // screen is hidden are not lost, since Show fills the cards again.
    RefreshablesService::Instance()->RegisterToRefresh(_validator, Bind(this, &PatrolsScreen::OnRefresh));
    Static<PatrolsScreenState>().isOpened = true;
}

void PatrolsScreen::OnDisable() {
    _validator.Void();
    Static<PatrolsScreenState>().isOpened = false;
}

void PatrolsScreen::Show() {
    // The check runs before CreateScreen, so that any change it makes to the offers is already on
    // the cards.
    GlobalStatsManager::CheckForPatrolsRefresh();
    Owner().SetActive(true);
    CreateScreen();
}

void PatrolsScreen::Hide() { Owner().SetActive(false); }

void PatrolsScreen::OnRefresh(const Refreshable& refreshable) {
    if (refreshable.Id == _patrolId) CreateScreen();
}

void PatrolsScreen::CreateScreen() {
    const auto offers = GlobalStatsManager::Patrols();
    // The list has to be brought up to date before it is read, or a patrol won since the last
    // visit would still have a card.
    offers->UpdatePatrols();
    if (_noOffersNotice) _noOffersNotice->SetActive(offers->Patrols.empty());
    int index = 0;
    for (const PatrolInstanceData& offer : offers->Patrols) {
        if (index >= std::ssize(_allPatrolButtons)) break;
        ConfigurePatrol(index++, offer);
    }
    // The repeatable offer follows the last daily one. With seven cards, four daily offers and a
    // repeatable, the daily ones take cards 0 to 3, the repeatable takes card 4, and cards 5 and 6
    // are hidden.
    if (!offers->Repeatable.empty() && index < std::ssize(_allPatrolButtons)) {
        ConfigurePatrol(index++, offers->Repeatable.front());
    }
    for (; index < std::ssize(_allPatrolButtons); ++index) _allPatrolButtons[index]->Owner().SetActive(false);
}

void PatrolsScreen::ConfigurePatrol(int index, const PatrolInstanceData& patrol) {
    const Ref<PatrolButton>& card = _allPatrolButtons.at(index);
    card->Owner().SetActive(true);
    card->SetPatrol(patrol);
}

// The stage is built here, and the pregame screen opens on it.
void PatrolsScreen::PressPatrol(Ref<PatrolButton> card) {
    // Once Hide has switched the screen off, a further press ends here instead of building a
    // second stage.
    if (!IsActiveAndEnabled()) return;
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    const PatrolInstanceData offer = card->PatrolInstance();
    const Ref<StageData> stage = GlobalStatsManager::CreateNewPatrol(offer);
    Hide();
    RaiseMessage(MessageTypes::StageSelected{stage});
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::pregame});
}

void PatrolsScreen::BackClick() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Hide();
}

void PatrolsScreen::HelpClick() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    _helpPopup->SetActive(true);
}

void PatrolsScreen::ClosePopup() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    _helpPopup->SetActive(false);
}
