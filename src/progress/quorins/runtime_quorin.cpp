/*
 * Keeps the player's progress on one Quorin and reads its strength from the design by rank. The id
 * is registered as a field and the data reference is not, so OnLoad must bind the two before
 * amounts, thresholds or texts are asked for. GainXp fills the current rank, CanRankUp tells when
 * that suffices, and RanKUp starts the next rank from zero.
 */
#include "progress/quorins/runtime_quorin.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/text/local_numbers.h"
#include "events/states/number_states.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/save/player_save.h"
#include "progress/weapons/weapon_trait.h"
#include "utils/collections/list_extensions.h"
#include "utils/localization/rosetta_stone.h"

REGISTER_TYPE(RuntimeQuorin) {
    FIELD(_quorinId);
    FIELD(_isUnlocked);
    FIELD(_rank);
    FIELD(_justUnlocked);
    FIELD(_hasPlayedAnimation);
    FIELD(_currentXp);
    FIELD(ConsumedNotification);
}

RuntimeQuorin::RuntimeQuorin(Ref<QuorinData> data) : _quorinId(data->Id()) { OnLoad(); }

void RuntimeQuorin::OnLoad() {
    _data = QuorinDataCollection::Collection()->GetQuorin(_quorinId);
    // The rank indexes the amount and threshold tables, so a stored value outside 0 to 3 has to be
    // brought back first.
    _rank = std::clamp(_rank, 0, MAX_LEVEL);
    // NaN fails every comparison, so GainXp and CanRankUp would stay stuck on it.
    if (!std::isfinite(_currentXp)) _currentXp = 0;
}

float RuntimeQuorin::Amount() const { return _data->Amount().at(_rank); }

float RuntimeQuorin::AmountTrait(int traitIndex) const { return _data->WeaponTraits().at(traitIndex).Amount.at(_rank); }

std::string RuntimeQuorin::Stats() const {
    std::string text = RosettaStone::GetText(_data->NameTag() + "_stats_description");
    if (!_data->IsWeaponTraitQuorin()) return Format(text, LocalNumbers::Percent(Amount() * 100));
    if (text.find("{0}") == std::string::npos) return text;
    // Each pass fills one trait in and halves the braces of the rest, so the second trait is written "{{0}}".
    for (const WeaponTrait& trait : _data->WeaponTraits()) text = Format(text, LocalNumbers::Percent(trait.Amount.at(_rank) * 100));
    return text;
}

float RuntimeQuorin::XpThresholdByLevel() const { return ListExtensions::GetClamped(_data->XpThreshold(), _rank); }

bool RuntimeQuorin::CanRankUp() const {
    return _isUnlocked && _rank < MAX_LEVEL && _currentXp >= _data->XpThreshold().at(_rank);
}

void RuntimeQuorin::Unlock() {
    // A Quorin received again is owned once: the quests count what is owned.
    if (_isUnlocked) return;
    _isUnlocked = true;
    GlobalStatsManager::GetPlayerSave().GetMainQuestStats().QuorinsOwned().PlusOne();
}

void RuntimeQuorin::GainXp(float amount) {
    const std::vector<float>& thresholds = _data->XpThreshold();
    // The last gain is added whole: with a threshold of 100, 95 plus 20 gives 115, and later gains
    // are dropped. RanKUp discards the surplus of 15.
    if (_rank < std::ssize(thresholds) && _currentXp < thresholds[_rank]) _currentXp += amount;
}

void RuntimeQuorin::RanKUp() {
    if (FullyUpgraded()) return;
    ++_rank;
    _currentXp = 0;
    IntState& bestRank = GlobalStatsManager::GetPlayerSave().GetMainQuestStats().MaxQuorinRank();
    // One best rank is shared by all Quorins, so ranking up a lower one must not reduce it.
    bestRank.SetValue(std::max(bestRank.Value(), _rank));
}
